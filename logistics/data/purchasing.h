#pragma once

#include "logistics/data/logistica.h"
#include "logistics/data/tax_factor.h"

namespace morvel {

/// The Estado of a requirement or an order. Only an order is ever approved.
namespace purchase_state {
constexpr int annulled = 0, registered = 1, closed = 2, approved = 3;
}

/// log_requerimiento_det.Estado
namespace line_state {
constexpr int not_approved = 0, registered = 1, approved = 2, ordered = 3;
}

inline const QString requirement_processed = "El requeriemiento ya sido procesado";
inline const QString order_processed = "Esta orden ya ha sido procesada";

inline bool is_approved(const log_requerimiento_det& line) { return line.Estado >= line_state::approved; }

/// A note as it travels in a document text.
inline QString on_one_line(QString note) { return note.remove(u'\r').remove(u'\n').trimmed(); }

/// The state that the user chooses to end a document in, through that option set; nothing when cancelled.
std::optional<int> choose_ending(const QString& id_opcion);

/// The lines of each item and unit, in order of item.
QList<result_set> by_item_and_unit(const result_set& lines, const QString& unit_column);

} // namespace morvel
