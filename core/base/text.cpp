#include "core/base/text.h"

#include <QRandomGenerator>

#include <algorithm>

namespace morvel {
namespace {

// Bytes 80 to 9F, the only ones in which Windows-1252 differs from Latin-1.
constexpr QStringView upper_controls = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
constexpr char16_t first_control = 0x80;

bool is_upper_control(char16_t code) { return code >= first_control && code < 0xA0; }

/// The byte of Windows-1252 that stands for the character; none when it has none.
std::optional<char> byte_of(QChar c)
{
    if (c.unicode() <= 0xFF && !is_upper_control(c.unicode()))
        return char(c.unicode());
    if (const qsizetype at = upper_controls.indexOf(c); at >= 0)
        return char(first_control + at);
    return std::nullopt;
}

/// Where the first character that Windows-1252 lacks begins, or -1.
qsizetype first_foreign(QStringView text)
{
    const auto found = std::ranges::find_if(text, [](QChar c) { return !byte_of(c); });
    return found == text.end() ? -1 : found - text.begin();
}

/// A character that Windows-1252 lacks becomes one "?", also when it takes two places.
QByteArray encoded(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (const auto byte = byte_of(text[at]))
            bytes += *byte;
        else if (!(text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate()))
            bytes += '?';
    }
    return bytes;
}

QString random_text(QStringView alphabet, int length)
{
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return text;
}

/// Where a run without "%" first matches at or after `from`, or -1.
qsizetype find_run(QStringView text, QStringView run, qsizetype from)
{
    if (!run.contains(u'_'))
        return text.indexOf(run, from);
    const auto matches = [](QChar wanted, QChar found) { return wanted == u'_' || wanted == found; };
    for (qsizetype at = from; at + run.size() <= text.size(); ++at)
        if (std::equal(run.begin(), run.end(), text.begin() + at, matches))
            return at;
    return -1;
}

} // namespace

QByteArray to_windows_1252(QStringView text)
{
    if (first_foreign(text) >= 0)
        return encoded(text.toString().normalized(QString::NormalizationForm_C));
    return encoded(text);
}

QString from_windows_1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text)
        if (is_upper_control(c.unicode()))
            c = upper_controls[c.unicode() - first_control];
    return text;
}

std::optional<char32_t> foreign_character(QStringView text)
{
    if (first_foreign(text) < 0)
        return std::nullopt;
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    const qsizetype at = first_foreign(composed);
    if (at < 0)
        return std::nullopt;
    const QChar first = composed[at];
    if (first.isHighSurrogate() && at + 1 < composed.size() && composed[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, composed[at + 1]);
    return first.unicode();
}

bool in_windows_1252(QChar c) { return byte_of(c).has_value(); }

bool contains_pattern(QStringView text, QStringView pattern)
{
    for (qsizetype from = 0; !pattern.isEmpty();) {
        const qsizetype wildcard = pattern.indexOf(u'%');
        const QStringView run = wildcard < 0 ? pattern : pattern.first(wildcard);
        const qsizetype at = find_run(text, run, from);
        if (at < 0)
            return false;
        from = at + run.size();
        pattern = pattern.mid(run.size() + 1);
    }
    return true;
}

QString unique_token() { return random_text(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 10); }

QString random_secret(int length)
{
    // Without the characters that people misread when they copy one by hand.
    return random_text(u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789", length);
}

} // namespace morvel
