/*
 * Shows sheets, sections and criteria as three linked lists, and opens the form that edits a row
 * of each. A change of the current sheet loads its sections, and a change of the current section
 * loads its criteria, so loading an upper list refreshes those below through on_current. After a
 * form is saved, only the list of that record is read again, with the saved id as the row to
 * return to.
 */
#include "quality/screens/frm_setfichacalidad.h"

#include "quality/data/calidad.h"
#include "quality/screens/fichas.h"

namespace morvel {

frm_setfichacalidad::frm_setfichacalidad()
    : frm_base("Panel de Fichas de Evaluación"),
      sheets_({col("Id. Ficha", "Id_Ficha"), col("Código", "Codigo").chars(14),
               col("Descripción", "Descripcion").wide(), col("Activo", "Estado").check()}),
      sections_({col("Secciones / Agrupadores", "Descripcion").wide(), col("", "Estado").check().chars(2)}),
      criteria_({col("", "Estado").check().chars(2), col("Tipo de Criterio", "Tipo").chars(26),
                 col("Criterio de Evaluación", "Descripcion").chars(64).wide()})
{
    // Shared by a double click on a sheet and the edit button, so both open the same form.
    const auto edit_row = [this](const record& row) { edit_sheet(row.text("Id_Ficha")); };
    sheets_.lines(5).named("Fichas").on_activate(edit_row).on_current(
        [this](const record&) { load_sections(); });
    sections_.named("Secciones")
        .on_current([this](const record&) { load_criteria(); })
        .on_activate([this](const record& row) { edit_section(row.text("Id_Seccion")); });
    criteria_.lines(10).named("Criterios").on_activate([this](const record& row) {
        edit_criterion(row.text("Id_Criterio"));
    });
    set_layout(vbox{
        sheets_,
        buttons({button("&Agregar", "list-add", [this] { edit_sheet(); }),
                 row_button("&Editar", "document-edit", sheets_, edit_row)}),
        hbox{vbox{grow(sections_),
                  buttons({button("Agregar &Seccion", "list-add", [this] { edit_section(); })})},
             grow(vbox{section_text_.read_only(), grow(criteria_),
                       hbox{label("Doble click sobre una sección o un criterio para editarlo").note(),
                            spring(),
                            button("Agregar &Criterio", "list-add", [this] { edit_criterion(); })}})},
    });
}

bool frm_setfichacalidad::load_sheets(const QString& id)
{
    sheets_.set_rows(calidad::fichacab_listado(), "Id_Ficha", id);
    return bool(sheets_.rows());
}

void frm_setfichacalidad::load_sections(const QString& id)
{
    // The listing covers the sections of every sheet, so it is narrowed to the current one. With
    // no current sheet the list is emptied without a query.
    sections_.set_rows(sheet().isEmpty() ? result_set()
                                         : calidad::secficha_listado().where("Id_Ficha", sheet()),
                       "Id_Seccion", id);
}

void frm_setfichacalidad::load_criteria(const QString& id)
{
    // The section's description is repeated above its criteria, and is set here so that it changes
    // together with them.
    section_text_.set_value(sections_.current().text("Descripcion"));
    criteria_.set_rows(section().isEmpty() ? result_set() : calidad::criterio_x_seccion(section()),
                       "Id_Criterio", id);
}

void frm_setfichacalidad::edit_sheet(const QString& id)
{
    // A form closed without saving gives no id, and the lists keep their rows and position.
    if (const auto saved = show_modal<frm_fichacab_datos>(id))
        load_sheets(*saved);
}

void frm_setfichacalidad::edit_section(const QString& id)
{
    if (const auto saved = show_modal<frm_fichasec_datos>(sheet(), id))
        load_sections(*saved);
}

void frm_setfichacalidad::edit_criterion(const QString& id)
{
    // With no current section, section() is empty and frm_criterio declines to open, so nothing is
    // stored or reloaded.
    if (const auto saved = show_modal<frm_criterio>(section(), id))
        load_criteria(*saved);
}

} // namespace morvel
