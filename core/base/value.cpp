#include "core/base/value.h"

#include "core/base/dates.h"
#include "core/base/text.h"

namespace morvel {

QString value::text() const { return is_date() ? date_text(date()) : sql_text().trimmed(); }

QString value::sql_text() const
{
    if (const auto* text = std::get_if<QString>(&held_))
        return *text;
    if (const auto* number = std::get_if<decimal>(&held_))
        return number->text();
    if (const auto* date = std::get_if<QDate>(&held_))
        return fecha_a_texto_sql(*date);
    if (const auto* bytes = std::get_if<QByteArray>(&held_))
        return from_windows_1252(*bytes);
    return {};
}

decimal value::number() const
{
    return is_number() ? std::get<decimal>(held_) : decimal::leading(sql_text());
}

QDate value::date() const { return is_date() ? std::get<QDate>(held_) : date_from_sql(text()); }

QByteArray value::bytes() const
{
    return is_bytes() ? std::get<QByteArray>(held_) : to_windows_1252(sql_text());
}

value value::typed(const QString& type, const QString& text)
{
    if (type == "N")
        return decimal::leading(text);
    if (type == "F")
        return date_from_text(text);
    return text.trimmed();
}

std::weak_ordering operator<=>(const value& a, const value& b)
{
    if (a.is_number() || b.is_number())
        return a.number() <=> b.number();
    if (a.is_date() || b.is_date())
        return a.date().toJulianDay() <=> b.date().toJulianDay();
    return a.text().compare(b.text()) <=> 0;
}

} // namespace morvel
