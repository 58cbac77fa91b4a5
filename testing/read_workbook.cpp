/*
 * Reads and edits workbooks by running a Python script in a child process. Each call loads the
 * workbook anew, runs its own statements after the common opening and hands back what they print.
 */
#include "testing/read_workbook.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace morvel {
namespace {

const QString opening = R"(
import re, sys, openpyxl
from datetime import date
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]

def shown(cell):
    if cell.value is None:
        return ''
    if cell.is_date:
        return cell.value.strftime('%d/%m/%Y')
    disguised = cell.data_type == 's' and re.fullmatch(r'=.*|-?[\d.]+|\d\d/\d\d/\d{4}', cell.value)
    return ("'" if disguised else '') + str(cell.value)
)";

QString run_python(const QString& path, const QString& statements)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-X", "utf8", "-c", opening + statements, path});
    // A run that fails or takes over two minutes fails the test with Python's error text, but the
    // caller still gets whatever was printed.
    EXPECT_TRUE(python.waitForFinished(120'000) && python.exitCode() == 0)
        << python.readAllStandardError().data();
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

QStringList workbook_rows(const QString& path, int first_row)
{
    const QString listing = QString("for row in sheet.iter_rows(min_row=%1):\n"
                                    "    print('|'.join(map(shown, row)).rstrip('|'), end='\\0')")
                                .arg(first_row);
    // Rows end in a null character because a cell may contain line breaks. Two rows print as
    // "a\0b\0", which splits into "a", "b" and an empty text, so the last is dropped.
    QStringList rows = run_python(path, listing).split(QChar(0));
    rows.removeLast();
    return rows;
}

QString workbook_fact(const QString& path, const QString& expression)
{
    return run_python(path, "print(" + expression + ')').trimmed();
}

void edit_workbook(const QString& path, const QString& statements)
{
    run_python(path, statements + "\nbook.save(sys.argv[1])");
}

} // namespace morvel
