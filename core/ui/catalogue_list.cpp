#include "core/ui/catalogue_list.h"

#include <QLayout>

namespace morvel {

catalogue_list::catalogue_list(settings given)
    : frm_base(given.caption), grid(given.columns), btnAgregar(given.add_caption, "list-add"),
      btnEditar(given.edit_caption, "document-edit"), settings_(std::move(given))
{
    grid.lines(14).on_activate([this](const record&) { btnEditar.click(); });
    btnAgregar.on_click([this] { edit({}); });
    btnEditar.on_click([this] {
        if (const record row = grid.current())
            edit(row.text(settings_.key));
    });
    buttons({btnAgregar, btnEditar}).fill(commands_, 0);
    set_layout(vbox{heading_, grid, commands_});
    heading_.hide();
}

void catalogue_list::add_heading(const part& heading)
{
    heading.fill(heading_, 0);
    heading_.show();
}

void catalogue_list::add_button(btn& command) { commands_.layout()->addWidget(&command); }

bool catalogue_list::reload(const QString& id)
{
    const result_set rows = settings_.rows();
    grid.set_rows(settings_.order.isEmpty() ? rows : rows.sorted_by(settings_.order), settings_.key, id);
    return bool(rows);
}

void catalogue_list::edit(const QString& id)
{
    if (const auto saved = settings_.edit(id))
        reload(*saved);
}

} // namespace morvel
