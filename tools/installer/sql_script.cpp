/*
 * Cuts SQL scripts into statements and runs them one at a time. parse_sql reads a script line by
 * line and stores each statement with its kind and origin, without the closing semicolon;
 * embedded_sql does this for a folder of built-in files. The kind decides where a statement ends,
 * while run looks at the text itself to find a routine, which make_routine then creates or
 * replaces.
 */
#include "tools/installer/sql_script.h"

#include "core/base/files.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace morvel {
namespace {

const QRegularExpression routine_heading(R"(^CREATE (PROCEDURE|FUNCTION) (\w+))",
                                         QRegularExpression::CaseInsensitiveOption);

const QRegularExpression table_heading(R"(^CREATE TABLE (?:IF NOT EXISTS )?(\w+))",
                                       QRegularExpression::CaseInsensitiveOption);

// The match takes in the comma before the key, so that removing it leaves a valid list: "a INT,
// FOREIGN KEY (a) REFERENCES t (b))" becomes "a INT)".
const QRegularExpression
    foreign_key(R"(,\s*(?:CONSTRAINT \w+ )?FOREIGN KEY\s*\([^)]*\)\s*REFERENCES \w+\s*\([^)]*\))"
                R"((?:\s+ON (?:DELETE|UPDATE) (?:CASCADE|RESTRICT|SET NULL|SET DEFAULT|NO ACTION))*)",
                QRegularExpression::CaseInsensitiveOption);

auto kind_of(const QString& first_line)
{
    if (routine_heading.match(first_line).hasMatch())
        return sql_statement::routine;
    return first_line.startsWith("CREATE TABLE") ? sql_statement::table : sql_statement::other;
}

/// Makes the routine. One of its name is replaced only once the server has taken the new text under another
/// name: a routine that the server would not make again, for want of a right, say, is never dropped.
result_set make_routine(odbc::connection& connection, const QString& text,
                        const QRegularExpressionMatch& heading)
{
    constexpr int routine_exists = 1304;
    try {
        return connection.run(text).rows;
    } catch (const odbc::error& refusal) {
        if (refusal.code() != routine_exists)
            throw;
    }
    const QString kind = heading.captured(1), name = heading.captured(2), trial = "rutina_en_prueba";
    // A trial left behind by an interrupted run would make the next CREATE fail.
    connection.run("DROP " + kind + " IF EXISTS " + trial);
    // Only the name in the heading is replaced, by its position; the same word in the body stays.
    connection.run(QString(text).replace(heading.capturedStart(2), name.size(), trial));
    connection.run("DROP " + kind + ' ' + trial);
    connection.run("DROP " + kind + ' ' + name);
    return connection.run(text).rows;
}

} // namespace

result_set sql_statement::run(odbc::connection& connection) const
{
    try {
        const auto heading = routine_heading.match(text);
        return heading.hasMatch() ? make_routine(connection, text, heading) : connection.run(text).rows;
    } catch (const odbc::error& refusal) {
        // The code and state are passed on, so that a caller can still tell errors apart.
        throw odbc::error(origin + ": " + refusal.text(), refusal.code(), refusal.state());
    }
}

QString sql_statement::routine_name() const { return routine_heading.match(text).captured(2); }

QString sql_statement::table_name() const
{
    return kind == table ? table_heading.match(text).captured(1) : QString();
}

QString sql_statement::temporary_copy(const QString& name) const
{
    // The whole heading goes, so "CREATE TABLE IF NOT EXISTS ventas (" becomes "CREATE TEMPORARY
    // TABLE copia (" for the name copia.
    return QString(text).replace(table_heading, "CREATE TEMPORARY TABLE " + name).remove(foreign_key);
}

QList<sql_statement> parse_sql(const QString& script, const QString& name)
{
    QList<sql_statement> statements;
    bool open = false;
    int number = 0;
    for (const QString& line : script.split(u'\n')) {
        ++number;
        // Skipped lines have already been counted, so origins keep the file's own line numbers.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith("--"))
            continue;
        if (!open)
            statements += {kind_of(line), "", name + ':' + QString::number(number)};
        sql_statement& statement = statements.last();
        // Lines inside a routine's body end in semicolons too, so only a bare END; closes it, and
        // the indented END; of an inner block does not.
        open = statement.kind == sql_statement::routine ? line != "END;" : !line.endsWith(u';');
        statement.text += open ? line + '\n' : line.chopped(1);
    }
    return statements;
}

QList<sql_statement> embedded_sql(const QString& prefix)
{
    const QDir root(":/" + prefix);
    QStringList paths;
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths += files.next();
    // QDirIterator promises no order.
    paths.sort();

    QList<sql_statement> statements;
    for (const QString& path : paths)
        statements += parse_sql(QString::fromUtf8(read_file(path).value()), root.relativeFilePath(path));
    return statements;
}

} // namespace morvel
