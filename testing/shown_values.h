#pragma once

#include "core/base/value.h"

#include <gtest/gtest.h>

#include <ostream>

// How GoogleTest shows these types when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.left(200).toPercentEncoding(" ").data();
}
inline void PrintTo(QDate date, std::ostream* out) { PrintTo(date.toString(Qt::ISODate), out); }
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

namespace morvel {

inline void PrintTo(const decimal& number, std::ostream* out) { *out << number.text(); }
inline void PrintTo(const value& any, std::ostream* out) { *out << any.text(); }

} // namespace morvel

/// Otherwise a literal compared with a QString is shown as its address.
template <>
class testing::internal::FormatForComparison<const char*, QString> {
public:
    static std::string Format(const char* text) { return '"' + std::string(text) + '"'; }
};
