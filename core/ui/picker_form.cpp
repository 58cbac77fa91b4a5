/*
 * Base for dialogs that pick one entry from a filtered list. A derived form's prepare() calls
 * offer() to fill the list and returns its answer; typing then narrows the list, and activating an
 * entry finishes the form with its key.
 */
#include "core/ui/picker_form.h"

#include "core/ui/pictures.h"

namespace morvel {

picker_form::picker_form(const QString& caption) : modal_form(caption)
{
    TxtFiltro.named("Filtro").on_change([this] { LstResultado.set_filter(TxtFiltro.value()); });
    TxtFiltro.setPlaceholderText("Escriba para filtrar");
    TxtFiltro.addAction(load_icon("buscar.png"), QLineEdit::LeadingPosition);
    LstResultado.lines(16).on_activate([this] { finish(LstResultado.value()); });
    LstResultado.setMinimumWidth(520);
    set_layout(vbox{heading_, TxtFiltro, LstResultado});
    // Has its place in the layout from the start but stays hidden, so forms without a heading show
    // no gap; add_heading() reveals it.
    heading_.hide();
}

bool picker_form::offer(const result_set& rows, const std::function<option(const record&)>& entry,
                        const QString& when_empty)
{
    // The new options are filtered at once by what the filter box already holds.
    LstResultado.set_options(options_of(rows, entry)).set_filter(TxtFiltro.value());
    // A failed query answers false without the message, which is kept for a query that worked but
    // found nothing.
    return rows && (!rows.empty() || refuse(when_empty));
}

bool picker_form::offer(const result_set& rows, const QString& text_column, const QString& key_column,
                        const QString& when_empty)
{
    return offer(
        rows,
        [&](const record& row) {
            // The column names are only borrowed, which is enough while offer() is still running.
            return option{row.text(text_column), row.text(key_column)};
        },
        when_empty);
}

void picker_form::add_heading(const part& heading)
{
    heading.fill(heading_, 0);
    heading_.show();
}

void picker_form::keyPressEvent(QKeyEvent* event)
{
    // A one-line box has no use for the Down key, so it reaches the form, which moves on to the
    // list.
    if (event->key() == Qt::Key_Down && TxtFiltro.hasFocus())
        LstResultado.focus();
    else
        modal_form::keyPressEvent(event);
}

} // namespace morvel
