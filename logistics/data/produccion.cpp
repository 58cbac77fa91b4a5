/*
 * Runs the kitchen's queries and guards the state of the programming rows. Most methods pass their
 * arguments to one named database routine. anular_programacion() and aprobar_programacion()
 * instead lock the stored rows, turn down those that have left the registered state, and write and
 * commit within one transaction. The dispatch class feeds on three of the calls here: the pending
 * rows, the items these need and the dispatch itself.
 */
#include "logistics/data/produccion.h"

namespace morvel {

result_set produccion::listado_recetas() { return query("prd_listado_recetas"); }

result_set produccion::receta_detalle(const QString& id_receta)
{
    return query("prd_receta_detalle", id_receta);
}

result_set produccion::recetadet_listado() { return query("prdrecetasdet_listado"); }

result_set produccion::valor_nuticional_receta(const QString& id_receta)
{
    return query("prd_valor_nuticional_receta", id_receta);
}

bool produccion::recetacab_insertar(const prd_recetas_cab& receta)
{
    return insert("prdrecetascab_insertar", receta);
}

bool produccion::recetacab_modificar(const prd_recetas_cab& receta)
{
    return update("prdrecetascab_modificar", receta);
}

bool produccion::recetadet_insertar(const prd_recetas_det& linea)
{
    return insert("prdrecetasdet_insertar", linea);
}

bool produccion::recetadet_eliminar(const QString& id_registro)
{
    return rows_written("DELETE FROM prd_recetas_det WHERE Id_Registro = ?", id_registro).has_value();
}

result_set produccion::items_x_campo(const QString& campo, const value& valor)
{
    // A column name cannot be bound as a parameter, so it is looked up among the columns of
    // log_items, and the name found there goes into the SQL instead of the caller's text. The
    // value stays bound.
    const column_info* column = log_items::table.column(campo);
    // An unknown column gives an empty result_set without a query.
    if (!column)
        return {};
    // The LEFT JOIN keeps an item whose consumption unit is missing; its UndMedida is then null.
    return ejecuta_sql(QString("SELECT i.Desc_Larga, u.Desc_Larga AS UndMedida, i.Id_Item FROM log_items i "
                               "LEFT JOIN log_undmedida u ON u.Id_UndMedida = i.Id_UM_Consumo "
                               "WHERE i.%1 = ? ORDER BY i.Desc_Larga")
                           .arg(column->name),
                       valor);
}

result_set produccion::prog_menu_x_local_dia(const QString& id_local, const QString& id_dia)
{
    return query("prd_prog_menu_x_local_dia", id_local, id_dia);
}

bool produccion::programamenu_insertar(const prd_programacion_menu& programacion)
{
    return insert("prdprogramacionmenu_insertar", programacion);
}

bool produccion::programamenu_modificar(const prd_programacion_menu& programacion)
{
    return update("prdprogramacionmenu_modificar", programacion);
}

bool produccion::anular_programacion(const QString& id_programacion)
{
    transaction tx;
    // The lock holds until the transaction ends, so the state tested below cannot change before
    // the row is written.
    auto row = locked_row<prd_programacion_menu>(id_programacion);
    if (row.Valido && row.Estado != programming_state::registered)
        return refuse("Esta linea no puede ser anulada");
    // The row is kept and marked with state 0, not deleted.
    row.Estado = programming_state::annulled;
    return programamenu_modificar(row) && tx.commit();
}

bool produccion::aprobar_programacion(QStringList ids_programacion, const QString& id_user)
{
    // Without a common order, one station could hold row A and wait for B while another holds B
    // and waits for A. The list is taken by value, so sorting it leaves the caller's own as it
    // was.
    ids_programacion.sort(); // every station locks in the same order
    transaction tx;
    // Asked once for the whole list and before any row is locked, so a user without the attribute
    // holds up no other station.
    if (!sistema::exigir_atributo(id_user, "001"))
        return false;
    // The rows stand or fall together: with three ids of which the second is already approved, the
    // first has been updated by then, but the return skips the commit. as_const keeps the loop
    // from detaching the Qt list.
    for (const QString& id : std::as_const(ids_programacion)) {
        auto row = locked_row<prd_programacion_menu>(id);
        if (row.Valido && row.Estado != programming_state::registered)
            return refuse("La programación cambió en otra estación; revísela y vuelva a aprobarla");
        row.Estado = programming_state::approved;
        row.User_Aprueba = id_user;
        row.Fec_Aprueba = today();
        row.Hor_Aprueba = minutes_now();
        if (!programamenu_modificar(row))
            return false;
    }
    return tx.commit();
}

result_set produccion::programacion_pendientes(const QString& id_dia)
{
    // The site is the current one, taken from oLoc; the caller chooses only the day.
    return query("prd_programacion_pendientes", oLoc.Id_Local, id_dia);
}

result_set produccion::items_despacho_x_programacion(const QString& id_almacen,
                                                     const QStringList& ids_programacion)
{
    // The ids travel as one text: P1 and P2 become "P1,P2". An id must therefore hold no comma.
    return query("prd_items_despacho_x_programacion", id_almacen, whole_text{ids_programacion.join(u',')});
}

action_result produccion::despachar_produccion(const document_text& despacho)
{
    return query("log_despachar_produccion", despacho);
}

result_set produccion::programaciones_x_habilitar(const QString& id_dia, const QString& id_local,
                                                  const QString& id_servicio)
{
    // The order is day, site, service, whereas logistica::servicios_x_fecha_serv_local() takes
    // day, service, site. All are QString, so the compiler does not notice a swap.
    return query("prd_programaciones_x_habilitar", id_dia, id_local, id_servicio);
}

action_result produccion::habilitar_producccion(const QString& id_despacho, int cantidad, const QString& tipo)
{
    return query("prd_habilitar_producccion", id_despacho, cantidad, tipo);
}

result_set produccion::datos_rpt_prog_menu_x_local(const QString& id_local, QDate desde, QDate hasta)
{
    return query("rpt_prog_menu_x_local", id_local, desde, hasta);
}

result_set produccion::produccion_x_local_periodo(const QString& id_local, QDate desde, QDate hasta)
{
    return query("rpt_produccion_x_local_periodo", id_local, desde, hasta);
}

} // namespace morvel
