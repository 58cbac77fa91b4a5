#pragma once

#include "logistics/data/produccion.h"

namespace morvel {

/// A recipe being edited. Quantities are per portion, in each item's consumption unit. An added line waits
/// for save(); a stored one is deleted the moment it is removed.
class recipe {
public:
    /// A new one when the id is empty.
    explicit recipe(const QString& id_receta);

    bool is_new() const { return is_new_; }
    /// False when the stored recipe could not be read.
    bool loaded() const { return lines_ && (is_new_ || header.Valido); }
    const result_set& lines() const { return lines_; }

    // Each says why when it answers false, and then leaves the recipe as it was.
    bool add(const log_items& item, decimal cantidad);
    bool remove(const record& line);
    [[nodiscard]] bool save();

    prd_recetas_cab header;

private:
    bool is_new_;
    int stored_state_;
    result_set lines_;
};

} // namespace morvel
