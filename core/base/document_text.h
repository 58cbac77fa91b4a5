#pragma once

#include "core/base/value.h"

#include <initializer_list>

namespace morvel {

/// Writes the text in which a whole document travels to a stored procedure: one record a line, its fields
/// separated by "|". Nothing that a field holds can add a field or a record.
///
///     document_text sale;
///     sale.add({"DV", line.Id_Item, line.Cantd, line.PUnit.rounded(2)});
///
/// Numbers are written with the decimals that they carry, dates as yyyy-mm-dd, and texts as they come.
class document_text {
public:
    enum class line_ends { after_each_record, between_records };

    explicit document_text(line_ends ends = line_ends::after_each_record) : ends_(ends) {}

    document_text& add(std::initializer_list<value> fields);
    const QString& text() const { return text_; }

private:
    line_ends ends_;
    QString text_;
};

} // namespace morvel
