/*
 * Two modal dialogs let the user pick what goes on a document and hand it back through finish():
 * the first answers an item id, the second a whole settlement row. Both read their rows in
 * prepare() and keep them in a member. Later choices in the lists filter that stored result set,
 * so moving between groups or settlements does not read the data again. The result of prepare()
 * also carries a failed read back to the caller.
 */
#include "billing/screens/item_pickers.h"

#include "clients/data/comercial.h"

namespace morvel {

frm_selitem_facturar::frm_selitem_facturar()
    : modal_form("Selección de Item para Facturar  - Doble item para seleccionar ")
{
    grupos_.on_change([this] {
        // Text typed for the previous group could hide the items of the new one. The explicit
        // listar() fills the list whether or not clearing the field changed its text.
        filtro_.clear_value();
        listar();
    });
    // A click on a group sends the keys to the filter, as Enter does; the arrows leave them in the groups.
    connect(&grupos_, &QListView::clicked, this, [this] { filtro_.focus(); });
    filtro_.named("Filtro").on_change([this] { listar(); }).setPlaceholderText("Escriba para filtrar");
    items_.named("Items").on_activate([this] { finish(items_.value()); }).setMinimumWidth(420);
    set_layout(hbox{group("Grupos", grupos_), grow(group("Items", vbox{filtro_, items_}))});
}

bool frm_selitem_facturar::prepare()
{
    facturables_ = comercial::items_facturables();
    grupos_.set_options(options_of(facturables_.distinct("Id_Grupo"), "Desc_Grupo", "Id_Grupo"));
    return bool(facturables_);
}

void frm_selitem_facturar::listar()
{
    const result_set found = facturables_.where([this](const record& item) {
        // An empty filter is contained in any description, so it lets the whole group through.
        return item.text("Id_Grupo") == grupos_.value() && item.text("Desc_Item").contains(filtro_.value());
    });
    items_.set_options(options_of(found, [](const record& item) {
        return option{item.text("Desc_Item") + " [" + item.text("UndMedida") + ']', item.text("Id_Item")};
    }));
}

frm_selitem_factura_liquida::frm_selitem_factura_liquida(const QString& id_cliente)
    : id_cliente_(id_cliente),
      lineas_({col("Descripción", "Desc_Larga").wide(), col("Precio Unitario", "PUnitario").amount(),
               col("Cantidad", "Cantidad").amount(), col("Total", "Total_Linea").amount()})
{
    const auto choose = [this](const record& linea) { finish(linea); };
    liquidaciones_.lines(8).on_change(
        [this] { lineas_.set_rows(pendientes_.where("Id_Liquidacion", liquidaciones_.value())); });
    set_layout(vbox{hbox{group("Liquidaciones", liquidaciones_),
                         grow(group("Items", lineas_.lines(8).on_activate(choose)))},
                    buttons({row_button("&Seleccionar", "dialog-ok-apply", lineas_, choose).primary()})});
}

bool frm_selitem_factura_liquida::prepare()
{
    const QString nothing = "Este cliente no tiene items en liquidación pendiente de facturar";
    if (id_cliente_.isEmpty())
        return refuse(nothing);
    pendientes_ = comercial::items_por_facturar_resumen_liquidacion().where("Id_Cliente", id_cliente_);
    // A failed read has no rows either. Testing pendientes_ first returns false for it without
    // telling the user that the client has nothing to invoice.
    if (pendientes_.empty())
        return pendientes_ && refuse(nothing);
    setWindowTitle("Items en liquidación pendiente de facturacion de: " +
                   pendientes_.first().text("RazSocial"));
    liquidaciones_.set_options(options_of(pendientes_.distinct("Id_Liquidacion"), [](const record& row) {
        return option{row.text("Id_Liquidacion") + " - " + row.text("Fec_Generacion"),
                      row.text("Id_Liquidacion")};
    }));
    // Has to follow the assignment of pendientes_, because the change handler fills the lines from
    // it.
    liquidaciones_.choose_first();
    return bool(pendientes_);
}

} // namespace morvel
