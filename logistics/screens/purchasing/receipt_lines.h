#pragma once

#include "logistics/data/goods_receipt.h"
#include "logistics/screens/purchasing/controls.h"

namespace morvel {

/// Answers which pending lines of one of the supplier's orders, other than the excluded, have arrived.
class frm_selitem_ingreso_compra : public modal_form<QStringList> {
public:
    frm_selitem_ingreso_compra(const QString& id_proveedor, const QStringList& excluded);

private:
    bool prepare() override;
    void show_order();

    result_set pending_;
    cmb orden_;
    txtfecha emitida_;
    edt justificacion_;
    line_ticker grid_;
};

/// Confirms the quantity and the price received of an order line, starting from what is still to come.
class frm_procesar_ingreso_comprar : public modal_form<received_line> {
public:
    explicit frm_procesar_ingreso_comprar(const QString& id_registro);

private:
    bool prepare() override { return !line_.Id_Item.isEmpty(); }
    void show_amounts();

    received_line line_;
    quantity_box cantidad_;
    price_box precio_, subtotal_, impuesto_, total_;
};

} // namespace morvel
