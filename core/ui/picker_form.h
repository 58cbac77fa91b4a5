#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// A list that narrows as the user types, without reading the database again. A double click on an entry,
/// or Enter, answers its key.
class picker_form : public modal_form<> {
protected:
    explicit picker_form(const QString& caption = {});

    /// For prepare(): fills the list, or shows that message and answers false when there is nothing to list.
    bool offer(const result_set& rows, const std::function<option(const record&)>& entry,
               const QString& when_empty);
    bool offer(const result_set& rows, const QString& text_column, const QString& key_column,
               const QString& when_empty = "No existen datos para mostrar");

    /// Adds controls above the filter.
    void add_heading(const part& heading);

    txt TxtFiltro;
    lst LstResultado;

private:
    void keyPressEvent(QKeyEvent* event) override;

    QWidget& heading_ = make<QWidget>();
};

} // namespace morvel
