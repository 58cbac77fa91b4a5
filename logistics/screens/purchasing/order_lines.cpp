/*
 * Holds the three dialogs that supply lines for a purchase order. One ticks approved requirement
 * lines, one sets the unit price of such a line, and one builds a line that has no requirement
 * behind it. Each hands its result back through finish.
 */
#include "logistics/screens/purchasing/order_lines.h"

#include "logistics/data/logistica.h"

namespace morvel {

frm_selecciona_item_orden_compra::frm_selecciona_item_orden_compra(const QStringList& excluded)
    : modal_form("Seleccione Items a Procesar para Compra"),
      grid_({col("Local", "Desc_Local"), col("Requerimiento", "Id_Requerimiento"),
             col("Fecha de Emisión", "Fec_Emision").date(), col("Descripción del Item", "Desc_Item").wide(),
             col("Und. Medida", "Desc_UMedida"), col("Cantidad", "Cantd_Aprobada").amount(6),
             col("Precio de Compra", "UltimoPrecio").amount(4)})
{
    // Lines in the excluded list are taken out before the grid is filled, so they can't be ticked
    // a second time.
    grid_.offer(without_lines(logistica::items_para_ocompra(), excluded));
    set_layout(vbox{grid_, buttons({button("&Procesar", "dialog-ok-apply", [this] {
                                        // No check here demands a tick, so the caller should be
                                        // ready for an empty list.
                                        finish(grid_.ticked());
                                    }).primary()})});
}

frm_dato_ocompra::frm_dato_ocompra(const QString& id_det_requer)
    : modal_form("Datos de la Linea de la Orden de Compra"),
      line_(logistica::linea_item_compra(id_det_requer).first())
{
    // The price starts from the line's UltimoPrecio. line_ is already loaded at this point because
    // the initializer list runs before the body.
    precio_.required("No puede registrar compra con precio unitario 0.00")
        .set_value(line_.number("UltimoPrecio"));
    btn& cargar = button("&Cargar", "dialog-ok-apply", [this] {
        if (passes_checks())
            finish(precio_.value());
    });
    set_layout(vbox{form{{"Requerimiento", shown(line_.text("Id_Requerimiento")).chars(16), "Fec. Emisión",
                          shown(line_.text("Fec_Emision")).chars(13)},
                         {"Local ", shown(line_.text("Desc_Local"))},
                         {"Requerido por", shown(line_.text("Generado_x"))},
                         {"Desc. Item", showing(make<edt>(), line_.text("Desc_Item"))},
                         {"Und. Medida", shown(line_.text("Desc_UM_Larga")).chars(16), "Cantidad",
                          showing(make<quantity_box>(), line_.number("Cantd_Aprobada"))},
                         {"Prec. Unitario", precio_}},
                    buttons({cargar.primary()})});
}

frm_item_compra_sin_req::frm_item_compra_sin_req() : modal_form("Selección de Items para Orden de Compra")
{
    // The fields open one after another: a loaded item fills the unit, a filled unit opens the
    // quantity, and a quantity opens the price.
    item_.check([this] { return item_.item().Valido; }, "Seleccione un item");
    cantidad_.required("No puede registrar cantidad 0.000000").enabled_when([this] {
        return !unidad_.empty();
    });
    precio_.required("No puede registrar precio unitario como 0.0000").enabled_when([this] {
        return !cantidad_.empty();
    });
    btn& registrar = button("&Registrar", "dialog-ok-apply", [this] {
        // Only the item, quantity and price are set; the other fields of the detail keep their
        // defaults.
        if (passes_checks())
            finish({.Id_Item = item_.item().Id_Item,
                    .Cantidad = cantidad_.value(),
                    .Prec_Unit = precio_.value()});
    });
    set_layout(vbox{form{{"Id. Item", item_},
                         {"Descripción", descripcion_.read_only()},
                         {"Und. Medida", unidad_.read_only().chars(24)},
                         {"Cantidad", cantidad_},
                         {"Precio Unitario", hbox{precio_, label("* No inlcuye Impuesto").note(), spring()}}},
                    buttons({registrar.primary()})});
}

// Runs each time item_box loads something, including the blank item it passes when the id is
// emptied.
void frm_item_compra_sin_req::show_item(const log_items& item)
{
    descripcion_.set_value(item.Desc_Larga);
    unidad_.set_value(logistica::registro_a_objeto<log_undmedida>(item.Id_UM_Compra).Desc_Larga);
    if (item.Valido)
        return cantidad_.focus();
    // Reached only without a valid item; the amounts go, so that none is left over for an item
    // that is no longer there.
    cantidad_.clear_value();
    precio_.clear_value();
}

} // namespace morvel
