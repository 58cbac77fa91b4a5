/*
 * Turns a series of calls into the indented text of one XML document, held in a string until
 * finish() hands it out. The constructor writes the declaration, the root with its namespaces and
 * an empty extension slot; after that group() opens and closes elements, and the methods that
 * write values go through it. The order of the calls is the order of the elements, and finish()
 * comes last because it closes the root.
 */
#include "billing/data/ubl_writer.h"

#include <QMap>

namespace morvel {
namespace {

const QMap<QString, QString> namespaces{
    {"cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"},
    {"cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"},
    {"ccts", "urn:un:unece:uncefact:documentation:2"},
    {"ds", ubl_writer::signature_namespace},
    {"ext", "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"},
    {"qdt", "urn:oasis:names:specification:ubl:schema:xsd:QualifiedDatatypes-2"},
    {"sac", "urn:sunat:names:specification:ubl:peru:schema:xsd:SunatAggregateComponents-1"},
    {"udt", "urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
};

/// XML cannot carry most control characters, and SUNAT takes no line breaks in a text.
QString printable(QString text)
{
    // Replacing before trimming also drops line breaks at the ends: a tab, "A", a line break, "B"
    // and a line break become "A B".
    std::ranges::replace_if(
        text, [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return text.trimmed();
}

} // namespace

ubl_writer::ubl_writer(const QString& root, const QString& root_namespace, const QStringList& prefixes,
                       QString currency)
    : currency_(std::move(currency))
{
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(2);
    // Writing to a string, the stream would leave the encoding out of its own declaration.
    xml_.writeProcessingInstruction("xml", R"(version="1.0" encoding="UTF-8")");
    xml_.writeStartElement(root);
    xml_.writeAttribute("xmlns", root_namespace);
    // A prefix outside the table would be declared with an empty namespace. The list must include
    // "ext", which the slot written next uses.
    for (const QString& prefix : prefixes)
        xml_.writeAttribute("xmlns:" + prefix, namespaces[prefix]);
    group("ext:UBLExtensions/ext:UBLExtension/ext:ExtensionContent", [] {});
}

void ubl_writer::group(const QString& path, const std::function<void()>& contents)
{
    // Two calls whose paths share a parent write that parent twice; to keep both children under
    // one, nest them in a single group().
    const QStringList names = path.split(u'/');
    for (const QString& name : names)
        xml_.writeStartElement(name);
    contents();
    for (qsizetype open = names.size(); open > 0; --open)
        xml_.writeEndElement();
}

void ubl_writer::element(const QString& path, const value& content, const attributes& with)
{
    // The attributes go before the text, since the stream accepts them only right after a start
    // tag.
    group(path, [&] {
        for (const auto& [name, text] : with)
            xml_.writeAttribute(name, printable(text));
        xml_.writeCharacters(printable(content.sql_text()));
    });
}

void ubl_writer::words(const QString& path, const QString& text)
{
    group(path, [&] { xml_.writeCDATA(printable(text)); });
}

void ubl_writer::amount(const QString& path, decimal amount)
{
    element(path, amount.text(2), {{"currencyID", currency_}});
}

void ubl_writer::unit_price(const QString& path, decimal line_amount, decimal quantity)
{
    // An amount of 10.00 for 3 units gives 3.3333333333; 100.00 for 8 gives 12.5, written as 12.50
    // because two decimals are the least shown.
    const decimal price = (line_amount / quantity).rounded(10).normalized();
    element(path, price.text(std::max(price.scale(), 2)), {{"currencyID", currency_}});
}

QString ubl_writer::finish()
{
    xml_.writeEndDocument();
    return text_.trimmed() + u'\n';
}

} // namespace morvel
