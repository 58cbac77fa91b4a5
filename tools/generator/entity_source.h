#pragma once

#include "tools/generator/schema.h"

namespace morvel {

/// The texts of core/entities/entidades.h and entidades.cpp.
QString entities_header(const QList<schema_table>& tables);
QString entities_source(const QList<schema_table>& tables);

} // namespace morvel
