#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace morvel {

/// Stand-ins stored where a 15-character id, or a user's id, is missing.
inline const QString no_id = "XXXXXXXXXXXXXXX";
inline const QString no_user = "XXXXX";

/// The encoding of the database and of the cipher. A character that it lacks becomes one "?", so what is
/// sent to the database is first asked for its foreign_character(). A letter typed as its base and a separate
/// accent, as some keyboards and copied texts give "é", is the letter of Windows-1252.
QByteArray to_windows_1252(QStringView text);
QString from_windows_1252(QByteArrayView bytes);
/// The first character of the text that Windows-1252 lacks, whole when it takes two places (an emoji); none
/// when every one is there.
std::optional<char32_t> foreign_character(QStringView text);
/// Whether Windows-1252 has the character as it stands; half of an emoji is not one it has.
bool in_windows_1252(QChar c);

inline QString zero_padded(const QString& digits, int width) { return digits.rightJustified(width, u'0'); }
inline QString zero_padded(qint64 number, int width) { return zero_padded(QString::number(number), width); }

/// Whether the text holds the pattern anywhere. In the pattern "%" is any run of characters and "_" any one.
bool contains_pattern(QStringView text, QStringView pattern);

/// Ten letters and digits, different at each call.
QString unique_token();
/// Letters and digits from the system's secure generator.
QString random_secret(int length);

} // namespace morvel
