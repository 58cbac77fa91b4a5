// The office's everyday lists and reports. The rows that the server reads show one that scans the history.

#include "tools/bench/bench.h"

namespace morvel::bench {
namespace {

// One line of the report: its label, the procedure and the arguments in the order in which the
// procedure takes them.
struct everyday_query {
    const char* what;
    const char* procedure;
    arguments sent;
};

int rows_read()
{
    // The counter is that of the whole server, so reading by other connections shows in it too.
    // The remainder keeps the value below 1,000,000,000, which fits an int.
    return sql("SELECT CAST(VARIABLE_VALUE MOD 1000000000 AS SIGNED) AS Filas FROM "
               "information_schema.GLOBAL_STATUS "
               "WHERE VARIABLE_NAME = 'ROWS_READ'")
        .first()
        .integer("Filas");
}

// Runs the query once between two readings of the counter, then three times for the clock. The
// counted run comes first and also fills the server's caches, so the timed ones do not start cold.
void measure(const everyday_query& query)
{
    qsizetype rows = 0;
    const auto run = [&] { rows = mysql::ejecuta(query.procedure, query.sent).value().rows.size(); };
    const int before = rows_read();
    run();
    const int read = rows_read() - before;
    // The row count is already set by the counted run, so it does not matter which argument is
    // evaluated first.
    report(query.what, milliseconds(run, 3), QString("ms, %1 rows of %2 read").arg(rows).arg(read));
}

} // namespace

void measure_queries()
{
    // Both ends count: 24 days back from the 30th is the 6th, and the 6th to the 30th are 25 days.
    const QDate hasta = last_day_of_history(), desde = hasta.addDays(-24);
    // One sale of the history supplies the ids of a sale, a diner and a register that belong
    // together. The queries below depend on its being there.
    const record sale =
        sql("SELECT * FROM com_venta_cab WHERE Id_Local = 'LC110' AND Correlativo = '0000002020'").first();
    const QString id_venta = sale.text("Id_Venta"), id_comensal = sale.text("Id_Comensal"),
                  id_caja = sale.text("Id_Caja");

    // The two searches for a diner share a procedure, and the letter after the site tells badge
    // from document.
    const everyday_query queries[] = {
        {"A site's active diners", "com_comensales_activos_x_local", {"LC110"}},
        {"A client's diners", "com_listado_comensales_x_cliente", {"90010"}},
        {"Every diner's diet settings", "com_lista_para_set_servdieta", {}},
        {"A diner by badge", "cja_buscar_comensal", {"LC110", "F", "0000100500", ""}},
        {"A diner by identity document", "cja_buscar_comensal", {"LC110", "D", "50100500", "001"}},
        {"A sale's ticket", "rpt_tik_venta", {id_venta}},
        {"A sale's receipt", "rpt_compelect_tiket", {id_venta}},
        {"A sale's last document", "cja_ultimo_documento_venta", {id_venta}},
        {"A site's closed registers", "cja_cajas_cerradas_x_local", {"LC110"}},
        {"A register's sales, for the workbook", "cja_datos_ventas_x_caja", {id_caja}},
        {"The settlements", "ope_lista_liquidaciones", {}},
        {"A settlement's sheet", "rpt_hoja_liquidacion", {"LC0000000090010"}},
        {"The settled items to invoice", "com_items_por_facturar_resumen_liquidacion", {}},
        {"The issued documents", "ctb_listado_documentos_emitidos", {}},
        {"The documents that can be annulled", "ctb_comprobantes_x_anular", {}},
        {"A diner's consumption of 25 days", "rpt_consumo_comensal_periodo", {id_comensal, desde, hasta}},
        {"A client's, at a site", "excl_consumos_detalle_x_local_periodo", {"LC110", "90010", desde, hasta}},
        {"A site's lunches by half hour", "rpt_consumo_item_x_franja_hora", {"LC110", "00002", desde, hasta}},
    };
    // The lines are printed in the order of the table.
    std::ranges::for_each(queries, measure);
}

} // namespace morvel::bench
