#pragma once

#include "core/db/result_set.h"

#include <optional>

namespace morvel {

struct schema_column {
    QString name;
    /// The bare type word, and the type as a declaration writes it.
    QString type, declaration;
    int precision = 0, scale = 0;
    bool key = false;
    /// False for a column that the generated insert and update leave alone.
    bool written = true;
};

struct schema_table {
    QString name;
    QList<schema_column> columns;
};

/// The structure of a table, or of all of them, in the database in use; nothing when it could not be read.
std::optional<schema_table> estructura_tabla(const QString& name);
std::optional<QList<schema_table>> read_schema();

} // namespace morvel
