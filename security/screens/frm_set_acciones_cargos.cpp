/*
 * Shows the actions beside the positions, which are marked by whether they may do the chosen
 * action. Choosing an action runs show_action(), which reads rows_ and rebuilds the list. toggle()
 * finds the activated row in rows_, stores the change and calls show_action() again, so the marks
 * come from what was read back.
 */
#include "security/screens/frm_set_acciones_cargos.h"

#include "security/data/seguridad.h"
#include "security/screens/user_rights.h"

namespace morvel {

namespace {

bool is_position(const record& row) { return row.text("Tipo") == "C"; }

/// Keyed by Identificador, because an area and a position can have the same id.
option entry(const record& row)
{
    // A position is set in by three spaces and marked from Sel, while an area gets neither:
    // "Cajero" with Tipo "C" becomes "   Cajero".
    if (is_position(row))
        return {"   " + row.text("Descripcion"), row.text("Identificador"), grant_mark(row.flag("Sel"))};
    return {row.text("Descripcion"), row.text("Identificador")};
}

} // namespace

frm_set_acciones_cargos::frm_set_acciones_cargos()
    : frm_base("Seteo de Atributos de Cargos Laborales entre Sistema")
{
    actions_.named("Acciones").chars(44).on_change([this] { show_action(); });
    positions_.named("Cargos").lines(16).on_activate([this] { toggle(); });
    set_layout(hbox{actions_,
                    grow(vbox{form{{"Atributo ", description_.read_only().chars(44)}}, grow(positions_),
                              label("Doble click sobre un cargo para otorgar o quitar la acción").note()})});
}

bool frm_set_acciones_cargos::prepare()
{
    const result_set actions = seguridad::accioncargo_listado().sorted_by("Id_Registro");
    actions_.set_options(options_of(actions, "Descripcion", "Id_Registro")).choose_first();
    return bool(actions);
}

void frm_set_acciones_cargos::show_action()
{
    description_.set_value(actions_.chosen().text);
    // With no action chosen, the list is emptied without a query.
    rows_ = actions_.empty() ? result_set() : seguridad::acciones_cargo(actions_.value());
    positions_.refresh(options_of(rows_, entry));
}

void frm_set_acciones_cargos::toggle()
{
    // The list holds Identificador but the store takes Id_Registro, so the row is looked up first.
    // Areas fail is_position() and are ignored.
    const record row = rows_.find("Identificador", positions_.value());
    if (is_position(row) && seguridad::procesar_acciones_cargo(actions_.value(), row.text("Id_Registro")))
        show_action();
}

} // namespace morvel
