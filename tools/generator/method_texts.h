#pragma once

#include "tools/generator/schema.h"

namespace morvel {

/// Texts to paste, as rows of Procedimiento and Codigo: a data class's method for each basic procedure of the
/// table, and the skeletons that fill a screen's record and read it.
result_set crear_cursor_codigo(const schema_table& table);

} // namespace morvel
