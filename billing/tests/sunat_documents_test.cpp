/*
 * Issues invoices, receipts, a credit note, annulment summaries and till sales, has each one
 * written as signed XML, and checks the files with xmllint against a table of XPath expressions
 * that must select nothing. The helpers run a sending function and return the file's path together
 * with the schema it has to meet; the main test then compares chosen texts and runs the whole
 * table over every file. Schemas are validated only when UBL_SCHEMAS names their folder. A
 * separate test drives the add-item dialog up to the discount at which a line has nothing left to
 * tax.
 */
#include "billing/data/factelect.h"
#include "billing/screens/frm_add_item_comprobante.h"
#include "billing/tests/demo_documents.h"
#include "core/platform/programs.h"
#include "logistics/data/logistica.h"
#include "testing/screen_test.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

// Each kind of document that the screens let SUNAT receive, signed, against the public schemas and against
// the relations among its amounts that SUNAT's validation checks.
namespace morvel {
namespace {

using namespace demo;

/// Whether two amounts differ by more than the tolerance, or either is missing.
QString apart(const QString& a, const QString& b, const QString& tolerance = "0.001")
{
    // In XPath a missing element becomes NaN in arithmetic, and comparing with NaN is false. That
    // is why the bounds are tested inside not(): with a plain "greater than", a missing amount
    // would pass. The inner brackets keep an operand such as a sum or a division whole.
    return QString("not((%1) - (%2) <= %3 and (%2) - (%1) <= %3)").arg(a, b, tolerance);
}

// These strings are fragments that the table below joins during static initialization, so they
// must stay defined above it. This one matches both kinds of line, which lets one relation serve
// invoices and credit notes.
const QString lines = "*[local-name() = 'InvoiceLine' or local-name() = 'CreditNoteLine']";
const QString quantity = "(cbc:InvoicedQuantity | cbc:CreditedQuantity)";
// Both are relative paths: inside a line they give the line's amounts, from the root the
// document's taxes, and after the totals prefix the header's value.
const QString value = "cbc:LineExtensionAmount", taxes = "cac:TaxTotal/cbc:TaxAmount";
// Picks the subtotal by its scheme, so that a subtotal of another tax is not taken for IGV.
const QString igv = "cac:TaxTotal/cac:TaxSubtotal[cac:TaxCategory/cac:TaxScheme/cbc:ID = '1000']";
const QString totals = "cac:LegalMonetaryTotal/";
// The issuer's number may stand in either place, and the union takes whichever is there. It starts
// at the root, so it means the same inside any predicate.
const QString issuer = "(/*/cac:AccountingSupplierParty/cac:Party/cac:PartyIdentification/cbc:ID"
                       " | /*/cac:AccountingSupplierParty/cbc:CustomerAssignedAccountID)";

/// What breaks each relation, from the root; SUNAT's code for it where it has one.
const struct {
    const char* relation;
    QString breaking;
} relations[] = {
    {"3270: a line's price with taxes is what it charges a unit",
     lines + '[' +
         apart("cac:PricingReference/cac:AlternativeConditionPrice/cbc:PriceAmount",
               '(' + value + " + " + taxes + ") div " + quantity, "1") +
         ']'},
    {"3271: an invoice line's value is its unit value times its quantity, less its discounts",
     "cac:InvoiceLine[" +
         apart(value,
               "cac:Price/cbc:PriceAmount * cbc:InvoicedQuantity"
               " - sum(cac:AllowanceCharge[cbc:ChargeIndicator = 'false']/cbc:Amount)",
               "1") +
         ']'},
    {"3271: a credit note line's value is its unit value times its quantity, whatever its allowances",
     "cac:CreditNoteLine[" + apart(value, "cac:Price/cbc:PriceAmount * cbc:CreditedQuantity", "1") + ']'},
    {"3105: every line has an IGV base above 0", lines + "[not(" + igv + "[cbc:TaxableAmount > 0])]"},
    {"a line's IGV is on its value", lines + '[' + apart(igv + "/cbc:TaxableAmount", value) + " or " +
                                         apart(igv + "/cbc:TaxAmount", taxes) + ']'},
    {"2638: the header has the IGV subtotal when a line has an IGV base",
     "self::*[" + lines + '/' + igv + "/cbc:TaxableAmount > 0 and not(" + igv + ")]"},
    {"the header's IGV base is the lines'",
     "self::*[" + igv + " and " +
         apart(igv + "/cbc:TaxableAmount", "sum(" + lines + '/' + igv + "/cbc:TaxableAmount)") + ']'},
    {"the header's taxes are the lines'",
     "self::*[" + lines + " and " + apart(taxes, "sum(" + lines + '/' + taxes + ')') + ']'},
    {"the header's value is the lines'",
     "self::*[" + lines + " and " + apart(totals + value, "sum(" + lines + '/' + value + ')') + ']'},
    {"the payable is the value plus the taxes",
     "self::*[" + lines + " and (" + apart(totals + "cbc:PayableAmount", totals + value + " + " + taxes) +
         " or " + apart(totals + "cbc:TaxInclusiveAmount", totals + "cbc:PayableAmount") + ")]"},
    {"every instalment is the payable",
     "cac:PaymentTerms/cbc:Amount[" + apart(".", "/*/" + totals + "cbc:PayableAmount") + ']'},
    {"2076 to 2083: the issuer signs, and says where the signature is",
     "self::*[not(cac:Signature[cbc:ID != '' and cac:SignatoryParty/cac:PartyIdentification/cbc:ID = " +
         issuer +
         " and cac:SignatoryParty/cac:PartyName/cbc:Name != ''"
         " and cac:DigitalSignatureAttachment/cac:ExternalReference/cbc:URI = concat('#', //ds:Signature/@Id)"
         "])]"},
    {"4027: a summary line's total is its value plus its taxes",
     "sac:SummaryDocumentsLine[" +
         apart("sac:TotalAmount", "sum(sac:BillingPayment/cbc:PaidAmount) + " + taxes) + ']'},
    {"a summary line's value is a taxed one",
     "sac:SummaryDocumentsLine[not(sac:BillingPayment/cbc:InstructionID = '01')]"},
    {"a summary line with a taxed value has its IGV subtotal",
     "sac:SummaryDocumentsLine[sac:BillingPayment/cbc:PaidAmount > 0 and not(" + igv + ")]"},
};

class sunat_documents : public screen_test {
protected:
    struct document {
        QString file;
        // Relative to the folder in UBL_SCHEMAS, which is put in front of it at validation.
        const char* schema;
    };

    /// Sends it with the stand-in signer and gives its signed file.
    static document sent(const QString& id, bool (*run)(const QString&) = factelect::fe_ejecutar)
    {
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void. After a failure the path is still returned, and the test stops later if no
        // file is there.
        EXPECT_TRUE(run(id));
        return {file_of(id), run == factelect::fe_nota ? "2.1/maindoc/UBL-CreditNote-2.1.xsd"
                                                       : "2.1/maindoc/UBL-Invoice-2.1.xsd"};
    }

    /// Named as SUNAT asks.
    static QString file_of(const QString& id_documento)
    {
        return file_named(sql_text("SELECT CONCAT_WS('-', ?, t.Cod_Sunat, c.Serie, c.NumComprob) "
                                   "FROM ctb_docemitidos_cab c JOIN ctb_doctributario t USING (Id_DocTrib) "
                                   "WHERE c.Id_Documento = ?",
                                   {oSet.text("PRG07"), id_documento}));
    }

    // Annuls a receipt, then sends the daily summary that this creates. The file is named after
    // the summary's own day and sequence number, not after the receipt.
    static document annulled(const QString& id_receipt)
    {
        const QString id = contabilidad::anular_boleta_venta(id_receipt, "US000", "3").id("Id_Resumen");
        EXPECT_TRUE(factelect::fe_rdiario(id));
        return {file_named(sql_text("SELECT CONCAT_WS('-', ?, 'RC', Id_Dia, Correlativo) "
                                    "FROM ctb_resumendiario_cab WHERE Id_Resumen = ?",
                                    {oSet.text("PRG07"), id})),
                "2.0/maindoc/UBLPE-SummaryDocuments-1.0.xsd"};
    }

    static QString file_named(const QString& name)
    {
        return program_path("FactElect/Xml_Generado/" + name + ".xml");
    }

    /// An XPath 1.0 expression over the file, in which "cbc:Name" stands for any element of that local name.
    static QString xpath(const QString& file, QString expression)
    {
        static const QRegularExpression prefixed(R"(\b(?:cac|cbc|sac|ds):(\w+))");
        // The --xpath option of xmllint offers no way to declare prefixes, so cbc:ID becomes
        // *[local-name()='ID']. Names that differ only in namespace are no longer told apart; in
        // //ds:Signature/@Id it is the attribute that narrows the match.
        expression.replace(prefixed, "*[local-name()='\\1']");
        QProcess xmllint;
        xmllint.start("xmllint", {"--nonet", "--xpath", expression, file});
        xmllint.waitForFinished();
        // xmllint also reports an empty node set as an error, so callers wrap their paths in
        // count() or string(), which give a result even when nothing matches.
        EXPECT_EQ(xmllint.readAllStandardError(), "") << expression.toStdString();
        return QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed();
    }

    /// The texts of the elements at that path from the root, joined by "|".
    static QString texts(const QString& file, const QString& path)
    {
        QStringList found;
        // The brackets make [n] number the whole node set, from 1. Without them it would count
        // within each parent, and the only price of every line would be number 1. No match gives
        // an empty string.
        for (int n = 1, count = xpath(file, "count(/*/" + path + ')').toInt(); n <= count; ++n)
            found += xpath(file, QString("string((/*/%1)[%2])").arg(path).arg(n));
        return found.join(u'|');
    }

    static QList<linea_de_comprobante> ninety_nine_lines()
    {
        auto dish = sistema::registro_a_objeto<log_items>(lunch);
        QList<linea_de_comprobante> lines{line_of(lunch, 1, 12)};
        // One line is there already, so n runs from 1 to 98 and the ids from 00101 to 00198. For n
        // = 4 the line has 2.5 units at 1.98 with 0.04 off.
        for (int n = 1; lines.size() < 99; ++n) {
            dish.Id_Item = zero_padded(QString::number(100 + n), 5);
            dish.Desc_Larga = "PLATO " + QString::number(n);
            EXPECT_TRUE(logistica::item_insertar(dish));
            // Halves of a unit, odd prices and a few discounts, for the roundings to differ.
            lines += line_of(dish.Id_Item, decimal(n % 9 + 1) / 2, decimal(50 + 37 * n) / 100,
                             n % 4 == 0 ? decimal(n) / 100 : decimal());
        }
        return lines;
    }
};

TEST_F(sunat_documents, every_kind_passes_the_schemas_and_the_amounts_agree_line_by_line)
{
    const QString schemas = qEnvironmentVariable("UBL_SCHEMAS");
    auto on_credit = invoice_of(
        {line_of(lunch, 10, 12, 12), line_of(soda, 1, 3.50_d, 1.50_d), line_of(coffee, 2, 2.50_d)});
    on_credit.Id_Cond_Pago = "003";
    on_credit.FecVenc = today().addDays(30);
    auto odd_buyer = invoice_of();
    // Holds what could break the XML: "]]>" ends a CDATA section, "<" and "&" start markup. These
    // must come back unchanged, while the bar is expected as a space.
    odd_buyer.comprador.RazSocial = R"(A|B ]]> <& "')";
    const QString credited = issue(on_credit),
                  discounted_receipt = issue(receipt_of({line_of(lunch, 3, 10, 1)})),
                  cent_receipt = issue(receipt_of({line_of(soda, 1, 0.02_d)}));
    const QString largest = issue(invoice_of({line_of(lunch, 100, 99999.99_d), line_of(soda, 1, 1.49_d)}));
    // The unit value is cut to cents before multiplying: 99999.99 without 18% is 84745.75, a
    // hundred make 8,474,575.00, and with 1,525,423.50 of tax 9,999,998.50. The soda's 1.49 brings
    // it to this total.
    EXPECT_EQ(stored(largest).Importe_Total, 9999999.99_d);

    // Declarators are initialized from left to right, so the invoice is sent before its credit
    // note and each receipt before its annulment.
    const document cash = sent(issue(invoice_of())), credit = sent(credited),
                   note = sent(credit_note(credited).id("Id_Documento"), factelect::fe_nota),
                   receipt = sent(discounted_receipt), cent_one = sent(cent_receipt),
                   cent = sent(issue(invoice_of({line_of(soda, 1, 0.02_d)}))),
                   long_one = sent(issue(invoice_of(ninety_nine_lines()))), large = sent(largest),
                   odd = sent(issue(odd_buyer)), summary = annulled(discounted_receipt),
                   cent_summary = annulled(cent_receipt);
    // From here the receipts come from till sales through facturar_venta_caja, and must keep the
    // same relations as those issued directly.
    log_in("US001", "LC001");
    const QString sale = sell("1003", {lunch, soda, coffee});
    ASSERT_TRUE(caja::facturar_venta_caja(sale, ate_receipts, "US001"));
    const document sold = {file_of(document_of(sale)), "2.1/maindoc/UBL-Invoice-2.1.xsd"};
    // Its unit value cut to cents, 2.12, would miss the value of 1,000 coffees, 2,118.64, by 1.36.
    venta_en_curso coffees(open_register);
    coffees.comensal = comensal_en_caja::no_registrado();
    ASSERT_TRUE(coffees.agregar(itmvta(coffee), 1000, [](auto) { return QStringList(); }));
    const QString many = coffees.registrar().value();
    ASSERT_TRUE(collect(many));
    ASSERT_TRUE(caja::facturar_venta_caja(many, ate_receipts, "US001"));
    const document sold_many = {file_of(document_of(many)), "2.1/maindoc/UBL-Invoice-2.1.xsd"};

    EXPECT_EQ(texts(cash.file, "cac:PaymentTerms/cbc:PaymentMeansID"), "Contado");
    EXPECT_EQ(texts(credit.file, "cac:PaymentTerms/cbc:PaymentMeansID"), "Credito|Cuota001");
    EXPECT_EQ(texts(credit.file, "cac:InvoiceLine/cac:PricingReference//cbc:PriceAmount"), "10.59|1.73|2.50");
    EXPECT_EQ(texts(credit.file, "cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount"), "12.00|1.50");
    // The note has no allowances, so its unit value already has the discount taken off: ten
    // lunches at 8.97 make 89.70, which is 101.70 less 12.00.
    EXPECT_EQ(texts(note.file, "cac:CreditNoteLine/cac:Price/cbc:PriceAmount"), "8.97|1.47|2.12");
    EXPECT_EQ(texts(note.file, "cac:CreditNoteLine/cac:AllowanceCharge"), "");
    // The filter *[not(*)] keeps childless elements, here the base and the tax. The tax on 0.02
    // rounds to 0.00 while the base stays above 0.
    EXPECT_EQ(texts(cent.file, "cac:TaxTotal/cac:TaxSubtotal/*[not(*)]"), "0.02|0.00");
    EXPECT_EQ(texts(long_one.file, "cbc:LineCountNumeric"), "99");
    EXPECT_EQ(texts(large.file, "cac:LegalMonetaryTotal/cbc:PayableAmount"), "9999999.99");
    EXPECT_EQ(texts(odd.file, "cac:AccountingCustomerParty//cbc:RegistrationName"), R"(A B ]]> <& "')");
    // A price of 10 has a unit value of 8.47; three make 25.41, less the discount of 1 gives
    // 24.41, and 18% of that is 4.39.
    EXPECT_EQ(texts(summary.file, "sac:SummaryDocumentsLine/sac:BillingPayment/*"), "24.41|01");
    EXPECT_EQ(texts(summary.file, "sac:SummaryDocumentsLine/cac:TaxTotal/cac:TaxSubtotal/*[not(*)]"), "4.39");
    EXPECT_EQ(texts(cent_summary.file, "sac:SummaryDocumentsLine/cac:TaxTotal/cac:TaxSubtotal/*[not(*)]"),
              "0.02|0.00");
    EXPECT_EQ(texts(sold_many.file, "cac:InvoiceLine/cac:Price/cbc:PriceAmount"), "2.11864");
    EXPECT_EQ(texts(sold.file, "cac:Signature//*[not(*)]"),
              "IDSignQW|" + oSet.text("PRG07") + '|' + oSet.text("PRG08") + "|#IDSignQW");

    const QString keep = qEnvironmentVariable("MORVEL_DOCUMENTS");
    for (const auto& [file, schema] : {cash, credit, note, receipt, cent_one, cent, long_one, large, odd,
                                       summary, cent_summary, sold, sold_many}) {
        const QString name = QFileInfo(file).fileName();
        ASSERT_TRUE(QFile::exists(file)) << name;
        if (!schemas.isEmpty()) {
            EXPECT_EQ(
                run_program("xmllint", {"--nonet", "--noout", "--schema", schemas + '/' + schema, file}), 0)
                << name;
        }
        // Compared as text, so empty output from a failed xmllint does not pass for 0.
        for (const auto& [relation, breaking] : relations)
            EXPECT_EQ(xpath(file, "count(/*/" + breaking + ')'), "0") << name << ": " << relation;
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(keep + '/' + name);
            EXPECT_TRUE(QFile::copy(file, keep + '/' + name));
        }
    }
    // Comes last because GTEST_SKIP returns from the test; failures recorded before it still
    // count.
    if (schemas.isEmpty())
        GTEST_SKIP() << "UBL_SCHEMAS is not set: the amounts were checked, the schemas were not";
}

TEST_F(sunat_documents, the_line_dialog_refuses_a_discount_that_leaves_no_taxable_base)
{
    std::optional<linea_de_comprobante> added;
    user.start([&] { added = show_modal<frm_add_item_comprobante>(QString("X")); });
    user.choose("Origen de Item:", "Manual");
    user.enter("Id. Item:", "2");
    user.choose("Lista de Precios:", "ATE");
    user.enter("Cantidad", "10");
    EXPECT_EQ(user.shown("Valor Venta"), "101.70");
    // A discount equal to the value and one above it both show a base of 0.00, never a negative
    // one. The dialog stays open after each refusal, so the loop can go on typing.
    for (const char* discount : {"101.70", "150"}) {
        user.enter("Descuento", discount);
        EXPECT_EQ(user.shown("Base I.G.V."), "0.00");
        EXPECT_EQ(
            press_and_read("Agregar"),
            "El descuento deja el item sin base imponible: ingrese un descuento menor que el Valor Venta");
    }
    // One cent less than the value leaves a base of 0.01, the smallest that is accepted.
    user.enter("Descuento", "101.69");
    user.press("Agregar");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Base_IGV, 0.01_d);
}

} // namespace
} // namespace morvel
