#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// An item's price at each site; a double click on a site prices it.
class frm_precios_items : public frm_base {
public:
    explicit frm_precios_items(const QString& id_item);

private:
    bool prepare() override { return item_.Valido && reload(); }
    bool reload(const QString& id_local = {});
    void price(const record& site);

    log_items item_;
    grd grid_;
};

/// Asks for a gross price, and shows how it splits into base and tax.
class frm_precio_item : public modal_form<decimal> {
public:
    explicit frm_precio_item(decimal current);

private:
    com_precventa split_;
    txtmonto afecto_{"99,999.99"}, impuesto_{"99,999.99"}, venta_{"99,999.99"};
};

} // namespace morvel
