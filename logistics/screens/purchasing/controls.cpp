/*
 * Keeps the ticks of a grid as a set of Id_Registro values beside the rows, so clicking, painting
 * and collecting all refer to that set.
 */
#include "logistics/screens/purchasing/controls.h"

namespace morvel {

line_ticker::line_ticker(const QList<col>& columns)
    : grd(QList{col::ticks("", [this](const record& line) { return is_ticked(line); })} + columns)
{
    on_click([this](const record& line) {
        // remove returns false when the id was not ticked, and only then is it added.
        if (const QString id = line.text("Id_Registro"); !ticked_.remove(id))
            ticked_ += id;
    });
}

void line_ticker::offer(const result_set& lines)
{
    ticked_.clear();
    set_rows(lines);
}

void line_ticker::tick_all()
{
    for (const record& line : rows())
        ticked_ += line.text("Id_Registro");
    // The rows haven't changed, so the repaint must be requested.
    viewport()->update();
}

QStringList line_ticker::ticked() const
{
    QStringList ids;
    for (const record& line : rows())
        if (is_ticked(line))
            ids += line.text("Id_Registro");
    return ids;
}

result_set without_lines(const result_set& lines, const QStringList& excluded)
{
    return lines.where([&](const record& line) { return !excluded.contains(line.text("Id_Registro")); });
}

} // namespace morvel
