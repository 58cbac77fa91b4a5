/*
 * Reads the structure of the database in use into plain schema_table values. read_schema lists the
 * tables and has estructura_tabla read the columns of each. Failure is an empty optional, never a
 * table without columns.
 */
#include "tools/generator/schema.h"

#include "core/db/aa_clase_base_datos_aa.h"

namespace morvel {

std::optional<schema_table> estructura_tabla(const QString& name)
{
    schema_table table{name};
    for (const record& row : aa_clase_base_datos_aa::obtener_estructura_tabla(name))
        table.columns += {.name = row.text("Nom_Columna"),
                          .type = row.text("Tipo_Datos").toUpper(),
                          .declaration = row.text("Tipo_Dato_Mostrar"),
                          .precision = row.integer("Ancho_Numerico"),
                          .scale = row.integer("Decimales"),
                          .key = row.text("Indice") == "*",
                          .written = name != "gen_locales" || row.text("Nom_Columna") != "NumImpTk"};
    return table.columns.isEmpty() ? std::nullopt : std::optional(table);
}

std::optional<QList<schema_table>> read_schema()
{
    QList<schema_table> tables;
    for (const record& row : aa_clase_base_datos_aa::obtener_tablas_bd()) {
        const auto table = estructura_tabla(row.text("Nom_Tabla"));
        // One table that cannot be read voids the whole result, so that a caller does not take
        // part of the schema for all of it.
        if (!table)
            return std::nullopt;
        tables += *table;
    }
    // A database without tables gives nothing too, just like one that could not be read.
    return tables.isEmpty() ? std::nullopt : std::optional(tables);
}

} // namespace morvel
