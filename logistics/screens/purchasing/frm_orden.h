/*
 * Declares the modal window for one purchase order, whose lines live in order_. show_change takes
 * the items from there, sorts them by description and hands them to show_items.
 */
#pragma once

#include "logistics/data/purchase_order.h"
#include "logistics/screens/purchasing/cntproveedor.h"
#include "logistics/screens/purchasing/controls.h"

namespace morvel {

/// A new purchase order, or the stored one; answers its id once saved.
class frm_orden : public modal_form<> {
public:
    explicit frm_orden(const QString& id_orden);

private:
    bool prepare() override;
    bool may_close() override;
    // Work counts as unsaved once something has been typed since the window opened.
    bool holds_unsaved_work() override { return typed_since_opened(); }
    part heading();
    part commands();
    void show_items(const result_set& items);
    void show_change() { show_items(order_.items().sorted_by("Desc_Item")); }

    void add_required();
    void add_unrequired();
    void remove(const record& item);
    void save();

    purchase_order order_;
    cntproveedor proveedor_;
    grd grid_;
    price_box subtotal_, impuesto_, total_;
};

} // namespace morvel
