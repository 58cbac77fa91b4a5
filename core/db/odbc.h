#pragma once

#include "core/db/result_set.h"

#include <memory>
#include <stdexcept>

namespace morvel::odbc {

/// What the driver or the server refused, or a failure of our own beside them, whose text is then a message
/// in Spanish. The gateway turns it into a message and a return value.
class error : public std::runtime_error {
public:
    error(const QString& text, int code, QString state = {})
        : std::runtime_error(text.toStdString()), code_(code), state_(std::move(state))
    {
    }

    QString text() const { return QString::fromUtf8(what()); }
    /// The server's error number, or the driver's.
    int code() const { return code_; }
    /// The driver's SQLSTATE, such as "08S01"; empty for a failure of our own.
    const QString& state() const { return state_; }

private:
    int code_;
    QString state_;
};

struct outcome {
    /// The first result; without columns when the statement gives none.
    result_set rows{QStringList()};
    /// The rows that a write matched.
    qint64 matched = 0;
};

/// An open connection. Texts travel as Windows-1252.
class connection {
public:
    /// Strict, read-committed, and in the workstation's time zone.
    explicit connection(const QString& connection_text);

    /// Binds the values to the statement's "?" and reads every result, since a procedure can still fail
    /// after its first one.
    outcome run(const QString& sql, const QList<value>& values = {});

private:
    struct disconnect {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, disconnect> handle_;
};

} // namespace morvel::odbc
