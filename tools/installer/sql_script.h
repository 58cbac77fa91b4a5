#pragma once

#include "core/db/odbc.h"

namespace morvel {

/// One statement of an SQL file. It ends with the line that ends in ";" or, for a routine, with "END;" alone
/// on an unindented line.
struct sql_statement {
    enum { table, routine, other } kind;
    QString text;
    /// "pos/sql/sales.sql:120"
    QString origin;

    /// A routine replaces the one of its name, which stays when the server refuses the new one. A refusal is
    /// thrown with the origin in its text.
    result_set run(odbc::connection& connection) const;
    /// The name of a routine; empty for any other statement.
    QString routine_name() const;
    /// The name of a table; empty for any other statement.
    QString table_name() const;
    /// A table's statement for a temporary table of that name with the same columns, indexes and checks. It
    /// leaves out the foreign keys, which a temporary table cannot have.
    QString temporary_copy(const QString& name) const;
};

QList<sql_statement> parse_sql(const QString& script, const QString& name);
/// The statements of the files built into the program under that prefix, in the order of their paths.
QList<sql_statement> embedded_sql(const QString& prefix);

} // namespace morvel
