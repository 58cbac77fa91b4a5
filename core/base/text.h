#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvel {

/// Stand-ins stored where a 15-character id, or a user's id, is missing.
inline const QString no_id = "XXXXXXXXXXXXXXX";
inline const QString no_user = "XXXXX";

/// The encoding of the database and of the cipher. A character that it lacks becomes one "?".
QByteArray to_windows_1252(QStringView text);
QString from_windows_1252(QByteArrayView bytes);

inline QString zero_padded(const QString& digits, int width) { return digits.rightJustified(width, u'0'); }
inline QString zero_padded(qint64 number, int width) { return zero_padded(QString::number(number), width); }

/// Whether the text holds the pattern anywhere. In the pattern "%" is any run of characters and "_" any one.
bool contains_pattern(QStringView text, QStringView pattern);

/// Ten letters and digits, different at each call.
QString unique_token();
/// Letters and digits from the system's secure generator.
QString random_secret(int length);

} // namespace morvel
