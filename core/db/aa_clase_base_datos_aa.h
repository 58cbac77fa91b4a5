#pragma once

#include "core/entities/entidades.h"

namespace morvel {

/// The base of the data classes, and the calls that they are made of. Each tells the user when it fails, so a
/// caller only stops.
class aa_clase_base_datos_aa {
public:
    /// The row whose n-th key column holds the value; not `Valido` when there is none or the read failed.
    template <entity E>
    static E registro_a_objeto(const value& key, int key_position = 1)
    {
        return entity_of<E>(read_row(E::table, key, key_position, ""));
    }

    static result_set obtener_tablas_bd();
    static result_set obtener_estructura_tabla(const QString& tabla);
    static result_set obtener_procedimientos_bd();

    static result_set periodos_registrados() { return query("prg_periodos"); }
    static result_set dias_periodo(const QString& id_periodo)
    {
        return query("prg_dias_periodo", id_periodo);
    }

    /// Writes a stored file to TmpFiles and gives its path; nothing for an id that is not stored.
    static std::optional<QString> descargar_file(const QString& id_archivo);
    /// Downloads a stored file and hands it to the desktop's program for its kind.
    static bool abrir_file(const QString& id_archivo);
    /// Stores the file at that path under the entity's other columns.
    [[nodiscard]] static bool cargar_archivo(gen_archivos archivo, const QString& ruta);

protected:
    /// The rows that a procedure answers.
    static result_set query(const QString& procedure, const auto&... values)
    {
        return rows_of(mysql::ejecuta(procedure, {argument(values)...}));
    }

    /// Whether a procedure ran.
    [[nodiscard]] static bool write(const QString& procedure, const auto&... values)
    {
        return mysql::ejecuta(procedure, {argument(values)...}).has_value();
    }

    /// Calls a procedure that takes every column of the entity.
    template <entity E>
    [[nodiscard]] static bool insert(const QString& procedure, const E& row)
    {
        return mysql::ejecuta(procedure, E::table.arguments_of(row)).has_value();
    }

    /// The same, but only for an entity that was read from its row.
    template <entity E>
    [[nodiscard]] static bool update(const QString& procedure, const E& row)
    {
        return was_read(row) && insert(procedure, row);
    }

    /// The rows of a statement of the class's own, with the values bound to its "?".
    static result_set ejecuta_sql(const QString& sql, const auto&... values)
    {
        return rows_of(mysql::run(sql, {argument(values)...}));
    }

    /// How many rows a write of the class's own matched; nothing when it failed.
    [[nodiscard]] static std::optional<qint64> rows_written(const QString& sql, const auto&... values)
    {
        const auto outcome = mysql::run(sql, {argument(values)...});
        return outcome ? std::optional(outcome->matched) : std::nullopt;
    }

    /// Reads a row and holds its lock until the open transaction ends.
    template <entity E>
    static E locked_row(const value& key)
    {
        return entity_of<E>(read_row(E::table, key, 1, " FOR UPDATE"));
    }

private:
    static result_set rows_of(const std::optional<odbc::outcome>& outcome);
    static record read_row(const table_info& table, const value& key, int key_position, const char* suffix);
    static bool was_read(const aabasent& row);
};

} // namespace morvel
