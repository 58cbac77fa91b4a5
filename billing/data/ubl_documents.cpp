/*
 * Builds the XML text of invoices, credit notes and daily summaries from a header record and its
 * lines. The first two share the blocks of sales_document, which holds the header and the lines
 * and writes each block when called; the summary uses a plain ubl_writer. Elements come out in the
 * order of the calls, and the UBL schemas fix that order, so moving a call changes whether the
 * document validates. Amounts come from the stored columns, apart from the net values and prices
 * that a line discount alters. The issuer's data and the IGV rate come from parameters, read while
 * writing.
 */
#include "billing/data/ubl_documents.h"

#include "billing/data/ubl_writer.h"
#include "core/system/sistema.h"

namespace morvel {
namespace {

using attributes = ubl_writer::attributes;

const QString unece = "United Nations Economic Commission for Europe";
const attributes category_scheme{{"schemeID", "UN/ECE 5305"}, {"schemeAgencyID", "6"}};

// A tax as the XML names it. The reason counts only beside a category, and only in the document's
// subtotals: a line gives its own reason code instead.
struct tax {
    const char *id, *name, *type;
    /// Null for the taxes that have no category.
    const char *category = nullptr, *reason = nullptr;
};

constexpr tax igv{"1000", "IGV", "VAT", "S", "10"};

/// The subtotals of a document, with the header's columns of their base, of their amount, and of the figure
/// that must be above 0 for the subtotal to be written.
constexpr struct {
    tax kind;
    // A null base leaves out the taxable amount, and a null amount writes a tax of 0. An
    // exonerated total of 50.00 thus gives a base of 50.00 and a tax of 0.00, while ICBPER gives a
    // tax with no base.
    const char *base, *amount, *present_when;
} subtotals[] = {
    // SUNAT wants the IGV subtotal wherever a line has a taxed base, even when its tax rounds to 0.00.
    {igv, "Total_Gravado", "Total_IGV", "Total_Gravado"},
    {{"2000", "ISC", "EXC"}, "Total_Gravado", "Total_ISC", "Total_ISC"},
    {{"7152", "ICBPER", "OTH"}, nullptr, "Total_ICBPER", "Total_ICBPER"},
    {{"9997", "EXO", "VAT", "E", "20"}, "Total_Exonerado", nullptr, "Total_Exonerado"},
    {{"9998", "INA", "FRE", "O", "30"}, "Total_Inafecto", nullptr, "Total_Inafecto"},
    {{"9996", "GRA", "FRE", "Z", "21"}, "Total_Gratuito", nullptr, "Total_Gratuito"},
};

/// The signature's id, which the signer gives its own signature too, and where the document points at it.
const QString signature_id = "IDSignQW", signature_uri = "#IDSignQW";

attributes identity_scheme(const QString& type)
{
    return {{"schemeID", type},
            {"schemeName", "Documento de Identidad"},
            {"schemeAgencyName", "PE:SUNAT"},
            {"schemeURI", "urn:pe:gob:sunat:cpe:see:gem:catalogos:catalogo06"}};
}

// The rate is the parameter's value at the time of writing, not one kept with the document. A rate
// of 18 is written as 18.00.
void write_igv_rate(ubl_writer& xml) { xml.element("cbc:Percent", oSet.number("CTB01").text(2)); }

/// Who signs: the issuer, and where the signature is.
void write_signature(ubl_writer& xml)
{
    xml.group("cac:Signature", [&] {
        xml.element("cbc:ID", signature_id);
        xml.group("cac:SignatoryParty", [&] {
            xml.element("cac:PartyIdentification/cbc:ID", oSet.text("PRG07"));
            xml.words("cac:PartyName/cbc:Name", oSet.text("PRG08"));
        });
        // This is the id above with "#" before it, so the two constants have to change together.
        xml.element("cac:DigitalSignatureAttachment/cac:ExternalReference/cbc:URI", signature_uri);
    });
}

void write_tax_scheme(ubl_writer& xml, const tax& kind)
{
    xml.group("cac:TaxScheme", [&] {
        xml.element("cbc:ID", kind.id);
        xml.element("cbc:Name", kind.name);
        xml.element("cbc:TaxTypeCode", kind.type);
    });
}

/// The part of a line's discount that applies: no discount takes a line below zero.
decimal discount_of(const record& line)
{
    // With a value of 100.00, a discount of 20.00 applies whole and leaves 80.00; one of 120.00
    // counts as 100.00 and leaves 0.00. The line's amounts, its price and the document's total all
    // go through this function, which keeps them in agreement.
    return std::min(line.number("Descuento"), line.number("Valor_Venta"));
}

decimal net_value_of(const record& line) { return line.number("Valor_Venta") - discount_of(line); }

/// The blocks that an invoice and a credit note share.
class sales_document : public ubl_writer {
public:
    // The root also names the schema: "Invoice" gives a namespace that ends in "Invoice-2". The
    // header and the lines are kept as references, so both must outlive this object.
    sales_document(const QString& root, const QStringList& prefixes, const record& header,
                   const result_set& lines)
        : ubl_writer(root, "urn:oasis:names:specification:ubl:schema:xsd:" + root + "-2", prefixes,
                     oSet.text("PRG11")),
          header_(header), lines_(lines)
    {
        element("cbc:UBLVersionID", "2.1");
        element("cbc:CustomizationID", "2.0", {{"schemeAgencyName", "PE:SUNAT"}});
    }

    void identification()
    {
        element("cbc:ID", document_code(header_));
        element("cbc:IssueDate", header_.date("Fec_Emision"));
        // The stored time is in whole minutes, so the seconds are written as 00.
        element("cbc:IssueTime", QString(numeros_a_hora(header_.integer("Hor_Emision")) + ":00"));
    }

    // Kept apart from identification() because an invoice puts its due date, type code and note
    // between the two. A credit note calls one right after the other.
    void currency_and_count()
    {
        element("cbc:DocumentCurrencyCode", oSet.text("PRG11"),
                {{"listID", "ISO 4217 Alpha"}, {"listName", "Currency"}, {"listAgencyName", unece}});
        element("cbc:LineCountNumeric", lines_.size());
    }

    /// With the signature, which both schemas put right before the issuer.
    void issuer(const QString& ubigeo)
    {
        write_signature(*this);
        group("cac:AccountingSupplierParty/cac:Party", [&] {
            element("cac:PartyIdentification/cbc:ID", oSet.text("PRG07"), identity_scheme("6"));
            words("cac:PartyName/cbc:Name", oSet.text("PRG08"));
            group("cac:PartyLegalEntity", [&] {
                words("cbc:RegistrationName", oSet.text("PRG08"));
                group("cac:RegistrationAddress", [&] { issuer_address(ubigeo.split(u'|')); });
            });
        });
    }

    // Takes the identity type as the XML wants it, without a leading zero; the callers convert the
    // stored code, each in its own way.
    void buyer(const QString& identity_type)
    {
        group("cac:AccountingCustomerParty/cac:Party", [&] {
            element("cac:PartyIdentification/cbc:ID", header_["NumDocumento"],
                    identity_scheme(identity_type));
            group("cac:PartyLegalEntity", [&] {
                words("cbc:RegistrationName", header_.text("Razon_Social"));
                words("cac:RegistrationAddress/cac:AddressLine/cbc:Line", header_.text("DirCliente"));
            });
        });
    }

    // The attributes go on the category id of each subtotal: none for an invoice, category_scheme
    // for a credit note. Lines use category_scheme in both.
    void tax_total(const attributes& category_attributes)
    {
        group("cac:TaxTotal", [&] {
            // Adds the same three columns that the subtotals name as their amount, so an IGV of
            // 18.00 and an ICBPER of 0.50 give 18.50. A new subtotal with an amount column has to
            // be added here too, or the total will no longer match its parts.
            amount("cbc:TaxAmount", header_.number("Total_IGV") + header_.number("Total_ISC") +
                                        header_.number("Total_ICBPER"));
            for (const auto& each : subtotals) {
                if (header_.number(each.present_when) <= 0)
                    continue;
                group("cac:TaxSubtotal", [&] {
                    if (each.base)
                        amount("cbc:TaxableAmount", header_.number(each.base));
                    amount("cbc:TaxAmount", each.amount ? header_.number(each.amount) : 0);
                    tax_category(each.kind, each.kind.reason, category_attributes);
                });
            }
        });
    }

    void monetary_total()
    {
        // The header's value is taken as the sum before line discounts. For 200.00, with a
        // discount of 20.00 on one line, this gives 180.00, which is what the lines' own extension
        // amounts add up to.
        decimal net_value = header_.number("Valor_Venta");
        for (const record& line : lines_)
            net_value -= discount_of(line);
        group("cac:LegalMonetaryTotal", [&] {
            amount("cbc:LineExtensionAmount", net_value);
            // Both totals are the stored one; nothing is worked out again from the net value and
            // the taxes.
            amount("cbc:TaxInclusiveAmount", header_.number("Importe_Total"));
            amount("cbc:PayableAmount", header_.number("Importe_Total"));
        });
    }

    void line_values(const record& line, const QString& quantity_element)
    {
        element("cbc:ID", line.integer("NumLinea"));
        element(quantity_element, line.number("Cantidad").text(2),
                {{"unitCode", line.text("CodSunat_UndMedida")}});
        amount("cbc:LineExtensionAmount", net_value_of(line));
        // SUNAT takes this price with taxes for what the line charges a unit, which a discount lowers.
        group("cac:PricingReference/cac:AlternativeConditionPrice", [&] {
            // A line worth 100.00 with a discount of 20.00, an IGV of 14.40 and a quantity of 2
            // gives (80.00 + 14.40) / 2 = 47.20. Only a discounted line is divided, and it needs a
            // quantity other than 0.
            amount("cbc:PriceAmount",
                   discount_of(line) > 0
                       ? (net_value_of(line) + line.number("Importe_Igv")) / line.number("Cantidad")
                       : line.number("Precio_Unitario"));
            element("cbc:PriceTypeCode", "01");
        });
    }

    void line_discount(const record& line)
    {
        if (discount_of(line) <= 0)
            return;
        group("cac:AllowanceCharge", [&] {
            // In UBL, false marks an allowance, and true a charge.
            element("cbc:ChargeIndicator", "false");
            element("cbc:AllowanceChargeReasonCode", "00");
            // The discount as a share of the base: 20.00 on 100.00 gives 0.20000. The division
            // cannot meet a 0, since a discount above 0 is never larger than the line's value.
            element("cbc:MultiplierFactorNumeric", (discount_of(line) / line.number("Valor_Venta")).text(5));
            amount("cbc:Amount", discount_of(line));
            amount("cbc:BaseAmount", line.number("Valor_Venta"));
        });
    }

    void line_tax(const record& line)
    {
        group("cac:TaxTotal", [&] {
            amount("cbc:TaxAmount", line.number("Importe_Igv"));
            group("cac:TaxSubtotal", [&] {
                // The base is the value after the discount, while the tax is the stored one, so
                // the stored IGV must already take the discount into account.
                amount("cbc:TaxableAmount", net_value_of(line));
                amount("cbc:TaxAmount", line.number("Importe_Igv"));
                tax_category(igv, line.text("Afecta_CodSunat"), category_scheme);
            });
        });
    }

    void line_item(const record& line)
    {
        group("cac:Item", [&] {
            words("cbc:Description", line.text("Descripcion"));
            element("cac:SellersItemIdentification/cbc:ID", line["Id_Item"]);
        });
    }

    /// The unit value without taxes, before the line's discount. A register's sale keeps it with six
    /// decimals, which stand whole: cut to two, times a large quantity, it would no longer give the line's
    /// value.
    void line_price(const record& line)
    {
        // The stored value is already for one unit, hence the quantity of 1.
        unit_price("cac:Price/cbc:PriceAmount", line.number("Val_Unitario"), 1);
    }

    /// The same after the discount, for a credit note, whose validation takes no line allowance into account.
    void line_net_price(const record& line)
    {
        // Passes the net value with its quantity, 80.00 for 2 units, so that price times quantity
        // gives the line's extension amount again. Without a discount the stored unit value
        // already does so.
        if (discount_of(line) > 0)
            unit_price("cac:Price/cbc:PriceAmount", net_value_of(line), line.number("Cantidad"));
        else
            line_price(line);
    }

private:
    // The places are the parts of the ubigeo text between bars: "A|B|C" gives B as the city, A as
    // the country subentity and C as the district. A part that is not there comes out as an empty
    // text.
    void issuer_address(const QStringList& places)
    {
        element("cbc:ID", oSet.text("PRG10"));
        element("cbc:AddressTypeCode", "0000");
        words("cbc:CitySubdivisionName", oSet.text("PRG14"));
        words("cbc:CityName", places.value(1));
        words("cbc:CountrySubentity", places.value(0));
        words("cbc:District", places.value(2));
        words("cac:AddressLine/cbc:Line", oSet.text("PRG09"));
        element("cac:Country/cbc:IdentificationCode", "PE",
                {{"listID", "ISO 3166-1"}, {"listAgencyName", unece}});
    }

    // A tax without a category, such as ISC, gets its scheme alone. Its null reason arrives as a
    // null string and is not used.
    void tax_category(const tax& kind, const QString& reason, const attributes& category_attributes)
    {
        group("cac:TaxCategory", [&] {
            if (kind.category) {
                element("cbc:ID", kind.category, category_attributes);
                // Compares the texts of the ids, since comparing the pointers would depend on
                // where the literals are stored. Only IGV states a rate.
                if (QLatin1String(kind.id) == QLatin1String(igv.id))
                    write_igv_rate(*this);
                element("cbc:TaxExemptionReasonCode", reason);
            }
            write_tax_scheme(*this, kind);
        });
    }

    const record& header_;
    const result_set& lines_;
};

void write_payment_terms(ubl_writer& xml, const record& header, bool on_credit)
{
    const decimal balance = header.number("Saldo_Documento");
    // With a total of 500.00 and a balance of 300.00, the amount owed is 300.00; once the balance
    // is 0, it is the full 500.00.
    const decimal owed = balance > 0 ? balance : header.number("Importe_Total");
    // A sale on credit gives two blocks, the credit as a whole and a single instalment for the
    // same amount, which also carries the due date. A cash sale gives one block without an amount.
    for (const QString& means : on_credit ? QStringList{"Credito", "Cuota001"} : QStringList{"Contado"})
        xml.group("cac:PaymentTerms", [&] {
            xml.element("cbc:ID", "FormaPago");
            xml.element("cbc:PaymentMeansID", means);
            if (on_credit)
                xml.amount("cbc:Amount", owed);
            if (means == "Cuota001")
                xml.element("cbc:PaymentDueDate", header.date("FecVenc"));
        });
}

void write_summary_line(ubl_writer& xml, const record& line)
{
    xml.element("cbc:LineID", line["NumLin"]);
    xml.element("cbc:DocumentTypeCode", line["CoddtSunat"]);
    // Built by the same function as the id in the document's own XML, so the summary names it in
    // the same way.
    xml.element("cbc:ID", document_code(line));
    xml.group("cac:AccountingCustomerParty", [&] {
        xml.element("cbc:CustomerAssignedAccountID", line["NumDocumento"]);
        xml.element("cbc:AdditionalAccountID", line.integer("Cod_DocIdentidad"));
    });
    xml.element("cac:Status/cbc:ConditionCode", line["Cod_Anula"]);
    xml.amount("sac:TotalAmount", line.number("Importe_Total"));
    // Without the taxed value, SUNAT finds that the total is not the values plus the taxes.
    xml.group("sac:BillingPayment", [&] {
        xml.amount("cbc:PaidAmount", line.number("Total_Gravado"));
        xml.element("cbc:InstructionID", "01");
    });
    xml.group("cac:TaxTotal", [&] {
        // A taxed value of 100.00 with a tax of 18.00 states only the tax in its subtotal. A value
        // of 0.02 with a tax of 0.00 states both figures. When both are 0, the total stands
        // without a subtotal.
        const decimal tax_amount = line.number("Total_igv"), taxed = line.number("Total_Gravado");
        xml.amount("cbc:TaxAmount", tax_amount);
        // A taxed value has its IGV subtotal even when the tax rounds to 0.00, and that one states the value
        // it is on, since there is no tax to tell it by.
        if (tax_amount > 0 || taxed > 0)
            xml.group("cac:TaxSubtotal", [&] {
                if (tax_amount <= 0)
                    xml.amount("cbc:TaxableAmount", taxed);
                xml.amount("cbc:TaxAmount", tax_amount);
                xml.group("cac:TaxCategory", [&] {
                    write_igv_rate(xml);
                    write_tax_scheme(xml, igv);
                });
            });
    });
}

} // namespace

QString document_code(const record& documento)
{
    return documento.text("Serie") + '-' + documento.text("NumComprob");
}

// An Id_Dia of 5 and a Correlativo of 2 give "RC-5-2". Both columns are used as stored, with no
// padding.
QString summary_code(const record& resumen)
{
    return "RC-" + resumen.text("Id_Dia") + '-' + resumen.text("Correlativo");
}

QString invoice_xml(const record& cabecera, const result_set& detalle, const QString& ubigeo)
{
    const QString operation = cabecera.text("CodOpera_Sunat");
    const QString identity = cabecera.text("DocIden_CodSunat");
    // A payment condition other than the one in CTB02 counts as credit. This decides both the due
    // date here and the form of the payment terms, so the two cannot disagree.
    const bool on_credit = cabecera.text("Id_Cond_Pago") != oSet.text("CTB02");

    sales_document xml("Invoice", {"cac", "cbc", "ccts", "ds", "ext", "qdt", "sac", "udt", "xsi"}, cabecera,
                       detalle);
    xml.element("cbc:ProfileID", operation,
                {{"schemeName", "Tipo de Operacion"},
                 {"schemeAgencyName", "PE:SUNAT"},
                 {"schemeURI", "urn:pe:gob:sunat:cpe:see:gem:catalogos:catalogo51"}});
    xml.identification();
    if (on_credit)
        xml.element("cbc:DueDate", cabecera.date("FecVenc"));
    xml.element("cbc:InvoiceTypeCode", cabecera["CodSunat_DocTributario"],
                {{"listAgencyName", "PE:SUNAT"},
                 {"listName", "Tipo de Documento"},
                 {"listURI", "urn:pe:gob:sunat:cpe:see:gem:catalogos:catalogo01"},
                 {"name", "Tipo de Operacion"},
                 {"listID", operation}});
    xml.element("cbc:Note", cabecera["Importe_Letas"], {{"languageLocaleID", "1000"}});
    xml.currency_and_count();
    xml.issuer(ubigeo);
    // Only "06" and "01" are cut to their last digit; other codes go out as stored.
    xml.buyer(identity == "06" || identity == "01" ? identity.right(1) : identity);
    write_payment_terms(xml, cabecera, on_credit);
    xml.tax_total({});
    xml.monetary_total();
    // The order within a line is the schema's: values, discount, tax, item, price.
    for (const record& line : detalle)
        xml.group("cac:InvoiceLine", [&] {
            xml.line_values(line, "cbc:InvoicedQuantity");
            xml.line_discount(line);
            xml.line_tax(line);
            xml.line_item(line);
            xml.line_price(line);
        });
    return xml.finish();
}

QString credit_note_xml(const record& cabecera, const result_set& detalle, const QString& ubigeo)
{
    // Follows the pattern of document_code, but with the columns of the document being credited.
    // Both references below use it and must name the same document.
    const QString credited = cabecera.text("Serie_Afecta") + '-' + cabecera.text("NumComprob_Afecta");

    sales_document xml("CreditNote", {"cac", "cbc", "ds", "ext", "sac", "xsi"}, cabecera, detalle);
    xml.identification();
    xml.currency_and_count();
    xml.group("cac:DiscrepancyResponse", [&] {
        xml.element("cbc:ReferenceID", credited);
        xml.element("cbc:ResponseCode", cabecera["IdMotRef"]);
        xml.words("cbc:Description", cabecera.text("Motivo_Ref"));
    });
    xml.group("cac:BillingReference/cac:InvoiceDocumentReference", [&] {
        xml.element("cbc:ID", credited);
        xml.element("cbc:DocumentTypeCode", cabecera["CodSunat_DocTribRef"]);
    });
    xml.issuer(ubigeo);
    // Going through a number drops the leading zero, so "06" becomes "6".
    xml.buyer(QString::number(cabecera.integer("DocIden_CodSunat")));
    xml.tax_total(category_scheme);
    xml.monetary_total();
    // No discount block is written here, so the price has to be the net one for the line's figures
    // to agree.
    for (const record& line : detalle)
        xml.group("cac:CreditNoteLine", [&] {
            xml.line_values(line, "cbc:CreditedQuantity");
            xml.line_tax(line);
            xml.line_item(line);
            xml.line_net_price(line);
        });
    return xml.finish();
}

QString daily_summary_xml(const record& cabecera, const result_set& detalle)
{
    // The summary has its own SUNAT schema and its own version numbers, so it shares only the
    // signature, the IGV rate and the tax scheme with the sales documents.
    ubl_writer xml("SummaryDocuments", "urn:sunat:names:specification:ubl:peru:schema:xsd:SummaryDocuments-1",
                   {"cac", "cbc", "ds", "ext", "sac"}, oSet.text("PRG11"));
    xml.element("cbc:UBLVersionID", "2.0");
    xml.element("cbc:CustomizationID", "1.1");
    xml.element("cbc:ID", summary_code(cabecera));
    xml.element("cbc:ReferenceDate", cabecera.date("Fec_Documento"));
    xml.element("cbc:IssueDate", cabecera.date("Fec_Documento"));
    write_signature(xml);
    xml.group("cac:AccountingSupplierParty", [&] {
        xml.element("cbc:CustomerAssignedAccountID", oSet.text("PRG07"));
        xml.element("cbc:AdditionalAccountID", "6");
        xml.words("cac:Party/cac:PartyLegalEntity/cbc:RegistrationName", oSet.text("PRG08"));
    });
    for (const record& line : detalle)
        xml.group("sac:SummaryDocumentsLine", [&] { write_summary_line(xml, line); });
    return xml.finish();
}

} // namespace morvel
