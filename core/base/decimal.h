#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace morvel {

/// The exact number behind every amount and quantity. Sums and products lose nothing, a quotient carries
/// twelve decimals, and anything shorter is asked for with rounded(). Overflow and division by zero throw.
class decimal {
public:
    constexpr decimal() = default;
    constexpr decimal(std::integral auto whole) : units_(whole) {}
    decimal(std::floating_point auto) = delete;

    /// A sign, digits and an optional point, and nothing else.
    static std::optional<decimal> parse(QStringView text);
    /// The number that the text begins with, or 0.
    static decimal leading(QStringView text);

    /// To exactly that many decimals, halves away from zero.
    decimal rounded(int decimals) const;
    /// Without the zeros that end its decimals.
    decimal normalized() const;
    decimal abs() const { return units_ < 0 ? -*this : *this; }
    /// The whole part.
    qint64 whole() const;
    int scale() const { return scale_; }
    bool is_zero() const { return units_ == 0; }

    /// "1234.50": with the decimals that it carries.
    QString text() const;
    /// "1234.50": rounded to that many decimals.
    QString text(int decimals) const { return rounded(decimals).text(); }
    /// "1,234.50": for people to read.
    QString grouped(int decimals = 2) const;

    decimal operator-() const { return {-units_, scale_}; }
    decimal& operator+=(const decimal& other) { return *this = *this + other; }
    decimal& operator-=(const decimal& other) { return *this = *this - other; }

    friend decimal operator+(const decimal& a, const decimal& b);
    friend decimal operator-(const decimal& a, const decimal& b) { return a + -b; }
    friend decimal operator*(const decimal& a, const decimal& b);
    friend decimal operator/(const decimal& a, const decimal& b);
    friend std::strong_ordering operator<=>(const decimal& a, const decimal& b);
    friend bool operator==(const decimal& a, const decimal& b) { return (a <=> b) == 0; }

private:
    using wide = __int128;

    constexpr decimal(wide units, int scale) : units_(units), scale_(scale) {}
    wide units_at(int scale) const;

    wide units_ = 0;
    int scale_ = 0;
};

/// 12.50_d
decimal operator""_d(const char* digits);

} // namespace morvel
