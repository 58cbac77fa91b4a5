/*
 * Shows an item's price at each site in a grid and stores a new one when a row is activated. The
 * row goes to a modal form, which calls back into the list to write the record and closes once
 * that call returns true. Both the form's preview and the stored record pass through
 * set_gross_price, so the split on screen is worked out the same way as the one saved.
 */
#include "logistics/screens/master/sale_prices.h"

#include "clients/data/comercial.h"
#include "logistics/data/sale_price.h"
#include "logistics/screens/master/item_record.h"

namespace morvel {

frm_precios_items::frm_precios_items(const QString& id_item)
    : item_(comercial::registro_a_objeto<log_items>(id_item)),
      grid_({col("Id. Local", "Id_Local"), col("Descripción del Local", "Desc_Local").wide(),
             col("Afecto", "Afecto").amount(), col("Impuesto", "Impuesto").amount(),
             col("Precio Venta", "Venta").amount()})
{
    id_tabla = "COM01";
    setWindowTitle(item_.Desc_Larga.trimmed() + " | " + consumption_unit(item_));
    set_layout(vbox{grid_.lines(10).on_activate([this](const record& site) { price(site); }),
                    label("Doble clic o Enter sobre un local para fijar su precio.").note()});
}

bool frm_precios_items::reload(const QString& id_local)
{
    grid_.set_rows(comercial::precios_venta_items(item_.Id_Item).sorted_by("Id_Local"), "Id_Local", id_local);
    return bool(grid_.rows());
}

void frm_precios_items::price(const record& site)
{
    const auto store_typed = [&](decimal gross) { return store(site, gross); };
    // A form closed without a price still leads to a store when the site already has one: at 25.00
    // the record is rewritten, at 0 nothing is written and the grid is not reloaded.
    if (show_modal<frm_precio_item>(site.number("Venta"), store_typed) ||
        (site.number("Venta") > 0 && store(site, std::nullopt)))
        reload(site.text("Id_Local"));
}

bool frm_precios_items::store(const record& site, std::optional<decimal> gross)
{
    // This id marks a site with no price record. Such a row gets a generated id and an insert;
    // otherwise the record is read first, so fields not set here keep their stored values.
    const bool is_new = site.text("Id_RegPrecio") == "XXXXXXXXXX";
    com_precventa price{.Id_Local = site.text("Id_Local"), .Id_Item = item_.Id_Item};
    if (!is_new)
        price = comercial::registro_a_objeto<com_precventa>(site.text("Id_RegPrecio"));
    else if (const auto id = sistema::generar_indice("COM01"))
        price.Id_Registro = *id;
    else
        return false;

    set_gross_price(price, gross.value_or(price.Prec_Venta));
    if (!(is_new ? comercial::prevta_insertar(price) : comercial::prevta_modificar(price)))
        return false;
    accion = is_new ? "N" : "E";
    bitacora(price.Id_Registro);
    return true;
}

frm_precio_item::frm_precio_item(decimal current, const std::function<bool(decimal)>& store)
    : modal_form("Precio")
{
    const auto show_split = [this] {
        set_gross_price(split_, venta_.value());
        afecto_.set_value(split_.Prec_Afecto);
        impuesto_.set_value(split_.Impuesto);
    };
    venta_.required("Debe de registra un pago").on_change(show_split).set_value(current);
    show_split();

    // The callback is captured by copy, since a click comes after the constructor has returned.
    btn& actualizar = button("&Actualizar", "document-save", [this, store] {
        if (passes_checks() && store(venta_.value()))
            finish(venta_.value());
    });
    set_layout(vbox{hbox{captioned("Afecto", afecto_.read_only()),
                         captioned("Impuesto", impuesto_.read_only()), captioned("Venta", venta_)},
                    buttons({actualizar.primary()})});
}

} // namespace morvel
