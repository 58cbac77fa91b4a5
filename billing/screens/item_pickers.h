#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The items that can be invoiced, by group; answers an item's id.
class frm_selitem_facturar : public modal_form<> {
public:
    frm_selitem_facturar();

private:
    bool prepare() override;
    void listar();

    result_set facturables_;
    lst grupos_, items_;
    txt filtro_;
};

/// The items of a client's approved settlements that are still to be invoiced; answers one's row.
class frm_selitem_factura_liquida : public modal_form<record> {
public:
    explicit frm_selitem_factura_liquida(const QString& id_cliente);

private:
    bool prepare() override;

    QString id_cliente_;
    result_set pendientes_;
    lst liquidaciones_;
    grd lineas_;
};

} // namespace morvel
