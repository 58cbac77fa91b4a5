#pragma once

#include "core/platform/xlsx/cells.h"
#include "core/platform/xlsx/package.h"

#include <map>

class QXmlStreamWriter;

namespace morvel::xlsx {

/// A cell held takes some two hundred bytes, so a few megabytes of empty cells, which pack into a small
/// file, would take all the memory. Room for 200,000 rows of fifteen cells; a workbook's shared strings are
/// bounded alike.
constexpr qsizetype max_cells = 3'000'000;

/// A cell as the file has it.
struct stored_cell {
    /// "s" a shared string's place, "inlineStr", "str" a formula's text, "b", "e", "d"; empty for a number.
    QString type;
    QString text;
    int style = 0;
    /// Never evaluated, only written back.
    std::optional<std::pair<QXmlStreamAttributes, QString>> formula;
};

/// One sheet: its cells, and everything else in it as it came.
class worksheet {
public:
    explicit worksheet(const QByteArray& xml);

    /// Null when the sheet has no such cell.
    const stored_cell* find(cell_ref place) const;
    /// A new cell has the style of its row or column.
    stored_cell& at(cell_ref place);
    /// The last that holds anything.
    int last_row() const;

    void merge(cell_range range);
    void set_width(int column, int characters);
    QByteArray xml() const;

private:
    struct row {
        QXmlStreamAttributes attributes;
        std::map<int, stored_cell> cells;
    };

    /// Throws when the sheet holds more cells than there is `room` for.
    void read_row(stream& in, int number, qsizetype& room);
    void write_rows(QXmlStreamWriter& out) const;
    QDomElement section(const QString& name);
    QDomElement column_entry(int column) const;

    /// The sheet with no cells in it.
    QDomDocument frame_;
    std::map<int, row> rows_;
};

} // namespace morvel::xlsx
