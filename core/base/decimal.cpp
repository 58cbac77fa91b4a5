#include "core/base/decimal.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace morvel {
namespace {

using wide = __int128;

constexpr int max_digits = 36;
constexpr int quotient_scale = 12;
constexpr int product_scale = 18;

wide multiply(wide a, wide b)
{
    wide product;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error("decimal overflow");
    return product;
}

wide add(wide a, wide b)
{
    wide sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw std::overflow_error("decimal overflow");
    return sum;
}

wide power_of_ten(int exponent)
{
    wide power = 1;
    while (exponent-- > 0)
        power = multiply(power, 10);
    return power;
}

wide magnitude(wide number) { return number < 0 ? -number : number; }

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype number_length(QStringView text)
{
    qsizetype at = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    for (bool point = false; at < text.size(); ++at) {
        if (text[at] == u'.' && !point)
            point = true;
        else if (!is_digit(text[at]))
            break;
    }
    return at;
}

} // namespace

std::optional<decimal> decimal::parse(QStringView text)
{
    const auto digits = std::count_if(text.begin(), text.end(), is_digit);
    if (number_length(text) != text.size() || digits == 0 || digits > max_digits)
        return std::nullopt;

    wide units = 0;
    for (const QChar c : text)
        if (is_digit(c))
            units = units * 10 + (c.unicode() - u'0');
    const qsizetype point = text.indexOf(u'.');
    return decimal(text.startsWith(u'-') ? -units : units, point < 0 ? 0 : int(text.size() - point - 1));
}

decimal decimal::leading(QStringView text)
{
    text = text.trimmed();
    text = text.first(number_length(text));
    // The server pads some expressions with more decimals than there is room for.
    if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        text = text.left(point + 1 + product_scale);
    return parse(text).value_or(0);
}

decimal::wide decimal::units_at(int scale) const { return multiply(units_, power_of_ten(scale - scale_)); }

decimal decimal::rounded(int decimals) const
{
    if (decimals >= scale_)
        return {units_at(decimals), decimals};
    const wide divisor = power_of_ten(scale_ - decimals);
    const wide kept = add(magnitude(units_), divisor / 2) / divisor;
    return {units_ < 0 ? -kept : kept, decimals};
}

decimal decimal::normalized() const
{
    decimal shorter = *this;
    while (shorter.scale_ > 0 && shorter.units_ % 10 == 0)
        shorter = {shorter.units_ / 10, shorter.scale_ - 1};
    return shorter;
}

qint64 decimal::whole() const
{
    const wide part = units_ / power_of_ten(scale_);
    if (part != qint64(part))
        throw std::overflow_error("decimal overflow");
    return qint64(part);
}

QString decimal::text() const
{
    // Written from the last digit back: 39 digits at most, a point and a sign.
    std::array<char16_t, 48> written;
    auto first = written.end();
    wide rest = magnitude(units_);
    for (int digits = 0; rest != 0 || digits <= scale_; ++digits, rest /= 10) {
        if (digits == scale_ && scale_ > 0)
            *--first = u'.';
        *--first = char16_t(u'0' + int(rest % 10));
    }
    if (units_ < 0)
        *--first = u'-';
    return QString(reinterpret_cast<const QChar*>(first), written.end() - first);
}

QString decimal::grouped(int decimals) const
{
    QString shown = text(decimals);
    const qsizetype first_digit = shown.startsWith(u'-') ? 1 : 0;
    for (qsizetype at = shown.size() - (decimals > 0 ? decimals + 1 : 0) - 3; at > first_digit; at -= 3)
        shown.insert(at, u',');
    return shown;
}

decimal operator+(const decimal& a, const decimal& b)
{
    const int scale = std::max(a.scale_, b.scale_);
    return {add(a.units_at(scale), b.units_at(scale)), scale};
}

decimal operator*(const decimal& a, const decimal& b)
{
    const decimal x = a.normalized(), y = b.normalized();
    const decimal product(multiply(x.units_, y.units_), x.scale_ + y.scale_);
    return product.scale_ > product_scale ? product.rounded(product_scale) : product;
}

decimal operator/(const decimal& a, const decimal& b)
{
    if (b.is_zero())
        throw std::domain_error("division by zero");

    // Long division, one digit past the kept ones, so that the dividend is never scaled up whole.
    const int common = std::max(a.scale_, b.scale_);
    const wide divisor = magnitude(b.units_at(common));
    wide rest = magnitude(a.units_at(common));
    wide quotient = rest / divisor;
    for (int digit = 0; digit <= quotient_scale; ++digit) {
        rest = multiply(rest % divisor, 10);
        quotient = add(multiply(quotient, 10), rest / divisor);
    }
    const bool negative = (a.units_ < 0) != (b.units_ < 0);
    return decimal(negative ? -quotient : quotient, quotient_scale + 1).rounded(quotient_scale).normalized();
}

std::strong_ordering operator<=>(const decimal& a, const decimal& b)
{
    const int scale = std::max(a.scale_, b.scale_);
    return a.units_at(scale) <=> b.units_at(scale);
}

decimal operator""_d(const char* digits) { return decimal::parse(QString::fromLatin1(digits)).value(); }

} // namespace morvel
