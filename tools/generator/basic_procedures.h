#pragma once

#include "tools/generator/schema.h"

namespace morvel {

struct basic_procedure {
    enum { listado, insertar, modificar, obtener } kind;
    QString name;
    QString text;
    /// The column that a get-by-key procedure looks in.
    QString key;
};

/// The listing, insert, update and get-by-key procedures of a table. One that is all key has no update.
QList<basic_procedure> basic_procedures(const schema_table& table);

} // namespace morvel
