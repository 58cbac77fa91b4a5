/*
 * Looks for contradictions in the stored books and gives tests a way to compare table contents.
 * The rules are a fixed table of sentences and queries, and unbalanced_books runs them in turn and
 * turns the rows found into readable lines. The functions for contents reduce tables to checksums,
 * so a test can take them before and after an action and compare two texts.
 */
#include "testing/books.h"

#include "testing/database_test.h"

namespace morvel {
namespace {

// A rule holds while its query returns no rows, so a query states the opposite of its rule.
// Numbers 1, 2 and 4 have a MAX of 4 but a COUNT of 3, and their site is reported.
struct rule {
    const char* broken;
    /// Selects the rows that break it.
    const char* query;
};

// SUM over no rows is NULL. NOT a <=> b reports such a row, so a sale without lines is an offence,
// while <> yields NULL and passes over a sale without collections. In the billing rule Estado is
// compared with the number of bills: an active line with one bill gives 1 < 1 and passes, with two
// it gives 1 < 2, and an annulled line with one gives 0 < 1. Stock is added to its movements with
// their sign turned: 5 in stock, 8 in and 3 out give 5 - 8 + 3 = 0.
constexpr rule rules[] = {
    {"a sale differs from its lines", R"(
        SELECT Id_Venta FROM com_venta_cab v
         WHERE NOT Total <=> (SELECT SUM(SubTotal + Impuesto) FROM com_venta_det WHERE Id_Venta = v.Id_Venta))"},
    {"a sale differs from its collections", R"(
        SELECT Id_Venta FROM com_venta_cab v
         WHERE Total <> (SELECT SUM(Monto) FROM com_venta_cobros WHERE Id_Venta = v.Id_Venta))"},
    {"goods were sold without their movement", R"(
        SELECT d.Id_Registro FROM com_venta_det d JOIN log_items i USING (Id_Item)
         WHERE i.SrvAlim = 0 AND d.Cantidad * d.Estado <>
               (SELECT IFNULL(SUM(Cantd_Calculo), 0) FROM log_movalmacen_det WHERE Id_RegDeVta = d.Id_Registro))"},
    {"a sale line is billed more than once, or although annulled", R"(
        SELECT d.Id_Registro FROM com_venta_det d
         WHERE d.Estado < (d.Id_Comprobante <> '' AND EXISTS (
                               SELECT 1 FROM ctb_docemitidos_det e
                                WHERE e.Id_RegDetVenta = d.Id_Registro AND e.Id_Documento = d.Id_Comprobante))
                        + (SELECT COUNT(*) FROM ope_liquida_det l JOIN ope_liquida_cab c USING (Id_Liquidacion)
                            WHERE l.Id_RegDetVenta = d.Id_Registro AND c.Estado <> 0))"},
    {"the shares of a settled line differ from its sale", R"(
        SELECT l.Id_Registro FROM ope_liquida_det l JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
          JOIN ope_liquida_cab c ON c.Id_Liquidacion = l.Id_Liquidacion AND c.Estado <> 0
         WHERE l.Empr_Total + l.Empl_Total > d.Total OR (d.Subsidio = 1 AND l.Empr_Total + l.Empl_Total <> d.Total))"},
    {"a tax document differs from its lines", R"(
        SELECT Id_Documento FROM ctb_docemitidos_cab c
         WHERE NOT Importe_Total <=> (SELECT SUM(Importe_Total) FROM ctb_docemitidos_det
                                       WHERE Id_Documento = c.Id_Documento))"},
    {"a fund differs from its movements", R"(
        SELECT Id_Fondo FROM ope_fondos f
         WHERE Saldo <> (SELECT IFNULL(SUM(IF(Tipo_Movimiento = 'I', Monto, -Monto)), 0) FROM ope_mov_fondo_operacion
                          WHERE Id_Fondo = f.Id_Fondo))"},
    {"stock differs from its movements", R"(
        SELECT Id_Local, Id_Almacen, Id_Item
          FROM (SELECT Id_Local, Id_Almacen, Id_Item, Cantidad FROM log_stocks
                UNION ALL
                SELECT c.Id_Local, c.Id_Almacen, d.Id_Item, IF(m.Tipo_Movimiento = 'I', -1, 1) * d.Cantd_Calculo
                  FROM log_movalmacen_det d JOIN log_movalmacen_cab c ON c.Id_Registro = d.Id_Cabecera
                  JOIN log_movimientos m USING (Id_Movimiento)
                  JOIN log_items i ON i.Id_Item = d.Id_Item AND i.Control_Stock = 1) both_sides
         GROUP BY Id_Local, Id_Almacen, Id_Item HAVING SUM(Cantidad) <> 0)"},
    {"an order line differs from its receipts, or they exceed it", R"(
        SELECT Id_Registro FROM log_orden_detalle o
         WHERE Cantd_Ingreso > Cantidad
            OR Cantd_Ingreso <> (SELECT IFNULL(SUM(Cantd_Presenta), 0) FROM log_movalmacen_det
                                  WHERE Id_DetOCompra = o.Id_Registro))"},
    {"the numbers of sales have a gap",
     "SELECT Id_Local FROM com_venta_cab GROUP BY Id_Local HAVING MAX(Correlativo) <> COUNT(*)"},
    {"the numbers of registers have a gap",
     "SELECT Id_Local FROM cja_caja_cabecera GROUP BY Id_Local HAVING MAX(Correlativo) <> COUNT(*)"},
    {"the numbers of warehouse notes have a gap",
     "SELECT Id_Local FROM log_movalmacen_cab GROUP BY Id_Local HAVING MAX(Correlativo) <> COUNT(*)"},
    {"the numbers of a series have a gap", R"(
        SELECT s.Id_Serie FROM ctb_series s LEFT JOIN ctb_docemitidos_cab c USING (Id_Serie) GROUP BY s.Id_Serie
        HAVING MIN(s.Correlativo) <> COUNT(c.NumComprob) OR MAX(c.NumComprob) <> COUNT(c.NumComprob))"},
};

} // namespace

QStringList unbalanced_books()
{
    QStringList found;
    // Goes on after a broken rule, so that one failure shows the full extent of the damage, with a
    // line for each offending row.
    for (const rule& each : rules)
        for (const QString& row : sql_rows(each.query))
            found += each.broken + (": " + row);
    return found;
}

decimal stock_of(const QString& id_local, const QString& id_item)
{
    // Stock in the site's other warehouses is left out.
    return sql("SELECT Cantidad FROM log_stocks WHERE Id_Local = ? AND Id_Almacen = '001' AND Id_Item = ?",
               {id_local, id_item})
        .sum("Cantidad");
}

QString contents_of(const QStringList& tables)
{
    // The server answers with a name and a checksum per table, in the order given, so two texts
    // can be compared only for the same list. The list must not be empty, because the statement
    // needs at least one table.
    return sql_rows("CHECKSUM TABLE " + tables.join(", ")).join(u'\n');
}

QString contents_of_every_table()
{
    QStringList tables;
    // The filter leaves out views. The heading of the first column contains the name of the
    // database, so the cell is taken by position.
    for (const record& row : sql("SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'"))
        tables += row.values().first().text();
    return contents_of(tables);
}

} // namespace morvel
