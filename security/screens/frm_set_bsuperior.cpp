/*
 * Shows the menu as an indented list where the current user puts entries on the quick access bar
 * or takes them off. load() reads the options, toggle() stores one change and loads again, and
 * done() has the bar rebuilt.
 */
#include "security/screens/frm_set_bsuperior.h"

#include "core/system/services.h"
#include "security/data/seguridad.h"
#include "security/screens/menu_tree.h"

namespace morvel {

namespace {

QString picture(const record& row)
{
    // An entry's picture depends on Sel being above zero; other rows are told apart by Tipo_Menu.
    if (is_entry(row))
        return row.integer("Sel") > 0 ? "acceso.png" : "noacceso.png";
    return row.text("Tipo_Menu") == "M" ? "menu.png" : "submenu.png";
}

} // namespace

frm_set_bsuperior::frm_set_bsuperior() : frm_base("Seteo de Barra Superior de Acceso Rápido")
{
    LstOpciones.lines(22).chars(52).on_activate([this] { toggle(); });
    set_layout(
        vbox{LstOpciones, label("Doble click sobre una opción para ponerla en la barra o quitarla").note()});
}

bool frm_set_bsuperior::load()
{
    rows_ = seguridad::opciones_bsup_x_user();
    LstOpciones.refresh(options_of(rows_, [](const record& row) {
        // The indent is the length of Id_Menu less three, so an id of five characters gets two
        // spaces.
        return option{indented_option(row, "Opcion"), row.text("Id_Menu"), picture(row)};
    }));
    return bool(rows_);
}

void frm_set_bsuperior::toggle()
{
    const record row = rows_.find("Id_Menu", LstOpciones.value());
    if (!is_entry(row))
        return;
    if (row.flag("BSuperior"))
        mensaje("La opcion seleccionada esta configurada para siempre estar presente en la barrra superior");
    else if (seguridad::procesar_bsup_x_user(oUser.Id_User, row.text("Id_Menu")))
        load();
}

void frm_set_bsuperior::done(int result)
{
    // Rebuilt once on closing, whatever the result, rather than after each toggle, and only if
    // lProduccion is set.
    if (lProduccion)
        services.rebuild_top_bar();
    frm_base::done(result);
}

} // namespace morvel
