#pragma once

#include <QStringList>

// Workbooks as another program, openpyxl, sees and makes them.

namespace morvel {

/// The rows of the first sheet, from that one on, with their cells joined by "|" up to the last that holds
/// anything. A date is dd/mm/yyyy, and a text that would pass for a number, date or formula has a leading
/// "'".
QStringList workbook_rows(const QString& path, int first_row = 1);

/// What a Python expression over the first `sheet` gives: `workbook_fact(path,
/// "sheet['A12'].fill.fgColor.rgb")`.
QString workbook_fact(const QString& path, const QString& expression);

/// Runs Python statements on the first `sheet` of the `book`, with `date` at hand, and saves it.
void edit_workbook(const QString& path, const QString& statements);

} // namespace morvel
