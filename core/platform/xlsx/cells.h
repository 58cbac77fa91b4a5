#pragma once

#include <QString>

#include <optional>

namespace morvel {

/// "B3", or {3, 2}: row and column, both from 1. One outside the sheet throws.
struct cell_ref {
    static constexpr int max_row = 1'048'576, max_column = 16'384;

    cell_ref(int row, int column);
    cell_ref(const QString& name);
    cell_ref(const char* name) : cell_ref(QString(name)) {}

    QString name() const;

    int row = 0;
    int column = 0;
};

/// `cell_range(first, last)`, or a single cell.
struct cell_range {
    cell_range(cell_ref first, cell_ref last) : first(first), last(last) {}
    cell_range(cell_ref only) : first(only), last(only) {}

    cell_ref first;
    cell_ref last;
};

/// Changes to a cell's look; whatever is left out stays as it is. Colours are 0xRRGGBB.
struct cell_style {
    std::optional<uint> fill;
    std::optional<uint> font_color;
    bool bold = false;
    /// Thin, on the four sides.
    bool borders = false;
    /// Both ways.
    bool centred = false;
    bool wrapped = false;
    /// A number format, such as "#,##0.00".
    QString format;

    bool operator==(const cell_style&) const = default;
};

} // namespace morvel
