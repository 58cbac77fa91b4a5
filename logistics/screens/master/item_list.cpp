/*
 * Shows the item catalogue and opens the windows that work on the selected item: its suppliers,
 * nutrients and sale prices. Nutrients and prices are opened only for items whose flags allow
 * them. The search window answers an item's id, which the list then uses to select its row.
 */
#include "logistics/screens/master/item_list.h"

#include "logistics/data/logistica.h"
#include "logistics/screens/master/item_record.h"
#include "logistics/screens/master/sale_prices.h"
#include "logistics/screens/master/suppliers.h"

namespace morvel {

frm_listado_items::frm_listado_items()
    : catalogue_list({.caption = "Listado de Items",
                      .columns = {col("Id. Item", "Id_Item"), col("Descripción", "Desc_Larga").wide(),
                                  col("Und. Medida | Presentación", "Unidades"),
                                  col("Com.", "Comercial").check(), col("Rec.", "Receta").check(),
                                  col("Maq.", "MaqUtenc").check(), col("FVenc.", "Perecible").check(),
                                  col("C.Stk", "Control_Stock").check(), col("Activo", "Estado").check()},
                      .key = "Id_Item",
                      .rows = logistica::listado_items,
                      .edit = edit_with<frm_items_datos>})
{
    grid.lines(18);
    // Each button that changes something, and those added below, gets the same site check; the
    // list itself is shown without it.
    btnAgregar.valida_local_admin();
    btnEditar.valida_local_admin();
    add_button(row_button("P&roveedores", "system-users", grid, [](const record& item) {
                   show_modal<frm_lista_prov_items>(item.text("Id_Item"), "I");
               }).valida_local_admin());
    add_button(row_button("&Configuración Nuticional", "office-chart-bar", grid, [this](const record& item) {
                   edit_nutrients(item);
               }).valida_local_admin());
    add_button(row_button("&Precio de Venta Locales", "tag", grid, [this](const record& item) {
                   edit_prices(item);
               }).valida_local_admin());
    add_button(button("&Buscar Item", "buscar.png", [this] { search(); }).valida_local_admin());
}

void frm_listado_items::edit_nutrients(const record& item)
{
    // Only an item flagged as a recipe ingredient has nutrients to edit; for others a message
    // takes the window's place.
    if (item.flag("Receta"))
        show_modal<frm_valnutricionalxitem>(item.text("Id_Item"));
    else
        mensaje(
            "El item seleccionado no esta habilitado para setear la configuración de valores nutricionales");
}

void frm_listado_items::edit_prices(const record& item)
{
    // Sale prices depend on the Comercial flag, not on Receta, so an item may allow one window and
    // not the other.
    if (item.flag("Comercial"))
        show_modal<frm_precios_items>(item.text("Id_Item"));
    else
        mensaje("El item seleccionado no esta habilitado para setear la configuración los precios de ventas");
}

void frm_listado_items::search()
{
    // Closing the search without a choice gives no id, and the selection stays where it was.
    if (const auto id = show_modal<frn_selfiltro_items>()) {
        grid.select("Id_Item", *id);
        grid.focus();
    }
}

frn_selfiltro_items::frn_selfiltro_items() : picker_form("Buscar Item")
{
    // The options are set again at each change: an empty box gets an empty list, and any text gets
    // the full one, narrowed by the filter. Without the swap, clearing the box would list the
    // whole catalogue.
    TxtFiltro.on_change([this] {
        LstResultado.set_options(TxtFiltro.empty() ? options() : items_).set_filter(TxtFiltro.value());
    });
}

bool frn_selfiltro_items::prepare()
{
    // Sorting comes before the options are built, so they appear by description. Typing then
    // filters items_ in memory without another query.
    const result_set items = logistica::item_listado().sorted_by("Desc_Larga");
    items_ = options_of(items, "Desc_Larga", "Id_Item");
    return bool(items);
}

} // namespace morvel
