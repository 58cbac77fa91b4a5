#pragma once

#include "tools/generator/schema.h"

namespace morvel {

struct procedure_report {
    /// A heading and one line for each procedure.
    QString text;
    bool complete = true;
    /// The lines of those left to the area file that writes them.
    QStringList left;
};

/// Makes or replaces the basic procedures of a table in the database in use, going on past a refusal. One
/// that an area's file writes is left as the installer made it.
procedure_report crear_prcbasicos_tabla(const schema_table& table);

} // namespace morvel
