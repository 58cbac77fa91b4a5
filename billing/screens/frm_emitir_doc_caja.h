#pragma once

#include "billing/screens/invoicing_controls.h"
#include "core/ui/lookups.h"

namespace morvel {

struct documento_pedido {
    QString Id_DocTrib;
    QString Id_Serie;
    QString Id_DocIdent;
    QString NumDocumento;
    QString RazSocial;
};

/// Asks which tax document a sale gets, and for whom. It stores nothing.
class frm_emitir_doc_caja : public modal_form<documento_pedido> {
public:
    explicit frm_emitir_doc_caja(const QString& id_venta);

private:
    bool prepare() override { return oventa_.Valido; }
    void emitir();

    com_venta_cab oventa_;
    cntcomprobante comprobante_;
    cntdocidentidad identidad_;
};

} // namespace morvel
