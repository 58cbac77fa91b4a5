#pragma once

#include "core/base/document_text.h"
#include "core/db/odbc.h"

#include <optional>

namespace morvel {

/// A text that travels untrimmed and uncut.
struct whole_text {
    QString text;
};

/// One argument of a call. A text is trimmed and cut at 240 characters; true travels as 1 and false as an
/// empty text, so a numeric flag is passed as an int; null keeps its place, as an empty text.
class argument {
public:
    static constexpr int max_text = 240;

    argument(const QString& text) : bound_(text.trimmed().left(max_text)) {}
    argument(const char* text) : argument(QString(text)) {}
    argument(const whole_text& whole) : bound_(whole.text) {}
    argument(const document_text& document) : bound_(document.text()) {}
    argument(std::same_as<bool> auto flag) : bound_(flag ? value(1) : value("")) {}
    argument(int number) : bound_(number) {}
    argument(qint64 number) : bound_(number) {}
    argument(decimal number) : bound_(number) {}
    argument(QDate date) : bound_(date) {}
    argument(QByteArray bytes) : bound_(std::move(bytes)) {}
    argument(const value& any);

    const value& bound() const { return bound_; }

private:
    value bound_;
};

using arguments = QList<argument>;

/// The gateway: runs one statement on a connection of its own, or on the open transaction's. It answers
/// nothing when that failed, after telling the user why. A text holding a character that the database cannot
/// store is not sent at all, and the user is told which.
class mysql {
public:
    static std::optional<odbc::outcome> ejecuta(const QString& procedimiento, const arguments& parametros);
    static std::optional<odbc::outcome> run(const QString& sql, const arguments& parametros = {});
    /// Whether the database can store every text of the values; false after telling the user which character
    /// it cannot. For a save that draws an id or a number before it sends them.
    static bool storable(const arguments& parametros);

    // What an outside program answers cannot be typed again, so it is stored, never refused: these give it as
    // the database can hold it.
    /// The XML with each character that the database lacks written as its character reference (&#x674E;) in
    /// a text, an attribute's value or a CDATA section, which closes around it: the same document to a reader
    /// and to canonical XML, so its signature still holds. Where no reference may stand (a name, a comment, a
    /// processing instruction, the declaration or a document type), the character becomes "_", which keeps
    /// the XML well formed. Nothing else changes, not even how a letter is composed.
    static QString with_references(QStringView xml);
    /// The text with every letter that the database has, and "?" in place of each one it lacks, an emoji
    /// included; a letter typed as its base and a separate accent is the letter, as the check takes it.
    static QString with_stand_ins(QStringView text);

private:
    friend class transaction;

    static std::optional<odbc::connection> connect();
    static QList<value> bound(const arguments& parametros);
    static bool storable(const QString& sql, const QList<value>& values);
};

/// The one-row answer of a business procedure that may refuse.
class [[nodiscard]] action_result {
public:
    action_result(const result_set& answer) : row_(answer.first()) {}
    explicit action_result(record row) : row_(std::move(row)) {}

    /// The action was done.
    explicit operator bool() const;
    /// The procedure said no, and mensaje() tells why. A call that failed is neither done nor refused.
    bool refused() const { return row_ && !*this; }
    QString mensaje() const;
    /// The id of what the action made.
    QString id(QAnyStringView column) const { return *this ? row_.text(column) : QString(); }

private:
    record row_;
};

} // namespace morvel
