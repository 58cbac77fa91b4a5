#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/excel.h"
#include "billing/data/factelect.h"
#include "billing/data/operaciones.h"
#include "billing/tests/demo_documents.h"
#include "clients/data/comercial.h"
#include "testing/approvers.h"
#include "testing/read_workbook.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

const QString breakfast = "00001", dinner = "00003";

/// On today's sales at LC001, of which the demo company has none.
class settlement : public database_test {
protected:
    settlement() { log_in("US000", "LC001"); }

    static calculo_de_liquidacion calculate(const QStringList& items = {breakfast, lunch, dinner})
    {
        return {textiles, today(), today(), items};
    }

    static QString settle()
    {
        return operaciones::registra_liquidacion(calculate().texto()).id("Id_Liquidacion");
    }
    static int state_of(const QString& id) { return sistema::registro_a_objeto<ope_liquida_cab>(id).Estado; }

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
    sql("UPDATE com_comensal_set_serv SET Porc_subv = 33.33 WHERE Id_Comensal = 'LC0010000000103'");
    sell("1003", {lunch, soda});
    // 1005 has no subsidy: the payroll pays the lunch and 3.00 of the dinner, and cash the rest.
    auto mixed = cobro_de_venta::abrir(sale_of("1005", {lunch, dinner}).registrar().value()).value();
    row_of(mixed, payroll).monto = 15;
    row_of(mixed, cash).monto = 7;
    ASSERT_TRUE(mixed.registrar());
    // Paid in cash, never collected, annulled, of another service.
    sell("1005", {lunch});
    ASSERT_TRUE(sale_of("1001", {lunch}).registrar());
    ASSERT_TRUE(caja::anular_venta({sell("1002", {lunch}), "US002", "ERROR"}));
    sell("1004", {breakfast});

    QStringList diners;
    for (const record& diner :
         calculate(QStringList(60, "99999") + QStringList{lunch, dinner}).por_comensal()) {
        diners += diner.text("Apenom_Comensal");
        for (const char* column : calculo_de_liquidacion::importes)
            diners.last() += ' ' + diner.text(column);
    }
    EXPECT_THAT(diners, ElementsAre("FLORES PEÑA, MARÍA 3.39 0.61 4.00 6.78 1.22 8.00",
                                    "MENDOZA SOTO, JULIA 0.00 0.00 0.00 12.71 2.29 15.00"));
}

TEST_F(settlement, lines_that_are_not_what_is_to_settle_are_refused)
{
    const QString sale = sell("1003", {lunch});
    sell("1001", {lunch});
    const QString text = calculate().texto().text();
    const QStringList records = text.split("\r\n");
    const auto changed = [&](const QString& from, const QString& to) {
        return QString(text).replace(from, to);
    };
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

    const document_text stale = calculate().texto();
    ASSERT_TRUE(caja::anular_venta({sale, "US002", "ERROR"}));
    EXPECT_TRUE(operaciones::registra_liquidacion(stale).mensaje().contains("anulado"));
    EXPECT_TRUE(operaciones::lista_liquidaciones().empty());
}

TEST_F(settlement, lines_are_settled_once_until_their_settlement_is_annulled)
{
    const QString sale = sell("1003", {lunch});
    const document_text text = calculate().texto();
    EXPECT_EQ(race(4, [&](int) { return bool(operaciones::registra_liquidacion(text)); }), 1);
    EXPECT_TRUE(calculate().lineas().empty());
    EXPECT_TRUE(caja::anular_venta({sale, "US002", "ERROR"}).refused());

    const QString id = operaciones::lista_liquidaciones().first().text("Id_Liquidacion");
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_anulada, oUser.Id_User));
    EXPECT_FALSE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, oUser.Id_User));
    EXPECT_EQ(message(), "Esta liquidación ya ha sido procesada");
    EXPECT_TRUE(operaciones::registra_liquidacion(text));
}

TEST_F(settlement, another_user_closes_it_only_as_an_active_holder_of_the_attribute)
{
    sell("1003", {lunch});
    const QString id = settle();
    const QString before = contents_of({"ope_liquida_cab", "ope_liquida_det"});
    for (const auto& [id_user, refusal] : false_approvers("013")) {
        EXPECT_FALSE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, id_user)) << id_user;
        EXPECT_EQ(message(), refusal);
    }
    EXPECT_EQ(contents_of({"ope_liquida_cab", "ope_liquida_det"}), before);
    sql("INSERT INTO seg_atributos_user_det VALUES ('013', 'US002')");
    EXPECT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, "US002"));
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
}

TEST_F(settlement, editing_its_method_does_not_let_the_register_bill_a_settled_line)
{
    const QString sale = sale_of("1005", {lunch}).registrar().value();
    ASSERT_TRUE(collect(sale, payroll));
    ASSERT_NE(settle(), "");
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
    EXPECT_TRUE(comercial::items_por_facturar_resumen_liquidacion().empty());
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, oUser.Id_User));

    auto short_line = pending_line(lunch), other_item = pending_line(lunch);
    short_line.Cantidad = 1;
    short_line.calcular_importe();
    other_item.Id_Item = breakfast;
    auto other_buyer = invoice_of({pending_line(lunch)});
    other_buyer.comprador = sistema::registro_a_objeto<com_clientes>("00002");
    for (const auto& faulty :
         {invoice_of({pending_line(breakfast), short_line}), invoice_of({other_item}), other_buyer})
        EXPECT_TRUE(contabilidad::registra_doc_emitir(faulty.texto()).refused());

    const document_text lunches = invoice_of({pending_line(lunch)}).texto();
    EXPECT_EQ(race(4, [&](int) { return bool(contabilidad::registra_doc_emitir(lunches)); }), 1);
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
    const QString last = issue(invoice_of({pending_line(breakfast)}));
    EXPECT_EQ(state_of(id), liquidacion_facturada);

    set_parameter("PRG20", fake_signer(rejection));
    ASSERT_TRUE(factelect::fe_ejecutar(last));
    EXPECT_EQ(state_of(id), liquidacion_aprobada);
    EXPECT_TRUE(contabilidad::registra_doc_emitir(lunches).refused());
    issue(invoice_of({pending_line(breakfast)}));
}

TEST_F(settlement, its_workbook_has_a_pair_of_columns_for_each_day_and_service)
{
    sell("1001", {breakfast, lunch});
    for (int twice = 0; twice < 2; ++twice)
        ASSERT_TRUE(collect(sale_of("1005", {lunch}).registrar().value(), payroll));
    sql("UPDATE com_comensales_cllientes SET Cod_Trabajador = '=1+1' WHERE Id_Registro = 'LC0010000000101'");
    sql("INSERT INTO com_datos_adicional_clientes (Id_Registro, Id_Cliente, Nombre_Campo) VALUES ('A', "
        "'00001', 'AREA')");
    sql("INSERT INTO com_datos_adicional_comensal VALUES ('A', 'A', 'LC0010000000101', '00001', 'TINTE'), "
        "('B', 'A', 'LC0010000000102', '00001', 'SIN CONSUMO')");
    const QDate tomorrow = today().addDays(1);
    const calculo_de_liquidacion calculo(textiles, today(), tomorrow, {breakfast, lunch});
    excel::generar_cuadro_consumo_liquidacion(
        operaciones::registra_liquidacion(calculo.texto()).id("Id_Liquidacion"));
    EXPECT_EQ(message(), "Excel generado satisfactoriamente");

    const QString book = opened_files().value(0);
    const auto day = [](QDate date) { return sistema::dia(date).NomDia + ' ' + date_text(date); };
    EXPECT_THAT(workbook_rows(book, 8),
                ElementsAre("Documento|Número|Apellidos y Nombres|Código|AREA|" + day(today()) + "||||" +
                                day(tomorrow),
                            "|||||DESAYUNO||ALMUERZO||DESAYUNO||ALMUERZO",
                            "||||" + QString("|CANTD|MONTO").repeated(4),
                            "DNI|'41000005|MENDOZA SOTO, JULIA|'1005||0|0|2|24.0|0|0|0|0",
                            "DNI|'41000001|TORRES VEGA, ANA|'=1+1|TINTE|1|6.0|1|12.0|0|0|0|0"));
    EXPECT_EQ(workbook_fact(book, "' '.join(sorted(map(str, sheet.merged_cells.ranges))[4:])"),
              "E8:E10 F8:I8 F9:G9 H9:I9 J8:M8 J9:K9 L9:M9");
    EXPECT_EQ(
        workbook_fact(
            book, "' '.join([sheet['B3'].value, sheet['L12'].number_format, sheet['M12'].number_format])"),
        "TEXTILES DEL SUR S.A.C. #,##0 #,##0.00");
}

} // namespace
} // namespace morvel
