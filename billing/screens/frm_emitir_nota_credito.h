#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// Issues and sends the credit note that annuls a document; answers the note's id once SUNAT has answered.
class frm_emitir_nota_credito : public modal_form<> {
public:
    explicit frm_emitir_nota_credito(const QString& id_documento);

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    void cargar_documento(const QString& id_documento);
    void elegir_tipo();
    void emitir();

    QString id_documento_;
    result_set series_;
    txt documento_, numero_;
    cmb tipo_, serie_;
    txtmonto monto_;
    edt justificacion_;
    btn emitir_{"&Emitir", "document-send"};
};

/// The documents that a credit note may annul; answers one's id.
class frm_lista_docs_x_anular : public modal_form<> {
public:
    frm_lista_docs_x_anular();

private:
    bool prepare() override;

    grd grid_;
};

} // namespace morvel
