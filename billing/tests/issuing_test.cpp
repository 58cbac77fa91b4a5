/*
 * Issues invoices, receipts, credit notes and summaries, and checks the rules that the database
 * keeps on them: amounts, refusals, consecutive numbers, and billing or annulling a thing only
 * once. Single-user tests go through the data functions and compare messages or whole tables
 * before and after a refusal. The others use race, which runs a function on several stations at
 * once and gives the number that succeeded, and call the procedures directly. They then compare
 * the numbers given with the last number of the series and check that the books balance.
 */
#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/factelect.h"
#include "billing/data/operaciones.h"
#include "billing/tests/demo_documents.h"
#include "clients/data/comercial.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

class issuing : public database_test {
protected:
    // The last number of each series in one text: if it is the same before and after, no series
    // gave a number.
    static QString last_numbers() { return sql_text("SELECT Correlativo FROM ctb_series ORDER BY Id_Serie"); }
};

TEST_F(issuing, totals_are_written_in_correct_spanish)
{
    // The amounts are picked for the irregular forms: CIEN alone but CIENTO UNO, MIL without UN,
    // and 21 as VEINTIÚN before MIL but VEINTIUNO at the end. In 201,001,775 the thousands are
    // exactly one, which again reads just MIL.
    const std::pair<decimal, const char*> cases[] = {
        {0.05_d, "CERO CON 05"},
        {16, "DIECISÉIS CON 00"},
        {30, "TREINTA CON 00"},
        {100, "CIEN CON 00"},
        {101.99_d, "CIENTO UNO CON 99"},
        {1000, "MIL CON 00"},
        {21021, "VEINTIÚN MIL VEINTIUNO CON 00"},
        {531'900, "QUINIENTOS TREINTA Y UN MIL NOVECIENTOS CON 00"},
        {1'100'000, "UN MILLÓN CIEN MIL CON 00"},
        {201'001'775, "DOSCIENTOS UN MILLONES MIL SETECIENTOS SETENTA Y CINCO CON 00"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(sql_text("SELECT ctb_importe_en_letras(?)", {amount}), QString(words) + "/100 SOLES");
}

TEST_F(issuing, a_manual_document_keeps_its_line_numbers_and_refuses_what_it_cannot_hold)
{
    auto invoice = invoice_of({line_of(lunch, 3, 10), line_of(water, 1, 2)});
    invoice.quitar(2);
    EXPECT_FALSE(invoice.agregar(line_of(lunch, 1, 1)));
    // 99,999 times 99,999 is nearly ten thousand million, more than a document's amounts can hold.
    EXPECT_FALSE(invoice.agregar(line_of(soda, 99'999, 99'999)));
    EXPECT_TRUE(invoice.agregar(line_of(soda, 7, 3.50_d)));
    const result_set lines = contabilidad::detalle_x_id_comprobante(issue(invoice));
    // The price without tax is rounded first: 10.00 / 1.18 = 8.47, times 3 is 25.41, plus tax of
    // 4.57 makes 29.98 and not 30.00. In the same way 7 sodas at 3.50 give 20.79 + 3.74 = 24.53.
    EXPECT_EQ(lines.find("NumLinea", 1).number("Importe_Total"), 29.98_d);
    EXPECT_EQ(lines.find("NumLinea", 3).number("Importe_Total"), 24.53_d);

    // Each turn uses up one number and takes the line away again, so the limit of 99 is reached
    // with two lines in the invoice. It is thus the line number that is limited. The loop ends
    // when number 100 is refused.
    for (int number = 4; invoice.agregar(line_of(water, 1, 2)); ++number)
        invoice.quitar(number);
    EXPECT_THAT(messages(), ElementsAre("El item ya existe en este comprobante",
                                        "Los importes del item exceden el máximo de un comprobante",
                                        "El comprobante no admite más de 99 líneas"));
}

TEST_F(issuing, a_faulty_manual_document_is_refused_before_it_takes_a_number)
{
    // Closes the series of the B001 row below, which must then be refused as not active.
    sql("UPDATE ctb_series SET Estado = 0 WHERE Id_Serie = '00002'");
    const QString before = last_numbers(), date = fecha_a_texto_sql(today());
    const struct {
        QString from, to, why;
    } faults[] = {
        {"\r\nD|", "\r\nd|", "mal formado"},
        {"|29.98|001|", "|30.00|001|", "no coinciden con sus líneas"},
        {"|8.47|", "|8.00|", "importes de una línea"},
        {"|001|00001|F001|", "|002|00002|B001|", "serie de venta activa"},
        {"|001|00001|F001|", "|001|00005|F002|", "serie de venta activa"},
        {"|001|00001|F001|", "|003|00003|FC01|", "serie de venta activa"},
        {"|001|00001|F001|", "|002|00001|F001|", "no es del tipo"},
        {"|002|20500000016|", "|001|45000001|", "identidad no permitido"},
        {"|20500000016|", "|20500000024|", "cliente no está registrado"},
        {"|20500000016|", "| |", "Falta el nombre o el número"},
        {"TEXTILES DEL SUR S.A.C.", "", "Falta el nombre o el número"},
        {"|F001|" + date, "|F001|1900-01-01", "fecha de emisión"},
        {"|17001|", "|18001|", "tipo de operación"},
        {"|18001|", "|17001|", "afectación no está registrado"},
        {"D|1|00002|", "D|1|99999|", "afectación no está registrado"},
        {"|29.98|001|", "|29.98|999|", "condición de pago"},
        {"XXXXXXXX|M", "XXXXXXXX|L", "no es de una liquidación"},
    };
    for (const auto& [from, to, why] : faults) {
        // Each row spoils one part of an otherwise valid text, so that the refusal can only come
        // from that part. The procedure is called with the raw text because the document class
        // would not produce most of these faults.
        const QString text = QString(invoice_of().texto().text()).replace(from, to);
        const action_result answer = sql("CALL ctb_registra_doc_emitir(?)", {text});
        EXPECT_TRUE(answer.refused() && answer.mensaje().contains(why)) << to << ": " << answer.mensaje();
    }
    EXPECT_EQ(contabilidad::registra_doc_emitir(invoice_of({}).texto()).mensaje(),
              "El comprobante no tiene items");
    // The water is worth 1.69 before tax, so a discount of 1.69 leaves nothing to tax. One cent
    // less would be accepted.
    EXPECT_EQ(contabilidad::registra_doc_emitir(invoice_of({line_of(water, 1, 2, 1.69_d)}).texto()).mensaje(),
              "Una línea no tiene base imponible: su descuento debe ser menor que su valor venta");
    EXPECT_EQ(last_numbers(), before);
}

TEST_F(issuing, a_settled_line_bills_what_is_left_of_its_item_at_the_settlements_price)
{
    log_in("US000", "LC001");
    for (const char* code : {"1001", "1005"})
        ASSERT_TRUE(collect(sale_of(code, {lunch}).registrar().value(), payroll));
    // This lunch of 12.00 is split: the payroll takes 5.00, which goes to the settlement, and 7.00
    // are paid in cash and stay out of it.
    auto partly = cobro_de_venta::abrir(sale_of("1005", {lunch}).registrar().value()).value();
    row_of(partly, payroll).monto = 5;
    row_of(partly, cash).monto = 7;
    ASSERT_TRUE(partly.registrar());
    const QString id =
        operaciones::registra_liquidacion(calculo_de_liquidacion(textiles, today(), today(), {lunch}).texto())
            .id("Id_Liquidacion");
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, "US000"));
    log_in("US000", "LC000");
    // The three lunches come as one row: 12.00 + 12.00 + 5.00 = 29.00, and 29.00 / 3 is rounded to
    // 9.67.
    const record settled = comercial::items_por_facturar_resumen_liquidacion().find("Id_Item", lunch);
    // 12.00, 12.00 and the 5.00 of a lunch that the payroll paid in part: an average that cents do not hold.
    ASSERT_EQ(settled.number("Cantidad"), 3);
    ASSERT_EQ(settled.number("PUnitario"), 9.67_d);
    // Builds an invoice whose only line is tied to the settlement by its origin "L" and the
    // identifier of the pending row. Quantity and price are left open so that the refusals can
    // vary them.
    const auto line_at = [&](decimal quantity, decimal price) {
        auto line = line_of(lunch, quantity, price);
        line.Origen = "L";
        line.Identificador = settled.text("Identificador");
        return invoice_of({line});
    };

    // The tables that issuing could touch, the series included: a refusal must leave all of them
    // as they were.
    const QStringList tables{"ctb_docemitidos_cab", "ctb_docemitidos_det", "ope_liquida_cab",
                             "ope_liquida_det", "ctb_series"};
    const QString before = contents_of(tables);
    const std::pair<documento_manual, const char*> refusals[] = {
        {line_at(2, 9.67_d), "La cantidad del item 00002 no coincide con la de la liquidación"},
        {line_at(3, 9.66_d), "El precio unitario del item 00002 no coincide con el de la liquidación"},
        {line_at(3, 12), "El precio unitario del item 00002 no coincide con el de la liquidación"},
    };
    for (const auto& [invoice, refusal] : refusals)
        EXPECT_EQ(contabilidad::registra_doc_emitir(invoice.texto()).mensaje(), refusal);
    EXPECT_EQ(contents_of(tables), before);

    const QString invoice = issue(line_at(3, 9.67_d));
    // Neither 29.00 nor 3 * 9.67 = 29.01: the price without tax is 8.19, times 3 is 24.57, and tax
    // of 4.42 makes 28.99.
    EXPECT_EQ(stored(invoice).Importe_Total, 28.99_d);
    // The lunch was the settlement's only item, so this one invoice covers it whole and changes
    // its state.
    EXPECT_EQ(sistema::registro_a_objeto<ope_liquida_cab>(id).Estado, liquidacion_facturada);
}

TEST_F(issuing, a_sale_is_billed_once_and_only_when_it_can_be)
{
    log_in("US001", "LC001");
    const QString drink = sell("", {soda}), annulled = sell("", {soda});
    ASSERT_TRUE(caja::anular_venta({annulled, "US002", "ERROR"}));
    const QString on_payroll = sale_of("1005", {lunch}).registrar().value();
    ASSERT_TRUE(collect(on_payroll, payroll));
    // Each row fails for its own reason. The two lunches were collected, but a settlement bills
    // them, which leaves nothing for a receipt.
    const struct {
        QString sale, series, why;
    } refusals[] = {
        {annulled, ate_receipts, "está anulada"},
        {sale_of("", {soda}).registrar().value(), ate_receipts, "no ha sido cobrada"},
        {sell("1001", {lunch}), ate_receipts, "no tiene items por facturar"},
        {on_payroll, ate_receipts, "no tiene items por facturar"},
        {drink, ate_invoices, "identidad no permitido"},
        {drink, "00002", "serie de venta activa"},
    };
    for (const auto& [sale, series, why] : refusals) {
        EXPECT_FALSE(caja::facturar_venta_caja(sale, series, "US001"));
        EXPECT_TRUE(message().contains(why)) << why;
    }

    // A rejection frees the sale.
    set_parameter("PRG20", fake_signer(rejection));
    // The call succeeds even though the answer is a rejection, since the document was issued and
    // answered. What shows the rejection is that the sale has no document afterwards.
    EXPECT_TRUE(caja::facturar_venta_caja(drink, ate_receipts, "US001"));
    EXPECT_EQ(document_of(drink), "");

    set_parameter("PRG20", stand_in_signer);
    // Starts with the sale whose receipt was rejected, so the race also proves that it can be
    // billed again.
    QStringList sales{drink};
    while (sales.size() < 4)
        sales += sell("", {coffee});
    // Calls n and n + 1 share a sale for even n, as 4 and 5 share sales[2]. One of each pair wins,
    // which makes 4 of the 8.
    EXPECT_EQ(race(8, [&](int n) { return caja::facturar_venta_caja(sales[n / 2], ate_receipts, "US001"); }),
              4);
    EXPECT_THAT(messages(), testing::Each("La venta ya tiene un documento tributario emitido"));
    // Numbers start at 1, so the count equals the highest number only if none is missing or
    // repeated.
    EXPECT_EQ(sql_text("SELECT COUNT(*) = MAX(NumComprob) AND COUNT(*) = MAX(s.Correlativo) "
                       "FROM ctb_docemitidos_cab JOIN ctb_series s USING (Id_Serie) WHERE Id_Serie = ?",
                       {ate_receipts}),
              "1");
    EXPECT_FALSE(caja::anular_venta({drink, "US002", "ERROR"}));
}

/// The numbers that a series gave, as "count|first|last", beside its stored last number.
QString numbers_of(const QString& id_serie)
{
    // The join repeats the series on each of its documents, so MIN merely picks its one last
    // number.
    return sql_text("SELECT CONCAT_WS('|', COUNT(*), MIN(NumComprob), MAX(NumComprob), MIN(s.Correlativo)) "
                    "FROM ctb_docemitidos_cab JOIN ctb_series s USING (Id_Serie) WHERE Id_Serie = ?",
                    {id_serie});
}

TEST_F(issuing, eight_stations_issue_documents_and_notes_on_one_series_with_consecutive_numbers)
{
    // 8 stations times 40 rounds make the 320 numbers expected of each series.
    constexpr int stations = 8, rounds = 40;
    const QString invoice = invoice_of().texto().text();
    for (int round = 0; round < rounds; ++round)
        ASSERT_EQ(race(stations, [&](int) { return bool(call("ctb_registra_doc_emitir", {invoice})); }),
                  stations)
            << "round " << round;
    EXPECT_EQ(numbers_of("00001"), "320|00000001|00000320|320");

    // Only an accepted document can be annulled by a note. Setting the state directly spares 320
    // runs of the signer.
    sql("UPDATE ctb_docemitidos_cab SET Estado_Snt = 'A' WHERE Id_Serie = '00001'");
    const QStringList accepted =
        sql_rows("SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Serie = '00001' ORDER BY NumComprob");
    for (int round = 0; round < rounds; ++round)
        ASSERT_EQ(race(stations,
                       [&](int n) {
                           // Gives each call an invoice of its own: station 3 in round 2 takes
                           // number 2 * 8 + 3 = 19 of the list. The stations therefore compete for
                           // the series of the notes and not for one document.
                           return bool(call("ctb_genera_nota_cred_deb",
                                            {accepted[round * stations + n], office_invoice_notes, "16001",
                                             "ERROR", "US000"}));
                       }),
                  stations)
            << "round " << round;
    EXPECT_EQ(numbers_of(office_invoice_notes), "320|00000001|00000320|320");
    expect_books_balance();
}

TEST_F(issuing, eight_registers_of_a_site_bill_their_sales_on_one_series_at_once)
{
    constexpr int stations = 8, rounds = 5, sales = 3;
    // Adds registers R0 to R7, one for each station. Their numbers go on after the registers that
    // the site already has: with two there, the first new one gets 0000000003.
    sql("INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Estado) "
        "SELECT CONCAT('R', seq), 'LC001', LPAD(? + seq + 1, 10, '0'), 1 FROM seq_0_to_7",
        {sql_text("SELECT COUNT(*) FROM cja_caja_cabecera WHERE Id_Local = 'LC001'").toInt()});
    for (int round = 0; round < rounds; ++round) {
        // The sales are made and collected before the race, so that only the billing runs at once.
        std::array<QStringList, stations> sold;
        for (int n = 0; n < stations; ++n)
            while (sold[n].size() < sales) {
                const QString sale =
                    QString("CV|LC001|R%1|XXXXXXXXXXXXXXX|001|41000001|ANA\r\nDV|00007|1|2.50|0");
                const QString id = call("cja_registrar_venta", {sale.arg(n)}).id("IdVenta");
                ASSERT_TRUE(call("cja_registrar_cobro", {"CV|" + id + "\r\nLP|001|2.50||"}));
                sold[n] += id;
            }
        // A station counts only if all its sales were billed, as all_of stops at the first
        // refusal. With 8 stations, 3 sales and 5 rounds the series gives 120 numbers.
        EXPECT_EQ(race(stations,
                       [&](int n) {
                           return std::ranges::all_of(sold[n], [&](const QString& id) {
                               return bool(call("ctb_facturar_venta", {id, ate_receipts, "US001"}));
                           });
                       }),
                  stations);
    }
    EXPECT_EQ(numbers_of(ate_receipts), "120|00000001|00000120|120");
    expect_books_balance();
}

TEST_F(issuing, an_annulment_asked_for_again_while_its_answer_is_stored_holds_nobody_up)
{
    constexpr int pairs = 4, rounds = 40;
    // The document, what annuls it, and SUNAT's acceptance of that.
    const struct {
        QString text;
        const char *ask, *answer;
    } annulments[] = {
        {invoice_of().texto().text(), "CALL ctb_genera_nota_cred_deb(?, '00003', '16001', '', 'US000')",
         "CALL ctb_grabar_respuesta(?, 'A', '0', 'Aceptada', CURDATE(), 600, CURDATE(), 601, 'h', 'qr', "
         "'<x/>')"},
        {receipt_of().texto().text(), "CALL ctb_anular_boleta_venta(?, 'US000', '3')",
         "CALL ctb_grabar_respuesta_resumen(?, 'A', 'Aceptado', '1', CURDATE(), '<x/>')"},
    };
    // A database error such as a deadlock is what this test looks for. It is caught here, inside
    // the station's own call, and reported with the statement that met it.
    const auto run = [](const char* statement, const QString& id) {
        try {
            return action_result(sql(statement, {id}));
        } catch (const odbc::error& error) {
            ADD_FAILURE() << statement << ": " << error.what();
            return action_result(record());
        }
    };
    for (const auto& [text, ask, answer] : annulments)
        for (int round = 0; round < rounds; ++round) {
            std::array<QString, pairs> documents, annulling;
            for (int n = 0; n < pairs; ++n) {
                documents[n] = call("ctb_registra_doc_emitir", {text}).id("Id_Documento");
                sql("UPDATE ctb_docemitidos_cab SET Estado_Snt = 'A' WHERE Id_Documento = ?", {documents[n]});
                // The first request creates what annuls the document: a summary, if the answer has
                // an Id_Resumen, and otherwise a note, whose id comes as Id_Documento.
                const record made = sql(ask, {documents[n]}).first();
                annulling[n] = made.text(made.has("Id_Resumen") ? "Id_Resumen" : "Id_Documento");
            }
            // One station asks for the annulment again while another stores its acceptance.
            race(2 * pairs, [&](int n) {
                return bool(n % 2 ? run(ask, documents[n / 2]) : run(answer, annulling[n / 2]));
            });
            for (int n = 0; n < pairs; ++n)
                ASSERT_EQ(stored(documents[n]).Estado_Snt, "N") << ask << ", round " << round;
        }
    expect_books_balance();
}

TEST_F(issuing, a_document_is_annulled_only_when_its_one_note_is_accepted)
{
    const QString id = issue(invoice_of());
    // The invoice has not been sent yet, and only an accepted one can be annulled.
    EXPECT_EQ(credit_note(id).mensaje(), "Este documento no se puede anular");
    ASSERT_TRUE(factelect::fe_ejecutar(id));
    // The notes of an invoice need a series that starts with F. The next two lines try a series of
    // sales instead of notes, and the annulment that is meant for receipts.
    EXPECT_TRUE(credit_note(id, office_receipt_notes).mensaje().endsWith("empiece con F"));
    EXPECT_TRUE(credit_note(id, "00001").refused());
    EXPECT_TRUE(contabilidad::anular_boleta_venta(id, "US000", "3").refused());

    const QString rejected = credit_note(id).id("Id_Documento");
    // While a note is waiting to be sent, asking again gives the same note and takes no new
    // number.
    EXPECT_EQ(credit_note(id).id("Id_Documento"), rejected);
    set_parameter("PRG20", fake_signer(rejection));
    ASSERT_TRUE(factelect::fe_nota(rejected));
    // A rejected note leaves the invoice accepted, so that another note can be made for it.
    EXPECT_EQ(stored(id).Estado_Snt, "A");

    set_parameter("PRG20", stand_in_signer);
    const QString note = credit_note(id).id("Id_Documento");
    ASSERT_TRUE(factelect::fe_nota(note));
    EXPECT_EQ(stored(id).Estado_Snt, "N");
    // The invoice is already annulled, and a note cannot itself be annulled by another note.
    EXPECT_TRUE(credit_note(id).refused());
    EXPECT_TRUE(credit_note(note).refused());
}

TEST_F(issuing, summaries_are_numbered_by_their_receipts_day_and_sent_again_while_pending)
{
    auto receipt = receipt_of();
    // An earlier day than today shows which of the two dates goes into the number of the summary.
    receipt.Fec_Emision = today().addDays(-2);
    const QString id = issue(receipt);
    ASSERT_TRUE(factelect::fe_ejecutar(id));

    // Each outcome is the summary's number within the day, its state, the answer's message and the
    // receipt's state. A pending summary is sent again as number 1, and after its rejection the
    // next one is number 2. The last answer gives no state and still counts as accepted.
    const std::pair<QString, const char*> attempts[] = {
        {R"(answer 'Estado_Snt=P\nMsg_RptaSunat=En proceso')", "1|P|En proceso|A"},
        {rejection, "1|R|RUC no válido|A"},
        {"answer 'Msg_RptaSunat=Aceptado'", "2|A|Aceptado|N"},
    };
    for (const auto& [commands, outcome] : attempts) {
        set_parameter("PRG20", fake_signer(commands));
        const QString summary = contabilidad::anular_boleta_venta(id, "US000", "3").id("Id_Resumen");
        // With a summary open for the receipt, a credit note is refused, so the receipt cannot be
        // annulled in two ways.
        EXPECT_TRUE(credit_note(id, office_receipt_notes).refused());
        ASSERT_TRUE(factelect::fe_rdiario(summary));
        // The receipt's state is passed in as a parameter, so that one comparison covers the
        // summary and the receipt.
        EXPECT_EQ(sql_text("SELECT Cod_Resumen, Estado_Snt, Cod_RptaSunat, ? FROM ctb_resumendiario_cab "
                           "WHERE Id_Resumen = ?",
                           {stored(id).Estado_Snt, summary}),
                  "RC-" + day_id(receipt.Fec_Emision) + '-' + outcome);
    }
}

} // namespace
} // namespace morvel
