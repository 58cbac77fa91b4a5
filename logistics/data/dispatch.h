#pragma once

#include "logistics/data/produccion.h"

#include <QSet>

namespace morvel {

/// The programming rows of one day that are to be cooked, and what they take out of one warehouse.
class dispatch {
public:
    /// Reads the site's pending rows of that day, none of them ticked.
    void load(QDate fecha);
    void set_warehouse(const QString& id_almacen);
    void toggle(const record& programming);
    void tick_all();

    const result_set& pending() const { return pending_; }
    bool is_ticked(const record& programming) const
    {
        return ticked_.contains(programming.text("Id_Programacion"));
    }
    /// `Stock_Actual` is null for an item without stock control, which is never short.
    const result_set& items() const { return items_; }
    static bool is_short(const record& item);

    /// The id of the warehouse movement; nothing, after saying why, when it was not dispatched.
    std::optional<QString> send() const;

private:
    QStringList ticked_ids() const;
    void load_items();
    document_text text() const;

    QDate fecha_;
    QString id_almacen_;
    result_set pending_, items_;
    QSet<QString> ticked_;
};

} // namespace morvel
