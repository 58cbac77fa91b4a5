/*
 * Issues demo documents in the test database, hands them to the signing program that parameter
 * PRG20 names, and checks what comes back: the stored XML, state, answer, QR text, ticket and
 * downloads. A test issues a document, sends it with fe_ejecutar, or with fe_nota for a note and
 * fe_rdiario for a summary, and then reads the row again. The order matters, since a document must
 * be accepted before a note or a summary can annul it. The XML is examined by running xmllint,
 * which has to be installed.
 */
#include "billing/data/factelect.h"
#include "billing/data/hermpropias.h"
#include "billing/screens/reports.h"
#include "billing/tests/demo_documents.h"
#include "core/platform/programs.h"
#include "testing/test_printers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

class electronic : public database_test {
protected:
    static QString file_of(const QString& xml)
    {
        const QString path = temporary_path("xml");
        EXPECT_TRUE(write_file(path, xml.toUtf8()));
        return path;
    }

    // Returns standard output alone: if xmllint cannot start or cannot parse the text, the result
    // is empty, which at() then counts as no match.
    static QByteArray xmllint(const QStringList& arguments, const QString& xml)
    {
        QProcess process;
        process.start("xmllint", arguments + QStringList{"--nonet", file_of(xml)});
        process.waitForFinished();
        return process.readAllStandardOutput();
    }

    /// The texts at a path of local names, such as "InvoiceLine/Price/PriceAmount", joined by "|".
    static QString at(const QString& xml, QString path)
    {
        path.replace(QRegularExpression(R"((\w+))"), "*[local-name()='\\1']");
        const int count = xmllint({"--xpath", "count(/*/" + path + ')'}, xml).trimmed().toInt();
        QStringList texts;
        // XPath counts from 1, and string() gives the text of one node, so each match takes a run
        // of its own. The parentheses in the expression number the matches over the whole
        // document; without them, [n] would count anew under each parent.
        for (int n = 1; n <= count; ++n)
            texts += xmllint({"--xpath", QString("string((/*/%1)[%2])").arg(path).arg(n)}, xml).trimmed();
        return texts.join(u'|');
    }

    static QString sent(const QString& id, bool (*run)(const QString&) = factelect::fe_ejecutar)
    {
        EXPECT_TRUE(run(id));
        return stored(id).XmlFirmado;
    }

    // An invoice on credit with two discounts, one of which leaves a base of a single cent, and a
    // buyer's name full of characters that XML or the "|" records treat specially.
    static documento_manual awkward_invoice()
    {
        auto invoice =
            invoice_of({line_of(lunch, 3, 10, 1), line_of(soda, 1, 5.90_d), line_of(water, 1, 2, 1.68_d)});
        invoice.comprador.RazSocial = "PEÑA & <HIJOS> ]]> \"€\"\x01|\r\nD";
        invoice.Id_Cond_Pago = "003";
        invoice.FecVenc = today().addDays(30);
        return invoice;
    }

    // Annuls an accepted receipt by way of a summary, sends that summary and returns its signed
    // XML, which is kept in the summary's own table.
    static QString annulment_summary(const QString& id_receipt)
    {
        const QString id = contabilidad::anular_boleta_venta(id_receipt, "US000", "3").id("Id_Resumen");
        EXPECT_TRUE(factelect::fe_rdiario(id));
        return sistema::registro_a_objeto<ctb_resumendiario_cab>(id).Xmlfirmado;
    }
};

TEST_F(electronic, signed_documents_follow_the_public_schemas)
{
    // The schemas are not part of the test's own data: without a folder for them the test is
    // skipped, not failed.
    const QString schemas = qEnvironmentVariable("UBL_SCHEMAS");
    if (schemas.isEmpty())
        GTEST_SKIP() << "UBL_SCHEMAS is not set";

    const QString invoice = issue(awkward_invoice()), receipt = issue(receipt_of());
    // The entries are evaluated from top to bottom, and that order is needed: the invoice is sent
    // before its credit note is made, and the receipt before its annulment.
    const std::pair<const char*, QString> documents[] = {
        {"2.1/maindoc/UBL-Invoice-2.1.xsd", sent(issue(invoice_of()))},
        {"2.1/maindoc/UBL-Invoice-2.1.xsd", sent(invoice)},
        {"2.1/maindoc/UBL-Invoice-2.1.xsd", sent(receipt)},
        {"2.1/maindoc/UBL-CreditNote-2.1.xsd",
         sent(credit_note(invoice).id("Id_Documento"), factelect::fe_nota)},
        {"2.0/maindoc/UBLPE-SummaryDocuments-1.0.xsd", annulment_summary(receipt)},
    };
    for (const auto& [schema, xml] : documents)
        EXPECT_EQ(
            run_program("xmllint", {"--nonet", "--noout", "--schema", schemas + '/' + schema, file_of(xml)}),
            0)
            << xml;
}

TEST_F(electronic, a_discounted_credit_invoice_adds_up_and_its_note_repeats_it)
{
    const QString id = issue(awkward_invoice());
    const QString xml = sent(id);
    const QString due = fecha_a_texto_sql(today().addDays(30));
    EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    // The control character, the "|", the carriage return and the line feed each come out as one
    // blank, hence four before the D. The markup characters survive because they are escaped in
    // the XML.
    EXPECT_EQ(at(xml, "AccountingCustomerParty//RegistrationName"), "PEÑA & <HIJOS> ]]> \"€\"    D");
    EXPECT_EQ(at(xml, "Note"), "TREINTA Y CUATRO CON 71/100 SOLES");
    EXPECT_EQ(at(xml, "DueDate"), due);
    // On credit there are two groups of terms: the whole amount owed, then a single instalment of
    // the same 34.71 with its due date.
    EXPECT_EQ(at(xml, "PaymentTerms/*"), "FormaPago|Credito|34.71|FormaPago|Cuota001|34.71|" + due);
    // A discount comes off the value before tax. Lunch: 10.00 / 1.18 = 8.47, times 3 is 25.41, and
    // 1.00 / 25.41 = 0.03935. Water: 2.00 / 1.18 = 1.69, and 1.68 / 1.69 = 0.99408.
    EXPECT_EQ(at(xml, "InvoiceLine/AllowanceCharge/*"),
              "false|00|0.03935|1.00|25.41|false|00|0.99408|1.68|1.69");

    const QString note = sent(credit_note(id).id("Id_Documento"), factelect::fe_nota);
    EXPECT_EQ(at(note, "DiscrepancyResponse/*"), "F001-" + stored(id).NumComprob + "|01|ERROR & <FALLA>");
    // The note repeats the amounts of the invoice but not its terms of payment.
    EXPECT_EQ(at(note, "PaymentTerms"), "");
    for (const QString& each : {xml, note}) {
        // The document's own amount comes first, then one for each line: 24.41 + 5.00 + 0.01 =
        // 29.42.
        EXPECT_EQ(at(each, "/LineExtensionAmount"), "29.42|24.41|5.00|0.01");
        EXPECT_EQ(at(each, "/TaxableAmount"), "29.42|24.41|5.00|0.01");
        // Tax is rounded line by line and then added: 4.39 + 0.90 + 0.00 = 5.29. With the base of
        // 29.42 that makes the 34.71 to pay.
        EXPECT_EQ(at(each, "/TaxTotal/TaxAmount"), "5.29|4.39|0.90|0.00");
        EXPECT_EQ(at(each, "LegalMonetaryTotal/PayableAmount"), "34.71");
    }
}

TEST_F(electronic, a_sale_gets_a_signed_receipt_of_what_no_settlement_bills_with_its_qr_on_the_ticket)
{
    test_printers printers;
    log_in("US001", "LC001");
    const QString sale = sell("1003", {lunch, soda, coffee});
    ASSERT_TRUE(caja::facturar_venta_caja(sale, ate_receipts, "US001"));

    const auto receipt = stored(document_of(sale));
    EXPECT_EQ(receipt.Estado_Snt, "A");
    EXPECT_TRUE(receipt.Msg_RptaSunat.contains("no se envió a SUNAT"));
    // The lunch is left to the settlement, so the receipt holds the soda and the coffee: 3.50 +
    // 2.50 = 6.00, with tax of 0.53 + 0.38 = 0.91. The text ends with the hash of the signed XML,
    // so it can only be complete after signing.
    EXPECT_EQ(receipt.Cadena_Qr,
              QString("%1|03|B002|%2|0.91|6.00|%3|1|41000003|%4")
                  .arg(oSet.text("PRG07"), receipt.NumComprob, fecha_a_texto_sql(today()), receipt.CodHash));
    EXPECT_EQ(at(receipt.XmlFirmado, "PaymentTerms/PaymentMeansID"), "Contado");

    // The stored text is still the one that was signed.
    QString unsigned_xml = receipt.XmlFirmado;
    // The digest was taken before the signature was put in, so the signature has to come out
    // again. (?s) lets "." run over line breaks.
    unsigned_xml.remove(QRegularExpression("(?s)<ds:Signature.*</ds:Signature>"));
    // The digest is that of the canonical form, not of the text as stored, which is why xmllint
    // rewrites it first.
    EXPECT_EQ(
        QCryptographicHash::hash(xmllint({"--c14n"}, unsigned_xml), QCryptographicHash::Sha256).toBase64(),
        receipt.CodHash.toUtf8());

    ASSERT_TRUE(compelect_tiket(sale));
    const print_job ticket = printers.document();
    EXPECT_EQ(ticket.qr(), receipt.Cadena_Qr);
    EXPECT_TRUE(ticket.text().contains("1 GASEOSA 500 ML 3.50 3.50")) << ticket.text();
    EXPECT_FALSE(ticket.text().contains("ALMUERZO"));
}

TEST_F(electronic, a_run_that_fails_says_why_stores_nothing_and_can_be_repeated)
{
    const QString id = issue(invoice_of());
    // Each row is what the signer does and how the resulting message starts; a null script stands
    // for a program that does not exist. A good answer followed by exit code 3 is still a failure,
    // and so is a key in lower case, because the keys are matched by case.
    const std::pair<const char*, const char*> failures[] = {
        {"answer 'Estado_Snt=A'; exit 3", "El proceso terminó con error. Código: 3"},
        // The result of the run before is not taken for this one's.
        {"true", "No se encontró el archivo resultado:\n"},
        {R"(answer ' \r\n')", "El archivo resultado contiene información inválida."},
        {R"(answer 'estado_snt=A\nCod_RptaSunat=0')", "El archivo resultado contiene información inválida."},
        {nullptr, "No existe el ejecutable:\n/no/existe"},
    };
    for (const auto& [commands, why] : failures) {
        set_parameter("PRG20", commands ? fake_signer(commands) : "/no/existe");
        EXPECT_FALSE(factelect::fe_ejecutar(id));
        EXPECT_TRUE(message().startsWith(why)) << why;
    }
    set_parameter("PRG20", stand_in_signer);
    {
        // Here the signer does its work and the database refuses the answer. The writes fail only
        // until the end of this block.
        const failing_writes failing("ctb_docemitidos_cab", "UPDATE");
        EXPECT_FALSE(factelect::fe_ejecutar(id));
        EXPECT_TRUE(message().contains("fallo simulado"));
    }
    // One comparison covers three columns: the state is still "P", and the answer code and the XML
    // are still empty, so the document can be sent again.
    EXPECT_EQ(stored(id).Estado_Snt + stored(id).Cod_RptaSunat + stored(id).XmlFirmado, "P");

    // Two stations send the same document at once and just one succeeds. The loser's message is
    // dropped on the next line so that the list below holds only the two later refusals.
    EXPECT_EQ(race(2, [&](int) { return factelect::fe_ejecutar(id); }), 1);
    messages();
    EXPECT_FALSE(factelect::fe_ejecutar(id));
    EXPECT_FALSE(factelect::fe_ejecutar("NADA"));
    EXPECT_THAT(messages(),
                ElementsAre("Este documento ya ha sido enviado", "No existe el documento registrado"));
}

TEST_F(electronic, the_result_file_is_stored_as_given)
{
    const QString id = issue(invoice_of());
    // Mixes the three kinds of line end, blanks around a key and its value, a line without "=" and
    // a value that holds one. The octal 361 is "ñ" in Windows-1252.
    set_parameter("PRG20", fake_signer(R"(answer ' Estado_Snt = A\r\nCod_RptaSunat=0\rsin igual\n)"
                                       R"(Msg_RptaSunat=a=\361\nFec_Envio=2026-03-05\nHor_Envio=935')"));
    ASSERT_TRUE(factelect::fe_ejecutar(id));
    // Only the first "=" splits a line, so the message is "a=ñ". The time 935 is 9:35, stored as 9
    // * 60 + 35 = 575 minutes. The answer date was not given and stays empty, while the missing
    // hash is stored as "X" and also closes the QR text.
    EXPECT_EQ(sql_text("SELECT Estado_Snt, Msg_RptaSunat, Fec_Envio, Hor_Envio, Fec_RptaSunat, CodHash, "
                       "RIGHT(Cadena_Qr, 2) FROM ctb_docemitidos_cab WHERE Id_Documento = ?",
                       {id}),
              "A|a=ñ|05/03/2026|575||X||X");
}

TEST_F(electronic, an_answer_with_letters_the_database_lacks_is_stored_once_and_keeps_the_signature_valid)
{
    // The signer's file holds them in a text, an attribute, a CDATA section and a comment of what it signs.
    const QString signed_part =
        R"(<cbc:Note languageLocaleID="李✓">李 😀 ✓<![CDATA[李 <b>]]></cbc:Note><!--李 ✓-->)";
    // Text and attributes can hold character references. A CDATA section cannot, so its letter is
    // moved out in front of it. A comment cannot either and gets "_", which does no harm because
    // the signature does not cover comments.
    const QString stored_part = "<cbc:Note languageLocaleID=\"&#x674E;&#x2713;\">&#x674E; &#x1F600; "
                                "&#x2713;&#x674E;<![CDATA[ <b>]]></cbc:Note><!--_ _-->";
    const QString stand_in = QCoreApplication::applicationDirPath() + "/morvel-firma-demo";
    const QString folder = program_path("FactElect/Xml_Generado/");
    set_parameter("PRG20",
                  fake_signer("sed -i 's#</ext:UBLExtensions>#&" + signed_part + "#' \"$xml\"\n" + stand_in +
                              " --mensaje 'Aceptado ✓ por 李 😀' \"$xml\" || exit\n"
                              "cp \"$xml\" \"${xml%/*}/firmado.xml\"\n"
                              "echo >> \"${xml%/*}/firmas\"\n"));
    // Reads the copy left by the latest run, so it has to be called before the next document is
    // sent.
    const auto signed_file = [&] {
        return QString::fromUtf8(read_file(folder + "firmado.xml").value_or(""));
    };
    const auto verifies = [&](const QString& xml) {
        return run_program(stand_in_signer, {"--verificar", file_of(xml)});
    };

    const QString receipt = issue(receipt_of());
    ASSERT_TRUE(factelect::fe_ejecutar(receipt));
    // The answer's message is plain text, where a reference would mean nothing, so each letter
    // becomes one "?", the emoji included.
    EXPECT_EQ(stored(receipt).Estado_Snt + '|' + stored(receipt).Msg_RptaSunat, "A|Aceptado ? por ? ?");
    const QString receipt_file = signed_file();
    const QString summary = contabilidad::anular_boleta_venta(receipt, "US000", "3").id("Id_Resumen");
    ASSERT_TRUE(factelect::fe_rdiario(summary));
    const QString summary_file = signed_file();

    // Each was answered once, for good: it is not sent again.
    messages();
    EXPECT_FALSE(factelect::fe_ejecutar(receipt));
    EXPECT_FALSE(factelect::fe_rdiario(summary));
    EXPECT_THAT(messages(),
                ElementsAre("Este documento ya ha sido enviado", "Este documento ya ha sido enviado"));
    // One line for the receipt and one for the summary: the two refused calls did not start the
    // signer.
    EXPECT_EQ(read_file(folder + "firmas"), "\n\n");
    const auto annulled = stored(receipt);
    const auto annulment = sistema::registro_a_objeto<ctb_resumendiario_cab>(summary);
    EXPECT_EQ(annulled.Estado_Snt + '|' + annulled.Cod_RptaSunat, "N|0");
    // The summary's table keeps the message of the answer in Cod_RptaSunat, where a document's row
    // has the code.
    EXPECT_EQ(annulment.Estado_Snt + '|' + annulment.Cod_RptaSunat, "A|Aceptado ? por ? ?");

    for (const auto& [xml, file] :
         {std::pair(annulled.XmlFirmado, receipt_file), std::pair(annulment.Xmlfirmado, summary_file)}) {
        // Without this check the replacement below could find nothing to replace and still compare
        // equal.
        ASSERT_TRUE(file.contains(signed_part)) << file;
        EXPECT_EQ(xml, QString(file).replace(signed_part, stored_part));
        EXPECT_EQ(verifies(file), 0);
        EXPECT_EQ(verifies(xml), 0);
        // Stored with a "?" for each, as the database would have, it no longer holds.
        EXPECT_NE(verifies(from_windows_1252(to_windows_1252(file))), 0);
    }
}

TEST_F(electronic, downloads_are_whole_and_stay_in_their_folders)
{
    const QString id = issue(invoice_of());
    hermpropias::descargar_xml_firmado(id, "D");
    EXPECT_EQ(message(), "El documento aún no tiene XML firmado");

    // 70,000 letters of two bytes each give 140,001 bytes with the line feed, so a download cut
    // short at some buffer or column size would show.
    const QString xml = QString("ñ").repeated(70'000) + '\n';
    sql("UPDATE ctb_docemitidos_cab SET XmlFirmado = ?, Serie = '/../' WHERE Id_Documento = ?", {xml, id});
    hermpropias::descargar_xml_firmado(id, "A");
    // The slashes of the series turn into "_", so the name cannot lead out of TmpFiles. Dots
    // within the name are kept.
    const QString path = program_path("TmpFiles/FACTURA-_.._-" + stored(id).NumComprob + ".xml");
    EXPECT_THAT(opened_files(), ElementsAre(path));
    // The file starts with a UTF-8 byte order mark, which the stored text does not have.
    EXPECT_EQ(read_file(path), "\xEF\xBB\xBF" + xml.toUtf8());

    // A dot at the start of the name is replaced as well: "../x" becomes "_._x".
    EXPECT_EQ(hermpropias::crear_qr("\"; a|b", "../x"), program_path("Graficos/qrs/_._x.png"));
    EXPECT_FALSE(hermpropias::crear_qr("", "vacio"));
    // Lower-case letters need the byte mode of a QR code, which holds at most 2953 of them.
    EXPECT_FALSE(hermpropias::crear_qr(QString(4000, u'x'), "largo"));
    EXPECT_THAT(messages(), ElementsAre("Texto Vacio", "Error al generar QR"));
}

} // namespace
} // namespace morvel
