/*
 * Runs client settlements end to end on a test database: sales are made and collected, the pending
 * lines are calculated, their text is registered as a settlement, and that settlement is closed
 * and invoiced. The text from calculate() is a snapshot that registration checks again, so the
 * tests alter it, let it go stale, or send it from several threads at once. A settlement holds its
 * lines until it is annulled, and its state moves from approved to invoiced and back as invoices
 * are issued and rejected. Most checks compare database contents or refusal messages, since a
 * refusal must also leave nothing behind.
 */
#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/excel.h"
#include "billing/data/factelect.h"
#include "billing/data/operaciones.h"
#include "billing/tests/demo_documents.h"
#include "clients/data/comercial.h"
#include "testing/approvers.h"
#include "testing/read_workbook.h"
#include "tools/installer/installation.h"

#include <QTest>

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

const QString breakfast = "00001", dinner = "00003";

/// The calculation as it was when it called a function for each line, under names of its own, with the answer
/// of ope_obtener_items_x_liquidar.
const char* const calculation_by_functions[] = {
    "DROP FUNCTION IF EXISTS com_set_del_dia_por_linea",
    R"(CREATE FUNCTION com_set_del_dia_por_linea(pIdComensal VARCHAR(15), pIdServicio VARCHAR(15), pFecha DATE)
    RETURNS VARCHAR(15) DETERMINISTIC READS SQL DATA
BEGIN
    RETURN (SELECT Id_Registro FROM com_comensal_set_serv
             WHERE Id_Comensal = pIdComensal AND Id_Servicio = pIdServicio
               AND Fec_Ini <= pFecha AND (Fec_Fin >= pFecha OR Fec_Fin = '1900-01-01')
             ORDER BY Fec_Ini DESC, RIGHT(Id_Registro, 10) DESC LIMIT 1);
END)",
    "DROP PROCEDURE IF EXISTS ope_lineas_por_linea",
    R"(CREATE PROCEDURE ope_lineas_por_linea(pIdCliente VARCHAR(240), pDesde DATE, pHasta DATE, pItems LONGTEXT)
BEGIN
    DECLARE vIdSubsidio VARCHAR(240) DEFAULT prg_parametro('CJA03');

    DROP TEMPORARY TABLE IF EXISTS ope_lineas_por_linea;
    CREATE TEMPORARY TABLE ope_lineas_por_linea (
        Id_Registro VARCHAR(15) PRIMARY KEY, Id_Comensal VARCHAR(15), Id_Item VARCHAR(5), Total DECIMAL(14,2),
        Afecto DECIMAL(14,2), Empr_Total DECIMAL(14,2), Empr_Afecto DECIMAL(14,2),
        Empr_Impuesto DECIMAL(14,2) AS (Empr_Total - Empr_Afecto), Empl_Total DECIMAL(14,2) AS (Total - Empr_Total),
        Empl_Afecto DECIMAL(14,2) AS (Afecto - Empr_Afecto), Empl_Impuesto DECIMAL(14,2) AS (Empl_Total - Empl_Afecto)
    );

    INSERT INTO ope_lineas_por_linea (Id_Registro, Id_Comensal, Id_Item, Total, Afecto, Empr_Total, Empr_Afecto)
    SELECT d.Id_Registro, d.Id_Comensal, d.Id_Item, d.Total, d.SubTotal,
           ROUND(d.Total * IFNULL(s.Porc_subv, 0) / 100, 2), ROUND(d.SubTotal * IFNULL(s.Porc_subv, 0) / 100, 2)
      FROM com_comensales_cllientes c
      STRAIGHT_JOIN com_venta_det d ON d.Id_Comensal = c.Id_Registro AND d.Fecha BETWEEN pDesde AND pHasta
      LEFT JOIN log_item_servicio v ON v.Id_Item = d.Id_Item
      LEFT JOIN com_comensal_set_serv s
             ON s.Id_Registro = com_set_del_dia_por_linea(d.Id_Comensal, v.Id_Servicio, d.Fecha)
     WHERE c.Id_Cliente = pIdCliente AND d.Estado = 1 AND d.Subsidio = 1 AND d.Id_MPago <> '';

    INSERT INTO ope_lineas_por_linea (Id_Registro, Id_Comensal, Id_Item, Total, Afecto, Empr_Total, Empr_Afecto)
    SELECT Id_Registro, Id_Comensal, Id_Item, Cargado, ROUND(SubTotal * Cargado / Total, 2), Empleador,
           ROUND(SubTotal * Empleador / Total, 2)
      FROM (SELECT l.Id_Registro, l.Id_Comensal, l.Id_Item, l.Total, l.SubTotal,
                   LEAST(l.Total, SUM(p.Monto) - l.Anteriores) AS Cargado,
                   LEAST(l.Total, GREATEST(SUM(IF(m.DestCobro = 'T', 0, p.Monto)) - l.Anteriores, 0)) AS Empleador
              FROM (SELECT d.Id_Registro, d.Id_Venta, d.Id_Comensal, d.Id_Item, d.Total, d.SubTotal, d.Id_Comprobante,
                           SUM(d.Total) OVER (PARTITION BY d.Id_Venta ORDER BY d.Id_Registro) - d.Total AS Anteriores
                      FROM com_comensales_cllientes c
                      STRAIGHT_JOIN com_venta_det d
                              ON d.Id_Comensal = c.Id_Registro AND d.Fecha BETWEEN pDesde AND pHasta
                     WHERE c.Id_Cliente = pIdCliente AND d.Estado = 1 AND d.Subsidio = 0
                       AND cja_linea_por_liquidar(0, d.Id_Item, d.Id_MPago)) l
              STRAIGHT_JOIN com_venta_cobros p ON p.Id_Venta = l.Id_Venta
              STRAIGHT_JOIN ctb_mpagcob m ON m.Id_Medio = p.Id_Medio
             WHERE l.Id_Comprobante = '' AND m.LiqCliente = 1 AND m.Tipo_Medio <> 'SB' AND m.Id_Medio <> vIdSubsidio
             GROUP BY l.Id_Registro, l.Id_Comensal, l.Id_Item, l.Total, l.SubTotal, l.Anteriores) cargos
     WHERE Cargado > 0;

    DELETE o FROM ope_lineas_por_linea o
      STRAIGHT_JOIN ope_liquida_det l ON l.Id_RegDetVenta = o.Id_Registro
      STRAIGHT_JOIN ope_liquida_cab c ON c.Id_Liquidacion = l.Id_Liquidacion AND c.Estado <> 0;

    SELECT o.Id_Registro, o.Id_Comensal,
           CONCAT(TRIM(CONCAT(c.ApePat, ' ', c.ApeMat)), ', ', c.Nombres) AS Apenom_Comensal,
           o.Empr_Afecto AS CrgEmpleador_Afecto, o.Empr_Impuesto AS CrgEmpleador_Impuesto,
           o.Empr_Total AS CrgEmpleador_Total, o.Empl_Afecto AS CrgDscTrab_Afecto,
           o.Empl_Impuesto AS CrgDscTrab_Impuesto, o.Empl_Total AS CrgDscTrab_Total
      FROM ope_lineas_por_linea o STRAIGHT_JOIN com_comensales_cllientes c ON c.Id_Registro = o.Id_Comensal
     WHERE FIND_IN_SET(o.Id_Item, pItems) ORDER BY Apenom_Comensal, o.Id_Registro;
END)",
};

/// On today's sales at LC001, of which the demo company has none.
class settlement : public database_test {
protected:
    settlement() { log_in("US000", "LC001"); }

    // Covers one client and today alone. The default items are the three meals, so a soda sold
    // along with them stays out unless a test asks for it.
    static calculo_de_liquidacion calculate(const QStringList& items = {breakfast, lunch, dinner})
    {
        return {textiles, today(), today(), items};
    }

    // Calculates anew at each call and registers whatever is pending at that moment. A test that
    // has to send the same lines twice keeps the text of one calculation instead.
    static QString settle()
    {
        return operaciones::registra_liquidacion(calculate().texto()).id("Id_Liquidacion");
    }
    static int state_of(const QString& id) { return sistema::registro_a_objeto<ope_liquida_cab>(id).Estado; }

    // Builds the invoice line for all that is pending of an item, with the quantity and unit price
    // of the summary. Origen and Identificador tie the line to the settled consumption, so tests
    // alter one field at a time and leave this link in place. The summary is read at each call,
    // hence the item must still be pending when this is called.
    static linea_de_comprobante pending_line(const QString& item)
    {
        const record row = comercial::items_por_facturar_resumen_liquidacion().find("Id_Item", item);
        auto line = line_of(item, row.number("Cantidad"), row.number("PUnitario"));
        line.Origen = "L";
        line.Identificador = row.text("Identificador");
        return line;
    }
};

TEST_F(settlement, each_collected_meal_is_split_to_the_cent)
{
    // A percentage that does not divide evenly makes the rounding visible. Of a lunch of 12.00
    // with 10.17 before tax, the employer bears 3.9996, rounded to 4.00, and 3.39 before tax. The
    // diner's share is what remains, 8.00 and 6.78, so the two parts add up to the line.
    sql("UPDATE com_comensal_set_serv SET Porc_subv = 33.33 WHERE Id_Comensal = 'LC0010000000103'");
    sell("1003", {lunch, soda});
    // 1005 has no subsidy: the payroll pays the lunch and 3.00 of the dinner, and cash the rest.
    auto mixed = cobro_de_venta::abrir(sale_of("1005", {lunch, dinner}).registrar().value()).value();
    // The payments add up to the 22.00 of the sale. The 15.00 of the payroll go to the lines in
    // order: 12.00 cover the lunch and 3.00 are left for the dinner of 10.00. Before tax that is
    // 10.17 and 2.54, the 12.71 expected below, all of it charged to the diner.
    row_of(mixed, payroll).monto = 15;
    row_of(mixed, cash).monto = 7;
    ASSERT_TRUE(mixed.registrar());
    // Paid in cash, never collected, annulled, of another service.
    sell("1005", {lunch});
    ASSERT_TRUE(sale_of("1001", {lunch}).registrar());
    ASSERT_TRUE(caja::anular_venta({sell("1002", {lunch}), "US002", "ERROR"}));
    sell("1004", {breakfast});

    QStringList diners;
    // Sixty unknown ids, each with its comma, put the two real items after 360 characters. A list
    // cut short on its way to the procedure would lose them and leave no diners.
    for (const record& diner :
         calculate(QStringList(60, "99999") + QStringList{lunch, dinner}).por_comensal()) {
        diners += diner.text("Apenom_Comensal");
        for (const char* column : calculo_de_liquidacion::importes)
            diners.last() += ' ' + diner.text(column);
    }
    // One text per diner, sorted by name. The first three amounts are the employer's share and the
    // last three the diner's, each as taxable amount, tax and total. The soda of 1003 adds
    // nothing, and the diners of the excluded sales have no row.
    EXPECT_THAT(diners, ElementsAre("FLORES PEÑA, MARÍA 3.39 0.61 4.00 6.78 1.22 8.00",
                                    "MENDOZA SOTO, JULIA 0.00 0.00 0.00 12.71 2.29 15.00"));
}

// Spreads sales, settings and settlements over five days so that each branch of the calculation
// has lines to work on, then asks the reference procedure and ope_obtener_items_x_liquidar the
// same questions and expects identical rows.
TEST_F(settlement, each_line_gets_what_a_function_per_line_gave_it)
{
    // Each element is one whole statement, because the bodies contain semicolons and cannot be
    // split on them. The procedure made here splits a subsidised line by the percentage in force
    // on its day. For other lines it spreads the sale's payments in order of Id_Registro: a line
    // with Anteriores before it gets what was paid beyond that sum, up to its own total. Lines
    // held by a settlement whose state is not 0 are deleted at the end.
    for (const char* statement : calculation_by_functions)
        sql(statement);
    // DestCobro 'E' sends this payment to the employer's share, as the reference procedure leaves
    // to the diner what is paid with 'T'. LiqCliente = 1 makes it count for the settlement at all.
    sql("INSERT INTO ctb_mpagcob (Id_Medio, Desc_Larga, Desc_Corta, Tipo_Medio, DestCobro, Cobro, "
        "LiqCliente, Estado) VALUES ('005', 'CARGO A LA EMPRESA', 'EMPRESA', 'DP', 'E', 1, 1, 1)");
    // Sales are registered with today's date, so they are moved back afterwards. Header and lines
    // change together, date and day id alike; the calculation selects by the date of the line.
    const auto days_ago = [](int days, const QString& sale) {
        const QDate day = today().addDays(-days);
        sql("UPDATE com_venta_cab SET Fecha = ?, Id_Dia = ? WHERE Id_Venta = ?", {day, day_id(day), sale});
        sql("UPDATE com_venta_det SET Fecha = ?, IdDia = ? WHERE Id_Venta = ?", {day, day_id(day), sale});
        return sale;
    };
    // 1005 has no subsidy. The last method pays the rest.
    const auto paid_by = [](const QStringList& items, const QList<std::pair<QString, decimal>>& methods) {
        const QString sale = sale_of("1005", items).registrar().value();
        auto cobro = cobro_de_venta::abrir(sale).value();
        for (const auto& [id_medio, monto] : methods)
            row_of(cobro, id_medio).monto = monto;
        // Whatever is still unpaid goes to the last method, so callers need no prices. With 15 on
        // the payroll and 0 in cash, a sale of 22.00 leaves 7.00 for cash; a single method given
        // as 0 pays everything.
        row_of(cobro, methods.last().first).monto += cobro.pendiente();
        EXPECT_TRUE(cobro.registrar());
        return sale;
    };
    days_ago(4, sell("1001", {breakfast, lunch}));
    // Two of these days fall under the first percentage of 1003 and one under the second. The end
    // date of a setting is inclusive, so the lunch of three days ago still gets the first.
    for (int days : {4, 3, 1})
        days_ago(days, sell("1003", {lunch}));
    for (int days : {3, 2})
        days_ago(days, sell("1004", {lunch}));
    // The setting of 1006 is made to start today further down, so no percentage is found for this
    // lunch. The calculation takes it as 0 and charges the diner for the whole line.
    days_ago(3, sell("1006", {lunch}));
    days_ago(2, sell("1008", {lunch, dinner}));
    // The payroll pays the lunch and 3.00 of the dinner; the employer pays for the lunch and the soda, which
    // is no meal; a line charged to the payroll has gone on a tax document.
    days_ago(2, paid_by({lunch, dinner}, {{payroll, 15}, {cash, 0}}));
    days_ago(3, paid_by({lunch, soda}, {{"005", 0}}));
    days_ago(4, paid_by({lunch}, {{payroll, 0}}));
    // Date and diner single out one sale, as the other sales of 1005 lie two and three days back.
    // In the reference procedure the filter on Id_Comprobante comes after the running sum, so a
    // billed line would still use up its part of the payments.
    sql("UPDATE com_venta_det SET Id_Comprobante = 'LC0010000000999' WHERE Fecha = ? AND Id_Comensal = ?",
        {today().addDays(-4), "LC0010000000105"});
    // Annulled, never collected, and today's.
    const QString annulled = sell("1002", {lunch});
    ASSERT_TRUE(caja::anular_venta({annulled, "US002", "ERROR"}));
    days_ago(1, annulled);
    days_ago(1, sale_of("1001", {dinner}).registrar().value());
    sell("1002", {breakfast});

    // Diner and service ids are looked up from the worker's code and the item. The bound values
    // follow the order of the question marks, not that of the parameters. A code or item that
    // matches nothing inserts no row and raises no error.
    const auto add_setting = [](const QString& id, const QString& code, const QString& item, QDate from,
                                QDate to, const QString& percentage) {
        sql("INSERT INTO com_comensal_set_serv (Id_Registro, Fec_Ini, Fec_Fin, Id_Comensal, "
            "Id_Servicio, Porc_subv) SELECT ?, ?, ?, c.Id_Registro, v.Id_Servicio, ? "
            "FROM com_comensales_cllientes c, log_item_servicio v "
            "WHERE c.Cod_Trabajador = ? AND c.Id_Cliente = ? AND v.Id_Item = ?",
            {id, from, to, percentage, code, textiles, item});
    };
    // An end date of 1900-01-01 means a setting without end; the reference function tests for
    // exactly this value.
    const QDate open = QDate(1900, 1, 1), long_ago = today().addMonths(-6);
    // Of two that start together the later made rules, whatever the site that made it.
    add_setting("LC9990000000400", "1001", breakfast, long_ago, open, "10");
    // Ids are compared by their last ten characters, so 0000000500 beats 0000000400 and 40 wins
    // over 10. Compared whole, the id beginning with LC999 would win.
    add_setting("LC0000000000500", "1001", breakfast, long_ago, open, "40");
    // 60 % until three days ago, and then 33.33 %.
    sql("UPDATE com_comensal_set_serv s JOIN log_item_servicio v ON v.Id_Servicio = s.Id_Servicio "
        "SET s.Fec_Fin = ?, s.Estado = 0 WHERE s.Id_Comensal = 'LC0010000000103' AND v.Id_Item = ?",
        {today().addDays(-3), lunch});
    add_setting("LC0010000000601", "1003", lunch, today().addDays(-2), open, "33.33");
    // One day at 20 % within the 50 % in force.
    add_setting("LC0010000000602", "1004", lunch, today().addDays(-2), today().addDays(-2), "20");
    // None covers the lunch of 1006, and 1008 has moved to the other client.
    sql("UPDATE com_comensal_set_serv SET Fec_Ini = ? WHERE Id_Comensal = 'LC0010000000106'", {today()});
    // Lines belong to the client that the diner has now, not to the one at the time of the sale.
    // The meals of 1008 therefore show up in the cases that ask for 00002.
    sql("UPDATE com_comensales_cllientes SET Id_Cliente = '00002' WHERE Id_Registro = 'LC0010000000108'");
    // 1001 and 1003 have one name, and their lines go by id between them, as they did by name.
    sql("UPDATE com_comensales_cllientes SET ApePat = 'QUISPE', ApeMat = 'MAMANI', Nombres = 'ROSA' "
        "WHERE Id_Registro IN ('LC0010000000101', 'LC0010000000103')");

    // Today's breakfast is settled; the settlement of three days ago was annulled.
    const QStringList meals{breakfast, lunch, dinner};
    // Hides the fixture's settle(): this one takes a period and items, and returns the whole
    // result so that a refusal can be asserted.
    const auto settle = [](QDate from, QDate to, const QStringList& items) {
        return operaciones::registra_liquidacion(calculo_de_liquidacion(textiles, from, to, items).texto());
    };
    ASSERT_TRUE(settle(today(), today(), meals));
    // Annulling gives the lines back, so those of three days ago must appear again as pending,
    // while today's breakfast must not.
    ASSERT_TRUE(operaciones::cerrar_liquidacion(
        settle(today().addDays(-3), today().addDays(-3), meals).id("Id_Liquidacion"), liquidacion_anulada,
        oUser.Id_User));

    // The first day of the previous month. On 31 March, addMonths gives the last day of February,
    // and going back by its day number less one lands on 1 February.
    const QDate last_month = today().addMonths(-1).addDays(1 - today().addMonths(-1).day());
    // The case with dinner alone matters for payments: the lunch of the same sale is not asked
    // for, yet it still takes its 12.00 of the payroll's 15.00, and the dinner must show 3.00.
    const struct {
        QString id_cliente;
        QDate desde, hasta;
        QStringList items;
    } cases[] = {
        {textiles, today().addDays(-4), today(), meals},
        {textiles, today().addDays(-3), today().addDays(-2), {lunch}},
        {textiles, today().addDays(-2), today().addDays(-2), {dinner}},
        {"00002", today().addDays(-4), today(), meals},
        {textiles, last_month, today(), {lunch, breakfast}},
        {"00002", last_month, today(), meals},
    };
    for (const auto& [id_cliente, desde, hasta, items] : cases) {
        const QList<value> asked{id_cliente, desde, hasta, items.join(',')};
        const QStringList by_functions = sql_rows("CALL ope_lineas_por_linea(?, ?, ?, ?)", asked);
        // Two empty answers would be equal and prove nothing, so each case must yield at least one
        // row.
        EXPECT_FALSE(by_functions.empty());
        // The lists are compared in order, so a different sorting of the same rows fails too.
        EXPECT_EQ(sql_rows("CALL ope_obtener_items_x_liquidar(?, ?, ?, ?)", asked), by_functions)
            << id_cliente.toStdString() << ' ' << desde.toString().toStdString() << ' '
            << items.join(',').toStdString();
    }

    // A line sent is checked against its whole sale, although the sale's lunch was not sent with it. What is
    // registered is then all that was to settle.
    ASSERT_TRUE(settle(today().addDays(-2), today().addDays(-2), {dinner}));
    ASSERT_TRUE(settle(today().addDays(-4), today(), meals));
    // Asks the reference procedure, so lines that the tested one overlooked would show up here.
    EXPECT_EQ(sql_rows("CALL ope_lineas_por_linea(?, ?, ?, ?)",
                       {textiles, today().addDays(-4), today(), meals.join(',')}),
              QStringList());
}

TEST_F(settlement, lines_that_are_not_what_is_to_settle_are_refused)
{
    const QString sale = sell("1003", {lunch});
    sell("1001", {lunch});
    const QString text = calculate().texto().text();
    const QStringList records = text.split("\r\n");
    // Works on a copy and replaces every occurrence, leaving the valid text intact for the next
    // alteration.
    const auto changed = [&](const QString& from, const QString& to) {
        return QString(text).replace(from, to);
    };
    // Each text departs from the valid one in a single respect and is paired with a part of the
    // message expected for it. The first is the header without lines, and the second repeats a
    // line. The 7.20 is the employer's 60 % of a lunch of 12.00, so 7.21 is wrong by one cent.
    const std::pair<QString, const char*> faults[] = {
        {records[0], "no tiene consumos"},
        {text + records[1], "repetido"},
        {changed("|00001|", "|00002|"), "no es de este cliente"},
        {changed(fecha_a_texto_sql(today()), fecha_a_texto_sql(today().addDays(-1))), "y periodo"},
        {changed("|7.20|", "|7.21|"), "importes"},
        {changed("LC0010000000103", "LC0010000000102"), "importes"},
    };
    for (const auto& [faulty, why] : faults)
        EXPECT_TRUE(action_result(sql("CALL ope_registra_liquidacion(?)", {faulty})).mensaje().contains(why))
            << why;

    // This text was right when calculated; the sale is annulled between calculation and
    // registration. Registration must look at the present state of the sale and not rely on the
    // text.
    const document_text stale = calculate().texto();
    ASSERT_TRUE(caja::anular_venta({sale, "US002", "ERROR"}));
    EXPECT_TRUE(operaciones::registra_liquidacion(stale).mensaje().contains("anulado"));
    // Also covers the altered texts above: none of the refusals may have stored a settlement.
    EXPECT_TRUE(operaciones::lista_liquidaciones().empty());
}

// A settlement whose lines outgrow the bound of its tables in memory is refused, in Spanish, and nothing of
// it is stored. A session that chose a bound keeps it, and here it is the least that the server allows; the
// bound that a settlement takes for itself is put back as well.
TEST_F(settlement, one_too_large_for_its_tables_in_memory_is_refused_whole)
{
    const QString refusal =
        "La liquidación tiene demasiados consumos para procesarla de una vez. Liquide un periodo más corto";
    sql("UPDATE com_comensal_set_serv SET Cantd_Mx_Sv = 999");
    // Two hundred records of one lunch each, not one record with a quantity of 200, because the
    // number of lines is what fills the tables in memory.
    const QStringList lunches(200, "DV|" + lunch + "|1|12.00|0");
    const QString sale = "CV|LC001|" + open_register + "|LC0010000000103|001|41000003|MARÍA FLORES PEÑA\r\n";
    ASSERT_TRUE(collect(call("cja_registrar_venta", {sale + lunches.join("\r\n")}).id("IdVenta")));
    const calculo_de_liquidacion calculo = calculate();
    ASSERT_EQ(calculo.lineas().size(), 200);
    const QString text = calculo.texto().text();
    const QStringList written{"ope_liquida_cab", "ope_liquida_det", "prg_tablas"};
    const QString before = contents_of(written);
    const QList<value> period{textiles, today(), today(), lunch};
    // Reads the value of the session behind the given connection, which is why it cannot use the
    // connection shared by the other helpers.
    const auto bound = [](odbc::connection& station) {
        return station.run("SELECT @@max_heap_table_size AS Bound").rows.first().text("Bound");
    };

    // A connection of its own keeps the lowered bound away from the session that the rest of the
    // test uses.
    odbc::connection small = open_connection();
    small.run("SET SESSION max_heap_table_size = 16384");
    try {
        // The calculation reports the refusal as an error, which arrives as an exception, whereas
        // the registration below returns the same message as a row. Reaching the next line means
        // that nothing was thrown.
        small.run("CALL ope_obtener_items_x_liquidar(?, ?, ?, ?)", period);
        ADD_FAILURE() << "calculated";
    } catch (const odbc::error& error) {
        EXPECT_EQ(error.text(), refusal);
    }
    const action_result refused(small.run("CALL ope_registra_liquidacion(?)", {text}).rows);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.mensaje(), refusal);
    EXPECT_EQ(bound(small), "16384");
    EXPECT_EQ(contents_of(written), before);

    // The same lines pass in a session that set no bound, so the refusal above came from the bound
    // and not from the sale. Afterwards the session must again have the server's global value.
    odbc::connection usual = open_connection();
    EXPECT_EQ(usual.run("CALL ope_obtener_items_x_liquidar(?, ?, ?, ?)", period).rows.size(), 200);
    EXPECT_TRUE(action_result(usual.run("CALL ope_registra_liquidacion(?)", {text}).rows));
    EXPECT_EQ(bound(usual), sql_text("SELECT @@GLOBAL.max_heap_table_size"));
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM ope_liquida_det"), "200");
}

TEST_F(settlement, lines_are_settled_once_until_their_settlement_is_annulled)
{
    const QString sale = sell("1003", {lunch});
    const document_text text = calculate().texto();
    // Four threads send the same text and exactly one may succeed, so the check for lines already
    // settled must hold under concurrency as well as in sequence.
    EXPECT_EQ(race(4, [&](int) { return bool(operaciones::registra_liquidacion(text)); }), 1);
    EXPECT_TRUE(calculate().lineas().empty());
    EXPECT_TRUE(caja::anular_venta({sale, "US002", "ERROR"}).refused());

    // The race does not tell which thread won, so the id is read from the list, which holds one
    // settlement at this point.
    const QString id = operaciones::lista_liquidaciones().first().text("Id_Liquidacion");
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_anulada, oUser.Id_User));
    // Closing happens once: an annulled settlement cannot be approved later, since its lines may
    // already belong to another.
    EXPECT_FALSE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, oUser.Id_User));
    EXPECT_EQ(message(), "Esta liquidación ya ha sido procesada");
    // The text used in the race is accepted again unchanged, because annulling released its lines
    // and the sale itself still stands.
    EXPECT_TRUE(operaciones::registra_liquidacion(text));
}

TEST_F(settlement, another_user_closes_it_only_as_an_active_holder_of_the_attribute)
{
    sell("1003", {lunch});
    const QString id = settle();
    const QString before = contents_of({"ope_liquida_cab", "ope_liquida_det"});
    // The person who closes is the id passed in, not the user logged in. Each entry pairs a user
    // who must be turned away with the message that explains why.
    for (const auto& [id_user, refusal] : false_approvers("013")) {
        EXPECT_FALSE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, id_user)) << id_user;
        EXPECT_EQ(message(), refusal);
    }
    // Both tables are compared whole, so a refused attempt that changed any column would show, not
    // just a change of state.
    EXPECT_EQ(contents_of({"ope_liquida_cab", "ope_liquida_det"}), before);
    sql("INSERT INTO seg_atributos_user_det VALUES ('013', 'US002')");
    EXPECT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, "US002"));
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
}

TEST_F(settlement, editing_its_method_does_not_let_the_register_bill_a_settled_line)
{
    const QString sale = sale_of("1005", {lunch}).registrar().value();
    ASSERT_TRUE(collect(sale, payroll));
    // Without a registered settlement the refusal below would say nothing about settled lines.
    ASSERT_NE(settle(), "");
    // From here on the payment method no longer marks the line as one to settle. The register must
    // still refuse it, because the line is already in a settlement.
    sql("UPDATE ctb_mpagcob SET LiqCliente = 0 WHERE Id_Medio = ?", {payroll});
    EXPECT_FALSE(caja::facturar_venta_caja(sale, ate_receipts, "US001"));
    EXPECT_TRUE(message().contains("no tiene items por facturar"));
}

TEST_F(settlement, items_are_invoiced_once_until_their_invoice_is_rejected)
{
    sell("1001", {breakfast, lunch});
    sell("1003", {lunch});
    const QString id = settle();
    log_in("US000", "LC000");
    // A settlement offers nothing to invoice until it is approved.
    EXPECT_TRUE(comercial::items_por_facturar_resumen_liquidacion().empty());
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, oUser.Id_User));

    auto short_line = pending_line(lunch), other_item = pending_line(lunch);
    // Two lunches are pending, one of 1001 and one of 1003. The amount is recalculated so that the
    // line agrees with itself and the missing unit is the sole reason to refuse it.
    short_line.Cantidad = 1;
    short_line.calcular_importe();
    // Keeps the identifier of the lunch under the item of the breakfast.
    other_item.Id_Item = breakfast;
    auto other_buyer = invoice_of({pending_line(lunch)});
    other_buyer.comprador = sistema::registro_a_objeto<com_clientes>("00002");
    for (const auto& faulty :
         {invoice_of({pending_line(breakfast), short_line}), invoice_of({other_item}), other_buyer})
        EXPECT_TRUE(contabilidad::registra_doc_emitir(faulty.texto()).refused());

    const document_text lunches = invoice_of({pending_line(lunch)}).texto();
    EXPECT_EQ(race(4, [&](int) { return bool(contabilidad::registra_doc_emitir(lunches)); }), 1);
    // The breakfast is still pending, so the settlement stays approved; it becomes invoiced with
    // its last item.
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
    const QString last = issue(invoice_of({pending_line(breakfast)}));
    EXPECT_EQ(state_of(id), liquidacion_facturada);

    set_parameter("PRG20", fake_signer(rejection));
    ASSERT_TRUE(factelect::fe_ejecutar(last));
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
    // The rejection releases just the items of the rejected invoice. The lunches belong to another
    // one that stands, so their text is refused while the breakfast can be issued again.
    EXPECT_TRUE(contabilidad::registra_doc_emitir(lunches).refused());
    issue(invoice_of({pending_line(breakfast)}));
}

TEST_F(settlement, its_workbook_has_a_pair_of_columns_for_each_day_and_service)
{
    sell("1001", {breakfast, lunch});
    // Two sales to one diner on one day must merge into a single pair of cells, 2 and 24.0.
    for (int twice = 0; twice < 2; ++twice)
        ASSERT_TRUE(collect(sale_of("1005", {lunch}).registrar().value(), payroll));
    // A code that looks like a formula has to reach the sheet as text, not as the number 2.
    sql("UPDATE com_comensales_cllientes SET Cod_Trabajador = '=1+1' WHERE Id_Registro = 'LC0010000000101'");
    sql("INSERT INTO com_datos_adicional_clientes (Id_Registro, Id_Cliente, Nombre_Campo) VALUES ('A', "
        "'00001', 'AREA')");
    // The second value belongs to a diner without consumption, who must not get a row for having
    // it.
    sql("INSERT INTO com_datos_adicional_comensal VALUES ('A', 'A', 'LC0010000000101', '00001', 'TINTE'), "
        "('B', 'A', 'LC0010000000102', '00001', 'SIN CONSUMO')");
    // Nothing is sold on this day, but it lies within the period, so it must have its columns,
    // filled with zeros.
    const QDate tomorrow = today().addDays(1);
    const calculo_de_liquidacion calculo(textiles, today(), tomorrow, {breakfast, lunch});
    excel::generar_cuadro_consumo_liquidacion(
        operaciones::registra_liquidacion(calculo.texto()).id("Id_Liquidacion"));
    const QString book = opened_files().value(0);
    QStringList told;
    // The message arrives through the event loop, so the wait keeps events running and gathers
    // messages until there is one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(told += messages()).isEmpty(); }));
    EXPECT_THAT(told, ElementsAre("Excel generado satisfactoriamente\rQuedó grabado en:\r" + book));

    const auto day = [](QDate date) { return sistema::dia(date).NomDia + ' ' + date_text(date); };
    // Rows are read from the eighth on: three of headings and one per diner, by name. After the
    // five fixed columns come two days by two services by two figures, eight columns from F to M.
    EXPECT_THAT(workbook_rows(book, 8),
                ElementsAre("Documento|Número|Apellidos y Nombres|Código|AREA|" + day(today()) + "||||" +
                                day(tomorrow),
                            "|||||DESAYUNO||ALMUERZO||DESAYUNO||ALMUERZO",
                            "||||" + QString("|CANTD|MONTO").repeated(4),
                            "DNI|'41000005|MENDOZA SOTO, JULIA|'1005||0|0|2|24.0|0|0|0|0",
                            "DNI|'41000001|TORRES VEGA, ANA|'=1+1|TINTE|1|6.0|1|12.0|0|0|0|0"));
    // The ranges are sorted as text and the first four are skipped. A day spans four columns and a
    // service two, while the additional field runs down the three heading rows.
    EXPECT_EQ(workbook_fact(book, "' '.join(sorted(map(str, sheet.merged_cells.ranges))[4:])"),
              "E8:E10 F8:I8 F9:G9 H9:I9 J8:M8 J9:K9 L9:M9");
    // L12 and M12 are the last pair of the last diner, a quantity and an amount, so the formats
    // are shown to reach the far corner even where the value is zero.
    EXPECT_EQ(
        workbook_fact(
            book, "' '.join([sheet['B3'].value, sheet['L12'].number_format, sheet['M12'].number_format])"),
        "TEXTILES DEL SUR S.A.C. #,##0 #,##0.00");
}

} // namespace
} // namespace morvel
