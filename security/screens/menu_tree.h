#pragma once

#include "core/ui/mensistema.h"

namespace morvel {

// For the lists that show the rows of prg_menu as a tree.

inline bool is_entry(const record& row) { return row.text("Tipo_Menu") == "E"; }

/// The prompt in that column, set in by the depth of the row's id.
inline QString indented_option(const record& row, QAnyStringView column)
{
    constexpr int pad_id_length = 3;
    return QString(row.text("Id_Menu").size() - pad_id_length, u' ') + plain_prompt(row.text(column));
}

} // namespace morvel
