/*
 * Loads an item for sale at the current site from the first row of a database read. The
 * constructor and cargar() fill it through the same item_of(), and differ in that cargar()
 * explains a missing item.
 */
#include "pos/data/itmvta.h"

#include "pos/data/caja.h"

namespace morvel {
namespace {

itmvta item_of(const record& row)
{
    itmvta item;
    // Without a row this is false, so callers must test Valido before using the other fields.
    item.Valido = bool(row);
    item.Id_Item = row.text("Id_Item");
    item.Descripcion = row.text("Desc_Item");
    item.UndMedida = row.text("UndMedida");
    item.Cantd_stk = row.number("Cantidad");
    item.Precio_Unit = row.number("Prec_Venta");
    item.Tipo = row.text("Tipo");
    item.Id_Servicio = row.text("Id_Servicio");
    return item;
}

} // namespace

itmvta::itmvta(const QString& id_o_barras)
    : itmvta(item_of(caja::obtener_item_x_ptoventa(oLoc.Id_Local, id_o_barras).first()))
{
}

itmvta itmvta::cargar(const QString& id_o_barras)
{
    const result_set rows = caja::obtener_item_x_ptoventa(oLoc.Id_Local, id_o_barras);
    // A failed read also ends in an item that is not Valido, but does not get this explanation.
    if (rows && rows.empty())
        mensaje("No es posible cargar información del item, esto puede ser por:\r"
                "1. El Item no esta registrado\r"
                "2. El Item no cuenta con stock registrado");
    return item_of(rows.first());
}

} // namespace morvel
