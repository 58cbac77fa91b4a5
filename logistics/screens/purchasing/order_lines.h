#pragma once

#include "logistics/screens/purchasing/controls.h"
#include "logistics/screens/purchasing/item_choice.h"

namespace morvel {

/// Answers which of the approved requirement lines, other than the excluded, go on the order.
class frm_selecciona_item_orden_compra : public modal_form<QStringList> {
public:
    explicit frm_selecciona_item_orden_compra(const QStringList& excluded);

private:
    bool prepare() override { return bool(grid_.rows()); }

    line_ticker grid_;
};

/// Answers the unit price at which an approved requirement line is ordered.
class frm_dato_ocompra : public modal_form<decimal> {
public:
    explicit frm_dato_ocompra(const QString& id_det_requer);

private:
    bool prepare() override { return bool(line_); }

    record line_;
    price_box precio_;
};

/// Answers the item, quantity and price of a line that no requirement asked for.
class frm_item_compra_sin_req : public modal_form<log_orden_detalle> {
public:
    frm_item_compra_sin_req();

private:
    void show_item(const log_items& item);

    item_box item_{[this](const log_items& item) { show_item(item); }};
    edt descripcion_;
    txt unidad_;
    quantity_box cantidad_;
    price_box precio_;
};

} // namespace morvel
