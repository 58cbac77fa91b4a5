#pragma once

#include "logistics/data/purchasing.h"

namespace morvel {

/// A purchase order being edited. Prices are before tax, and amounts are rounded only in its text. An added
/// line waits for save(); a stored one is deleted the moment it is removed.
class purchase_order {
public:
    /// A new one when the id is empty.
    explicit purchase_order(const QString& id_orden);

    bool is_new() const { return is_new_; }
    /// False when the stored order could not be read.
    bool loaded() const { return lines_ && (is_new_ || header.Valido); }
    bool editable() const { return header.Estado == purchase_state::registered; }
    /// Removed lines count, so that an order can be emptied.
    bool ever_had_lines() const { return had_lines_; }
    bool lost_stored_lines() const { return obliga_grabar_; }

    const result_set& lines() const { return lines_; }
    /// The lines summed by item and unit, each at its highest price.
    result_set items() const;
    /// The requirement lines that it holds.
    QStringList required_ids() const;
    document_text text() const;

    // Each says why when it answers false, and then leaves the order as it was.
    bool add_required(const QString& id_det_requer, decimal precio);
    bool add_unrequired(const QString& id_item, decimal cantidad, decimal precio, const QString& id_user);
    /// Every line of the item.
    bool remove(const QString& id_item);
    [[nodiscard]] bool save();

    log_orden_cabecera header;

private:
    bool add(const log_orden_detalle& line);

    bool is_new_;
    result_set lines_;
    bool had_lines_, obliga_grabar_ = false;
};

} // namespace morvel
