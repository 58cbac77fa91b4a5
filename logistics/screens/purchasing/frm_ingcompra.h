#pragma once

#include "logistics/data/goods_receipt.h"
#include "logistics/screens/purchasing/cntdocpagar.h"

namespace morvel {

/// Receives goods of approved orders at the current site, with the supplier's invoice.
class frm_ingcompra : public frm_base {
public:
    frm_ingcompra();

private:
    bool holds_unsaved_work() override { return typed_since_opened(); }
    void state_checks();
    void show_lines();
    void add_lines();
    void remove(const record& item);
    void save();

    goods_receipt receipt_;
    cnttabla almacen_{{"LOG06", "Id_Almacen", "Desc_Larga", "Compras", "1"}};
    cntdocpagar comprobante_{receipt_.invoice};
    grd grid_;
    txtmonto valorizacion_{"9,999,999.9999"};
};

} // namespace morvel
