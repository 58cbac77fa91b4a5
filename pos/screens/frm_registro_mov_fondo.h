#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// An income or expense of one of the user's funds; answers the movement's id.
class frm_registro_mov_fondo : public modal_form<> {
public:
    explicit frm_registro_mov_fondo(const QString& id_fondo = {});

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    part movimiento();
    part sustento();
    void registrar();

    QString id_fondo_;
    ope_mov_fondo_operacion oreg;
    cmb fondo_;
    cnttabla concepto_{{"OPE02", "Id_Concepto", "Desc_Larga", "Tipo"}};
    cnttabla documento_{{"CTB03", "Id_DocTrib", "Desc_Larga", "Recep", "1"}};
    txt serie_, numero_;
    cntselfile archivo_{"004"};
};

} // namespace morvel
