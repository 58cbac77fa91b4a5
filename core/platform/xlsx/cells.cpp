/*
 * Turns cell names into checked row and column numbers and back; a name goes through the same
 * range check as a pair of numbers.
 */
#include "core/platform/xlsx/cells.h"

namespace morvel {
namespace {

constexpr int letters = 26;

cell_ref parsed(QStringView name)
{
    int column = 0;
    // Stopping once past the last column keeps a long name from overflowing.
    for (; !name.isEmpty() && name[0] >= u'A' && name[0] <= u'Z' && column <= cell_ref::max_column;
         name = name.mid(1))
        column = column * letters + name[0].unicode() - u'A' + 1;
    // Anything but digits here gives row 0, which the constructor refuses.
    return {name.toInt(), column};
}

} // namespace

cell_ref::cell_ref(int row, int column) : row(row), column(column)
{
    if (row < 1 || row > max_row || column < 1 || column > max_column)
        throw std::runtime_error("La celda queda fuera de la hoja de cálculo");
}

cell_ref::cell_ref(const QString& name) : cell_ref(parsed(name)) {}

QString cell_ref::name() const
{
    QString name = QString::number(row);
    // These digits run from 1 to 26 with no zero, hence the minus one: 28 gives B, then 1 gives A,
    // so "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / letters)
        name.prepend(QChar(u'A' + (rest - 1) % letters));
    return name;
}

} // namespace morvel
