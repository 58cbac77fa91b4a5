#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// A user who holds the attribute approves an operation with name and password. Answers that user's id.
class frm_aprobar_atributo : public modal_form<> {
public:
    explicit frm_aprobar_atributo(const QString& id_atributo);

private:
    bool prepare() override;
    void approve();

    QString id_atributo_;
    etiqueta explicacion_;
    txt usuario_, clave_;
};

} // namespace morvel
