/*
 * Converts dates and times of day between the forms used by the database, the screens and the
 * calculations. An invalid QDate stands for "no date" in the code and 1900-01-01 in the tables,
 * and the two SQL functions translate between them.
 */
#include "core/base/dates.h"

#include "core/base/decimal.h"
#include "core/base/text.h"

#include <array>

namespace morvel {
namespace {

const QDate stored_empty_date(1900, 1, 1);

} // namespace

int minutes_now() { return QTime::currentTime().msecsSinceStartOfDay() / 60'000; }

int horas_a_numeros(const QString& hora)
{
    const QString text = hora.trimmed();
    // Needs exactly hh:mm: "08:30" gives 510, while "8:30" gives 0, the same as midnight.
    if (text.size() != 5 || text[2] != u':')
        return 0;
    return int(decimal::leading(text.left(2)).whole() * 60 + decimal::leading(text.right(2)).whole());
}

QString numeros_a_hora(int minutos)
{
    // Hours do not wrap at a day: 1500 minutes give "25:00".
    return zero_padded(minutos / 60, 2) + ':' + zero_padded(minutos % 60, 2);
}

QString fecha_a_texto_sql(QDate fecha)
{
    return (fecha.isValid() ? fecha : stored_empty_date).toString(Qt::ISODate);
}

QDate date_from_sql(QStringView text)
{
    // Ten characters hold the date, so a time after it is ignored.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return date == stored_empty_date ? QDate() : date;
}

QString date_text(QDate date) { return date.toString(u"dd/MM/yyyy"); }

QDate date_from_text(const QString& text) { return QDate::fromString(text.trimmed(), u"d/M/yyyy"); }

QString date_in_words(QDate date)
{
    static constexpr std::array days{"LUNES",   "MARTES", "MIÉRCOLES", "JUEVES",
                                     "VIERNES", "SÁBADO", "DOMINGO"};
    static constexpr std::array months{"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                       "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    if (!date.isValid())
        return {};
    // dayOfWeek counts from 1 on Monday: 2024-01-01 gives "LUNES 01 DE ENERO DEL 2024".
    return QString("%1 %2 DE %3 DEL %4")
        .arg(days[date.dayOfWeek() - 1], zero_padded(date.day(), 2), months[date.month() - 1],
             QString::number(date.year()));
}

} // namespace morvel
