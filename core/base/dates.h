#pragma once

#include <QDate>
#include <QString>

// The empty date is the null QDate. The database stores it as 1900-01-01, and it is read back as null.
// A time of day is a number of minutes since midnight.

namespace morvel {

inline QDate today() { return QDate::currentDate(); }
int minutes_now();

/// "08:30" gives 510; any other shape gives 0.
int horas_a_numeros(const QString& hora);
/// 510 gives "08:30".
QString numeros_a_hora(int minutos);

/// "2026-03-05"; the empty date gives "1900-01-01".
QString fecha_a_texto_sql(QDate fecha);
QDate date_from_sql(QStringView text);

/// "05/03/2026"; the empty date gives an empty text.
QString date_text(QDate date);
/// Reads day/month/year; the empty date when it cannot.
QDate date_from_text(const QString& text);
/// "LUNES 05 DE ENERO DEL 2026".
QString date_in_words(QDate date);

/// The calendar's ids: "20260305" and "202603".
inline QString day_id(QDate date) { return date.toString(u"yyyyMMdd"); }
inline QString period_id(QDate date) { return date.toString(u"yyyyMM"); }

} // namespace morvel
