/*
 * Writes the text of a table's basic stored procedures from the description of its columns. One
 * pass over the columns collects the pieces of the statements, which are then joined and wrapped
 * in a common frame. Nothing is sent to the database here.
 */
#include "tools/generator/basic_procedures.h"

namespace morvel {
namespace {

// Id_Local becomes pIdLocal, which cannot be confused with the column in the statement.
QString parameter(const schema_column& column) { return 'p' + QString(column.name).remove(u'_'); }
QString declaration(const schema_column& column) { return parameter(column) + ' ' + column.declaration; }
QString equation(const schema_column& column) { return column.name + " = " + parameter(column); }

basic_procedure procedure(decltype(basic_procedure::kind) kind, const QString& name,
                          const QString& parameters, const QString& statement, const QString& key = {})
{
    return {kind, name, "Create Procedure " + name + '(' + parameters + ")\rBegin\r" + statement + ";\rEnd;",
            key};
}

} // namespace

QList<basic_procedure> basic_procedures(const schema_table& table)
{
    // The first three lists grow together, so that the insert pairs each column with its own
    // value.
    QStringList names, parameters, declarations, assignments, matches;
    for (const schema_column& column : table.columns) {
        // Columns that are not written get no parameter in the insert or the update.
        if (!column.written)
            continue;
        names += column.name;
        parameters += parameter(column);
        declarations += declaration(column);
        (column.key ? matches : assignments) += equation(column);
    }

    // com_venta_cab gives comventacab_listado and its companions.
    const QString base = QString(table.name).remove(u'_');
    QList<basic_procedure> made{
        procedure(basic_procedure::listado, base + "_listado", "", "Select * from " + table.name),
        procedure(basic_procedure::insertar, base + "_insertar", declarations.join(u','),
                  "Insert Into " + table.name + '(' + names.join(u',') + ") Values (" +
                      parameters.join(u',') + ')')};
    // Key columns form the condition and the others the assignments. If either list is empty, the
    // statement would be incomplete, so there is no update.
    if (!assignments.isEmpty() && !matches.isEmpty())
        made += procedure(basic_procedure::modificar, base + "_modificar", declarations.join(u','),
                          "Update " + table.name + " Set \r" + assignments.join(",\r") + "\rWhere " +
                              matches.join(" and \r"));
    // A key of two columns gives two procedures, and each looks in its own column alone, so it can
    // find several rows. This loop also takes key columns that are not written.
    for (const schema_column& column : table.columns)
        if (column.key)
            made += procedure(basic_procedure::obtener, base + "_obtener_x_" + column.name.toLower(),
                              declaration(column),
                              "Select * From " + table.name + " Where " + equation(column), column.name);
    return made;
}

} // namespace morvel
