/*
 * Gives access to the catalogues of units, items, suppliers, warehouses and types of movement.
 * Nearly every method hands its arguments to one named database routine and returns its rows or
 * its success. The exceptions write their own SQL: the two that change a supplier's link to an
 * item, and movalmacen_modificar(), which locks the stored row and compares it before it updates.
 * No state is kept between calls.
 */
#include "logistics/data/logistica.h"

namespace morvel {

bool logistica::umedida_insertar(const log_undmedida& unidad)
{
    return insert("logundmedida_insertar", unidad);
}

bool logistica::umedida_modificar(const log_undmedida& unidad)
{
    return update("logundmedida_modificar", unidad);
}

result_set logistica::umedida_listado() { return query("logundmedida_listado"); }

bool logistica::item_insertar(const log_items& item) { return insert("logitems_insertar", item); }

bool logistica::item_modificar(const log_items& item) { return update("logitems_modificar", item); }

result_set logistica::item_listado() { return query("logitems_listado"); }

result_set logistica::listado_items() { return query("log_listado_items"); }

bool logistica::proveedor_insertar(const log_proveedores& proveedor)
{
    return insert("logproveedores_insertar", proveedor);
}

bool logistica::proveedor_modificar(const log_proveedores& proveedor)
{
    return update("logproveedores_modificar", proveedor);
}

result_set logistica::proveedor_listado() { return query("logproveedores_listado"); }

result_set logistica::obtener_proveedor_x_doc_numero(const QString& id_doc, const QString& numero)
{
    return query("log_obtener_proveedor_x_doc_numero", id_doc, numero);
}

bool logistica::provitem_insertar(const log_provitem& vinculo)
{
    return insert("logprovitem_insertar", vinculo);
}

result_set logistica::lista_prov_x_itemserv(const QString& id_item, const QString& tipo)
{
    return query("log_prov_x_itemserv", id_item, tipo);
}

bool logistica::provitem_preferir(const QString& id_item, const QString& id_proveedor)
{
    // One statement rewrites the flag on every supplier row of the item: the comparison gives 1
    // for the supplier named and 0 for the rest. With suppliers A, B and C and B given, the flags
    // become 0, 1, 0, and there is no moment with two preferred.
    return rows_written("UPDATE log_provitem SET Preferente = (Id_Proveedor = ?) WHERE Id_Item = ?",
                        id_proveedor, id_item)
        .has_value();
}

bool logistica::provitem_eliminar(const QString& id_item, const QString& id_proveedor)
{
    // Success means that a count came back from the statement; the count itself is not looked at.
    return rows_written("DELETE FROM log_provitem WHERE Id_Item = ? AND Id_Proveedor = ?", id_item,
                        id_proveedor)
        .has_value();
}

bool logistica::almacenes_insertar(const log_almacenes& almacen)
{
    return insert("logalmacenes_insertar", almacen);
}

bool logistica::almacenes_modificar(const log_almacenes& almacen)
{
    return update("logalmacenes_modificar", almacen);
}

result_set logistica::almacenes_listado() { return query("logalmacenes_listado"); }

bool logistica::movalmacen_insertar(const log_movimientos& tipo)
{
    return insert("logmovimientos_insertar", tipo);
}

// Stock is the sum of the notes read by their type's direction: a used type keeps it, or the past would turn.
bool logistica::movalmacen_modificar(const log_movimientos& tipo)
{
    // Opened before the row is locked, since a row lock lasts no longer than its transaction. The
    // direction compared below is therefore still the stored one when the update runs.
    transaction tx;
    const auto stored = locked_row<log_movimientos>(tipo.Id_Movimiento);
    if (!stored.Valido)
        return refuse("No se pudo leer el registro");
    // Only a change of direction needs the search for notes. A type that keeps its direction goes
    // straight to the update, however much it has been used.
    if (stored.Tipo_Movimiento != tipo.Tipo_Movimiento) {
        const result_set used = ejecuta_sql(
            "SELECT 1 FROM log_movalmacen_cab WHERE Id_Movimiento = ? LIMIT 1", tipo.Id_Movimiento);
        // A failed query must not pass for an empty one, or an error would read as a type without
        // movements and let the direction change.
        if (!used)
            return false;
        if (!used.empty())
            return refuse("El tipo de movimiento ya tiene movimientos en almacén, no se puede cambiar de "
                          "ingreso a salida ni de salida a ingreso");
    }
    // The commit is reached only when the update succeeded; the returns above leave without it.
    return update("logmovimientos_modificar", tipo) && tx.commit();
}

result_set logistica::movalmacen_listado() { return query("logmovimientos_listado"); }

bool logistica::itmserv_insertar(const log_item_servicio& vinculo)
{
    return insert("logitemservicio_insertar", vinculo);
}

result_set logistica::itmserv_listado() { return query("logitemservicio_listado"); }

// A second name for itmserv_listado(); a change to that listing shows in both.
result_set logistica::logitemserv_listado() { return itmserv_listado(); }

result_set logistica::vincula_serv_item() { return query("log_vincula_serv_item"); }

result_set logistica::servicios_x_fecha_serv_local(const QString& id_dia, const QString& id_servicio,
                                                   const QString& id_local)
{
    return query("prd_stk_servicios_x_fecha_serv_local", id_dia, id_servicio, id_local);
}

} // namespace morvel
