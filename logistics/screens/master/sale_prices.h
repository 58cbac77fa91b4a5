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
    /// Without an amount, the stored one is split again at today's rate.
    bool store(const record& site, std::optional<decimal> gross);

    log_items item_;
    grd grid_;
};

/// Asks for a gross price, and shows how it splits into base and tax. It stays open until `store` has taken
/// it.
class frm_precio_item : public modal_form<decimal> {
public:
    frm_precio_item(decimal current, const std::function<bool(decimal)>& store);

private:
    com_precventa split_;
    txtmonto afecto_{"99,999.99"}, impuesto_{"99,999.99"}, venta_{"99,999.99"};
};

} // namespace morvel
