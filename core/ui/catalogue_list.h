#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The list of a catalogue, with "Agregar" and "Editar". After a save it reloads and moves to that record.
class catalogue_list : public frm_base {
protected:
    struct settings {
        QString caption;
        QList<col> columns;
        /// The column that holds a record's id.
        QString key;
        std::function<result_set()> rows;
        /// The column to order by, when not as the rows come.
        QString order;
        /// Opens the record screen, for a new record when the id is empty.
        std::function<std::optional<QString>(const QString& id)> edit;
        QString add_caption = "&Agregar";
        QString edit_caption = "&Editar";
    };

    /// Lays the screen out as the grid over its two buttons.
    explicit catalogue_list(settings given);

    /// Adds controls above the grid, such as a filter.
    void add_heading(const part& heading);
    /// Adds a button after the others.
    void add_button(btn& command);

    bool prepare() override { return reload(); }
    /// Reads the rows again and makes that record current.
    bool reload(const QString& id = {});

    grd grid;
    btn btnAgregar, btnEditar;

private:
    void edit(const QString& id);

    settings settings_;
    QWidget& heading_ = make<QWidget>();
    QWidget& commands_ = make<QWidget>();
};

/// A catalogue's `edit` when its record screen takes just the id.
template <class Screen>
std::optional<QString> edit_with(const QString& id)
{
    return show_modal<Screen>(id);
}

} // namespace morvel
