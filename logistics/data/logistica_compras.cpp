/*
 * Runs the queries of purchasing and moves requirements and orders from one state to the next. The
 * guarded changes share one pattern: open a transaction, lock the header with locked_row(), test
 * its state with still(), write, and commit as the very last step, so that a failure on the way
 * returns without committing. Order lines point to requirement lines through Id_DetRequer, and an
 * order that is annulled or loses an item gives those lines back.
 */
#include "logistics/data/purchasing.h"

namespace morvel {
namespace {

// Finds the requirement lines through the order's detail rows, so it has to run while those rows
// still exist. It ends inside its WHERE clause on purpose of use: alone it frees the lines of the
// whole order, and quitar_item_orden() appends a condition that narrows it to one item.
const QString release_requirement_lines =
    "UPDATE log_requerimiento_det r JOIN log_orden_detalle d ON d.Id_DetRequer = r.Id_Registro "
    "SET r.Estado = 2 WHERE d.Id_Orden = ?";

/// Whether a header that was just locked is in that state; if not, the user is told.
bool still(const auto& header, int estado, const QString& otherwise)
{
    // Tested before the state, because the Estado of a header that could not be read says nothing
    // about the stored one.
    if (!header.Valido)
        return refuse("No se pudo leer el registro");
    // refuse() is reached only on a mismatch, so the user sees the message just when the change is
    // turned down.
    return header.Estado == estado || refuse(otherwise);
}

} // namespace

result_set logistica::listado_selecccion_item() { return query("log_sel_lista_item"); }

result_set logistica::lista_req_compra_x_local(const QString& id_local)
{
    return query("log_lista_req_compra_x_local", id_local);
}

result_set logistica::obtener_detalle_requerimiento(const QString& id_requerimiento)
{
    return query("log_detalle_requerimiento", id_requerimiento);
}

result_set logistica::programacion_menus_requerimiento_compra(const QString& id_local, QDate desde,
                                                              QDate hasta)
{
    return query("log_programacion_menus_requerimiento_compra", id_local, desde, hasta);
}

result_set logistica::generar_requerimiento_compra(const QString& id_requerimiento)
{
    return query("rpt_requerimiento_compra", id_requerimiento);
}

action_result logistica::registrar_requerimiento(const document_text& requerimiento)
{
    return query("log_registro_requerimiento_compra", requerimiento);
}

bool logistica::reqcab_modificar(const log_requerimiento_cab& requerimiento)
{
    return update("logrequerimientocab_modificar", requerimiento);
}

bool logistica::terminar_requerimiento(const QString& id_requerimiento, int estado)
{
    // If two stations end the same requirement at once, the second waits for the lock, then reads
    // the new state and is refused by still().
    transaction tx;
    auto header = locked_row<log_requerimiento_cab>(id_requerimiento);
    if (!still(header, purchase_state::registered, requirement_processed))
        return false;
    // Only Estado changes on the copy read under the lock, so the update writes the other fields
    // back as they were stored.
    header.Estado = estado;
    return reqcab_modificar(header) && tx.commit();
}

bool logistica::quitar_linea_requerimiento(const QString& id_requerimiento, const QString& id_registro)
{
    transaction tx;
    if (!still(locked_row<log_requerimiento_cab>(id_requerimiento), purchase_state::registered,
               requirement_processed))
        return false;
    // Read under a lock of its own, so the line cannot become approved between this test and the
    // delete.
    if (is_approved(locked_row<log_requerimiento_det>(id_registro)))
        return refuse("No se puede quitar un item que ya fue aprobado");
    return rows_written("DELETE FROM log_requerimiento_det WHERE Id_Registro = ?", id_registro) &&
           tx.commit();
}

result_set logistica::datos_requerimientos_x_aprobar(const QString& id_oficina, const QString& id_local)
{
    return query("log_req_aprobar", id_oficina, id_local);
}

result_set logistica::item_x_aprobar(const QString& id_oficina, const QString& id_registro)
{
    return query("log_item_requerimiento_x_aprobar", id_oficina, id_registro);
}

bool logistica::procesar_requerimiento(const document_text& decisiones)
{
    return write("log_procesar_requerimeinto_compra", decisiones);
}

result_set logistica::items_para_ocompra() { return query("log_items_para_ocompra"); }

result_set logistica::linea_item_compra(const QString& id_registro)
{
    return query("log_linea_item_compra", id_registro);
}

result_set logistica::listado_ordenes() { return query("log_listado_ordenes"); }

result_set logistica::detalle_ordencompra_x_ocompra(const QString& id_orden)
{
    return query("log_detalle_ordencompra_x_ocompra", id_orden);
}

result_set logistica::datos_reporte_orden_compra(const QString& id_orden)
{
    return query("rpt_log_orden", id_orden);
}

result_set logistica::grabar_ocompra(const document_text& orden)
{
    return query("log_grabar_ocompra", orden);
}

bool logistica::ordencab_modificar(const log_orden_cabecera& orden)
{
    return update("logordencabecera_modificar", orden);
}

bool logistica::terminar_orden(const QString& id_orden, int estado)
{
    transaction tx;
    auto header = locked_row<log_orden_cabecera>(id_orden);
    if (!still(header, purchase_state::registered, order_processed))
        return false;
    // Only annulling gives the requirement lines back; an order ended in another state keeps them.
    // If the release fails, the order stays as it was.
    if (estado == purchase_state::annulled && !rows_written(release_requirement_lines, id_orden))
        return false;
    header.Estado = estado;
    return ordencab_modificar(header) && tx.commit();
}

bool logistica::aprobar_orden(const QString& id_orden, const QString& id_user)
{
    transaction tx;
    auto header = locked_row<log_orden_cabecera>(id_orden);
    // The state is tested first: for an order that cannot be approved anyway, the user's attribute
    // is not even asked for.
    if (!still(header, purchase_state::closed, order_processed) || !sistema::exigir_atributo(id_user, "008"))
        return false;
    // State, approver, date and time go into one update, so no order is stored as approved without
    // saying by whom and when.
    header.Estado = purchase_state::approved;
    header.Id_User_Aprueba = id_user;
    header.Fec_Aprueba = today();
    header.Hor_Aprueba = minutes_now();
    return ordencab_modificar(header) && tx.commit();
}

bool logistica::quitar_item_orden(const QString& id_orden, const QString& id_item)
{
    transaction tx;
    // The order of the chain matters. The release joins through the detail row and must precede
    // its deletion; the totals come after the deletion, so that they leave the item out; the
    // commit comes last. Each && stops at the first step that fails, and the earlier ones then
    // stay uncommitted.
    return still(locked_row<log_orden_cabecera>(id_orden), purchase_state::registered, order_processed) &&
           rows_written(release_requirement_lines + " AND d.Id_Item = ?", id_orden, id_item) &&
           rows_written("DELETE FROM log_orden_detalle WHERE Id_Orden = ? AND Id_Item = ?", id_orden,
                        id_item) &&
           write("log_totalizar_orden", id_orden) && tx.commit();
}

result_set logistica::items_para_ingreso_x_compra_local_proveedor(const QString& id_local,
                                                                  const QString& id_proveedor)
{
    return query("log_items_para_ingreso_x_compra_local_proveedor", id_local, id_proveedor);
}

action_result logistica::registrar_ingreso_x_compra(const document_text& ingreso)
{
    // The rows of the query turn into an action_result on return; goods_receipt::send() tests it
    // with accepted() before reading the id.
    return query("log_registro_ingeso_x_compra", ingreso);
}

result_set logistica::listado_movalmacen_x_local(const QString& id_local)
{
    return query("log_listado_movalmacen_x_local", id_local);
}

result_set logistica::rpt_nota_ingreso_compra(const QString& id_movimiento)
{
    return query("rpt_nota_ingreso_compra", id_movimiento);
}

result_set logistica::nota_almacen(const QString& id_movimiento)
{
    return query("rpt_nota_almacen", id_movimiento);
}

} // namespace morvel
