#include "tools/generator/entity_source.h"

namespace morvel {
namespace {

const QString banner =
    "// Written by scripts/entities from the database's tables. Do not edit.\n// clang-format off\n";
constexpr int digits_of_int = 9;

QString member(const schema_column& column)
{
    if (column.type == "DECIMAL" && column.scale == 0 && column.precision <= digits_of_int)
        return "int " + column.name + " = 0";
    if (column.type == "DECIMAL")
        return "decimal " + column.name;
    if (column.type == "DATE")
        return "QDate " + column.name;
    return (column.type == "LONGBLOB" ? "QByteArray " : "QString ") + column.name;
}

QString role(const schema_column& column)
{
    if (column.key)
        return ", column_info::key";
    if (!column.written)
        return ", column_info::read_only";
    return column.type == "LONGTEXT" ? ", column_info::long_text" : "";
}

} // namespace

QString entities_header(const QList<schema_table>& tables)
{
    QString text = banner + "#pragma once\n\n#include \"core/db/aabasent.h\"\n\nnamespace morvel {\n\n";
    for (const schema_table& table : tables) {
        text += "struct " + table.name + " : aabasent {\n";
        for (const schema_column& column : table.columns)
            text += "    " + member(column) + ";\n";
        text += "\n    static const table_info table;\n};\n\n";
    }
    return text + "std::span<const table_info* const> all_tables();\n\n} // namespace morvel\n";
}

QString entities_source(const QList<schema_table>& tables)
{
    QString text = banner + "#include \"core/entities/entidades.h\"\n\nnamespace morvel {\n\n";
    QString list;
    for (const schema_table& table : tables) {
        text += "constexpr column_info " + table.name + "_columns[] = {\n";
        for (const schema_column& column : table.columns)
            text += QString("    {\"%1\", &%2::%1%3},\n").arg(column.name, table.name, role(column));
        text += QString("};\nconstinit const table_info %1::table{\"%1\", %1_columns, make_entity<%1>};\n\n")
                    .arg(table.name);
        list += "        &" + table.name + "::table,\n";
    }
    return text +
           "std::span<const table_info* const> all_tables()\n{\n    static constexpr const table_info* "
           "tables[] = {\n" +
           list + "    };\n    return tables;\n}\n\n} // namespace morvel\n";
}

} // namespace morvel
