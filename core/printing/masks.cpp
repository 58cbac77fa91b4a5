/*
 * Turns a value into the text that a layout's mask asks for. The fixed names are tried first, then
 * the number masks, then the date masks.
 */
#include "core/printing/masks.h"

#include "core/base/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace morvel {
namespace {

// Shows the decimals that the number needs within the two limits: with 2 and 4, 1.5 takes two
// decimals and 1.234 takes three.
QString masked_number(const decimal& number, bool grouped, int least_decimals, int most_decimals)
{
    const int decimals = std::max(least_decimals, number.rounded(most_decimals).normalized().scale());
    return grouped ? number.grouped(decimals) : number.text(decimals);
}

} // namespace

QString masked(const value& shown, const QString& mask)
{
    static const QRegularExpression number_mask("^(#,##)?0(?:\\.(0*)(#*))?$");
    static const QRegularExpression date_mask("^[dMy]([dMy /.,-]|'[^']*')*$");

    if (mask.isEmpty() || shown.text().isEmpty())
        return shown.text();
    if (mask == "money")
        return masked_number(shown.number(), true, 2, 2);
    if (mask == "quantity")
        return masked_number(shown.number(), true, 0, 6);
    // Text that already has a colon passes unchanged.
    if (mask == "time")
        return shown.text().contains(u':') ? shown.text() : numeros_a_hora(shown.integer());
    if (mask == "words")
        return date_in_words(shown.date());
    if (const auto parts = number_mask.match(mask); parts.hasMatch()) {
        // The zeros after the point are obligatory decimals and the hashes optional ones:
        // #,##0.00## shows from 2 to 4.
        const int least = int(parts.capturedLength(2));
        return masked_number(shown.number(), parts.capturedLength(1) > 0, least,
                             least + int(parts.capturedLength(3)));
    }
    if (date_mask.match(mask).hasMatch())
        return QLocale(QLocale::Spanish, QLocale::Peru).toString(shown.date(), mask);
    throw std::invalid_argument("Formato desconocido en el reporte: " + mask.toStdString());
}

} // namespace morvel
