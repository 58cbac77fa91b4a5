/*
 * Supplies two catalogues with their edit forms: warehouses, and the types of movement made in
 * them. Each list names its query and opens its form through edit_with; each form binds its fields
 * to oreg and names the insert and update calls for its base to use. The one derived value is the
 * direction of a movement type, which the list turns from a stored code into a word.
 */
#include "logistics/screens/master/warehouses.h"

#include "logistics/data/logistica.h"

namespace morvel {
namespace {

QString direction(const record& row) { return row.text("Tipo_Movimiento") == "I" ? "INGRESO" : "EGRESO"; }

} // namespace

frm_almacenes_listado::frm_almacenes_listado()
    : catalogue_list({.caption = "Listado de Almacenes",
                      .columns = {col("Id.", "Id_Almacen"), col("Descripción", "Desc_Larga").wide(),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Almacen",
                      .rows = logistica::almacenes_listado,
                      .edit = edit_with<frm_almacenes_datos>})
{
    // Adding and editing carry the same pair of conditions, so neither button opens the form on
    // looser terms than the other.
    btnAgregar.valida_servidor_nube().valida_local_admin();
    btnEditar.valida_servidor_nube().valida_local_admin();
}

frm_almacenes_datos::frm_almacenes_datos(const QString& id)
    : record_form({.id_tabla = "LOG06",
                   .new_caption = "Registro de nuevo almacen",
                   .edit_caption = "Edición de datos de almacen",
                   .saved = "Datos del registro de almacen grabados / actualizados",
                   .insert = logistica::almacenes_insertar,
                   .update = logistica::almacenes_modificar},
                  id)
{
    // The mask leaves room for three whole digits, so 100.00 fits in Porc_Valoriza.
    set_layout(form{
        {"Id. Almacen", key(oreg.Id_Almacen)},
        {"Desc. Larga", text(oreg.Desc_Larga).max(60).required("Ingrese descripción larga del almacen")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(20).required("Ingrese descripción corta del almacen")},
        {"Porc. Valoriza", amount(oreg.Porc_Valoriza, "999.99")},
        flag("Recibe Ingresos por compras ", oreg.Compras),
        flag("Considerar el stock en las decisiones de compra", oreg.ProdVen),
        active(oreg.Estado),
    });
}

// The Tipo column is given the function direction instead of a field name, so its text is worked
// out from the row.
frm_movalmacen_listado::frm_movalmacen_listado()
    : catalogue_list({.caption = "Listado de Movimientos en Almacen",
                      .columns = {col("Id. Movimiento", "Id_Movimiento"), col("Tipo", direction),
                                  col("Descripción", "Desc_Larga").wide(), col("Activo", "Estado").check()},
                      .key = "Id_Movimiento",
                      .rows = logistica::movalmacen_listado,
                      .edit = edit_with<frm_movalmacen_datos>})
{
}

frm_movalmacen_datos::frm_movalmacen_datos(const QString& id)
    : record_form({.id_tabla = "LOG07",
                   .new_caption = "Registro de nuevo movimiento de almacen",
                   .edit_caption = "Edición de Registro de movimiento en almacen",
                   .saved = "El movimiento en almacen ha sido grabado / actualizado",
                   .insert = logistica::movalmacen_insertar,
                   .update = logistica::movalmacen_modificar},
                  id)
{
    // These codes must agree with direction, which tests for I: a third code added here would
    // appear as EGRESO in the list.
    const options tipos{{"INGRESO", "I"}, {"SALIDA", "S"}};
    set_layout(form{
        {"Id. Movimiento", key(oreg.Id_Movimiento)},
        {"Tipo", choice(oreg.Tipo_Movimiento, tipos).chars(16).required("Seleccione tipo de movimiento")},
        {"Desc. Larga", text(oreg.Desc_Larga).max(90).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(30).required("Ingrese descripción ocrta")},
        active(oreg.Estado),
    });
}

} // namespace morvel
