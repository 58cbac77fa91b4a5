#pragma once

#include "core/base/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <variant>

namespace morvel {

/// One cell of a result set or one field of a document: null, text, number, date or bytes. Each reader
/// converts, and gives its kind's neutral value for null.
class value {
public:
    value() = default;
    value(QString text) : held_(std::move(text)) {}
    value(const char* text) : held_(QString(text)) {}
    value(decimal number) : held_(number) {}
    value(std::integral auto number) : held_(decimal(number)) {}
    value(QDate date) : held_(date) {}
    value(QByteArray bytes) : held_(std::move(bytes)) {}

    bool is_null() const { return std::holds_alternative<std::monostate>(held_); }
    bool is_number() const { return std::holds_alternative<decimal>(held_); }
    bool is_date() const { return std::holds_alternative<QDate>(held_); }
    bool is_bytes() const { return std::holds_alternative<QByteArray>(held_); }

    /// Trimmed. A number comes with its decimals and a date as dd/mm/yyyy.
    QString text() const;
    /// Untrimmed, with a date as yyyy-mm-dd: the form in which it travels to the database.
    QString sql_text() const;
    /// A text counts as the number that it begins with.
    decimal number() const;
    int integer() const { return int(number().whole()); }
    /// Flags come as numbers from some procedures and as texts from others.
    bool flag() const { return number() == 1; }
    QDate date() const;
    QByteArray bytes() const;

    /// Reads a text stored with its type letter: "C" text, "N" number, "F" day/month/year.
    static value typed(const QString& type, const QString& text);

    /// As numbers or as dates when either side is one, else as trimmed texts in code order.
    friend std::weak_ordering operator<=>(const value& a, const value& b);
    friend bool operator==(const value& a, const value& b) { return (a <=> b) == 0; }

private:
    std::variant<std::monostate, QString, decimal, QDate, QByteArray> held_;
};

} // namespace morvel
