#pragma once

#include "core/ui/frm_base.h"

#include <QSet>

namespace morvel {

class quantity_box : public txtmonto {
public:
    quantity_box() : txtmonto("99,999.999999") {}
};

class price_box : public txtmonto {
public:
    price_box() : txtmonto("99,999.9999") {}
};

/// A box that only shows that value.
template <class Box, class T>
Box& showing(Box& box, const T& content)
{
    box.read_only().set_value(content);
    return box;
}

/// A grid of document lines, each with its `Id_Registro`, that a click ticks and unticks.
class line_ticker : public grd {
public:
    explicit line_ticker(const QList<col>& columns);

    /// Shows the lines, none of them ticked.
    void offer(const result_set& lines);
    void tick_all();
    /// In the grid's order.
    QStringList ticked() const;

private:
    bool is_ticked(const record& line) const { return ticked_.contains(line.text("Id_Registro")); }

    QSet<QString> ticked_;
};

result_set without_lines(const result_set& lines, const QStringList& excluded);

} // namespace morvel
