#pragma once

#include "logistics/data/purchasing.h"

namespace morvel {

struct requirement_line : log_requerimiento_det {
    QString Desc_Item, Desc_UMed;

    /// A line not yet stored, asked by hand in the item's purchase or consumption unit.
    static requirement_line of(const log_items& item, const log_undmedida& unit, decimal cantidad);
};

/// A purchase requirement being edited, with one line for each item. Added quantities wait for save(); a
/// stored line is deleted the moment it is removed.
class requirement {
public:
    /// A new one of that site when the id is empty.
    requirement(const QString& id_local, const QString& id_requerimiento);

    bool is_new() const { return is_new_; }
    /// False when the stored requirement could not be read.
    bool loaded() const { return loaded_; }
    bool editable() const { return header.Estado == purchase_state::registered; }
    /// `Desc_Item`, `UndMedida`, `Cant_Solic` and `Id_Item`.
    result_set rows() const;
    document_text text() const;

    // Each says why when it answers false, and then leaves the requirement as it was.
    bool add(const requirement_line& line);
    /// Adds the ingredients of the site's approved programming of the period, again at each call.
    bool add_programming();
    bool remove(const QString& id_item);
    [[nodiscard]] bool save();

    log_requerimiento_cab header;

private:
    bool is_new_, loaded_;
    QList<requirement_line> lines_;
};

} // namespace morvel
