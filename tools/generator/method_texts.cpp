/*
 * Turns one table's structure into pasteable code, as rows of a title and a text. The function
 * method writes a C++ wrapper that calls a basic procedure by name, and crear_cursor_codigo
 * gathers these wrappers. It then adds two rows built from the columns: one assigns to a record's
 * fields, the other reads them.
 */
#include "tools/generator/method_texts.h"

#include "tools/generator/basic_procedures.h"

namespace morvel {
namespace {

QList<value> method(const QString& table, const basic_procedure& procedure)
{
    const QString subject = table.section(u'_', 1);
    const QString write = "static bool %1_%2(const %3& oReg) { return %4(\"%5\", oReg); }";
    switch (procedure.kind) {
    case basic_procedure::insertar:
        return {"Insertar", write.arg(subject, "insertar", table, "insert", procedure.name)};
    case basic_procedure::modificar:
        return {"Modificar", write.arg(subject, "modificar", table, "update", procedure.name)};
    case basic_procedure::listado:
        return {
            "Listado",
            QString("static result_set %1_listado() { return query(\"%2\"); }").arg(subject, procedure.name)};
    case basic_procedure::obtener: break;
    }
    // A key Id_Menu gives the title Buscar_x_Id_Menu, the suffix obtener_x_id_menu and the
    // parameter lcIdMenu: lower case in the function's name, underscores dropped in the
    // parameter's.
    return {"Buscar_x_" + procedure.key,
            QString("static result_set %1_obtener_x_%2(const QString& %3) { return query(\"%4\", %3); }")
                .arg(subject, procedure.key.toLower(), "lc" + QString(procedure.key).remove(u'_'),
                     procedure.name)};
}

} // namespace

result_set crear_cursor_codigo(const schema_table& table)
{
    result_set texts({"Procedimiento", "Codigo"});
    const QList<basic_procedure> procedures = basic_procedures(table);
    // The outer loop fixes the order of the rows by kind, whatever order basic_procedures returns;
    // within a kind its order is kept.
    for (const auto kind : {basic_procedure::insertar, basic_procedure::modificar, basic_procedure::listado,
                            basic_procedure::obtener})
        for (const basic_procedure& procedure : procedures)
            if (procedure.kind == kind)
                texts.append(method(table.name, procedure));

    QStringList filling{table.name + " oReg;"}, reading;
    for (const schema_column& column : table.columns) {
        filling += "oReg." + column.name + " = ;";
        reading += "= oReg." + column.name + ';';
    }
    texts.append({"Objeto", filling.join(u'\n')});
    texts.append({"Igualar", reading.join(u'\n')});
    return texts;
}

} // namespace morvel
