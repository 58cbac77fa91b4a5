/*
 * Maintains the security profiles together with their menu rights and users. Making a profile
 * current loads it into operfil_, and the editor, the rights and the users page follow from that.
 * While a profile is being entered the grid and the pages are disabled, so operfil_ is not
 * replaced under the user's hands. A successful save, or a cancel, returns to viewing and reads
 * the profiles again.
 */
#include "security/screens/frm_panel_seguridad.h"

#include "core/ui/pictures.h"
#include "security/data/seguridad.h"
#include "security/screens/menu_tree.h"

namespace morvel {

namespace {

// An option of free access is ticked even when the profile has no right of its own to it.
bool granted(const record& row) { return row.flag("Acceso") || row.flag("Libre_Acceso"); }

QString option_text(const record& row) { return indented_option(row, "Texto_Mostrar"); }

void relabel(btn& button, const QString& picture, const QString& tip)
{
    button.setIcon(load_icon(picture));
    button.named(tip).setToolTip(tip);
}

} // namespace

frm_panel_seguridad::frm_panel_seguridad()
    : frm_base("Panel de Seguridad del Sistema"),
      profiles_({col("Descripción del Perfil ", "Desc_Larga").wide(), col("Activo", "Estado").check()}),
      rights_({col::ticks("", granted), col("Descripción de la Opción de Menu", option_text)})
{
    // Set before the handlers and conditions below are put to use, since viewing() compares it
    // with "VP".
    accion = "VP";
    profiles_.lines(6).named("Perfiles").enabled_when([this] { return viewing(); });
    profiles_.on_current([this](const record& row) { show_profile(row); });
    rights_.named("Permisos").on_activate([this](const record& row) { toggle_right(row); });
    rights_.row_colour([](const record& row) { return is_entry(row) ? QColor() : QColor(0xdfeaee); });
    // The two buttons keep their handlers for good; the mode at the moment of the click decides
    // between add and save, or edit and cancel.
    first_.on_click([this] { viewing() ? add() : save(); });
    second_.on_click([this] { viewing() ? edit() : cancel(); });
    pages_.page("Permisos Acceso", rights_).page("Usuarios", users_).enabled_when([this] {
        return viewing();
    });
    set_layout(vbox{hbox{grow(profiles_), grow(editor()), vbox{first_, second_, spring()}}, grow(pages_)});
}

part frm_panel_seguridad::editor()
{
    // The fields are bound to members of operfil_, so code that replaces it must call
    // show_record() afterwards. The active flag opens only in "EP"; a new profile keeps the Estado
    // of 1 given by add().
    return form{
        {"Id. Perfil", key(operfil_.Id_Perfil)},
        {"Desc. Larga",
         desc_larga_.bind(operfil_.Desc_Larga).read_only().required("Ingrese descripción larga")},
        {"Desc. Corta",
         desc_corta_.bind(operfil_.Desc_Corta).read_only().required("Ingerse descripción corta")},
        {"Anotación ", anotacion_.bind(operfil_.Anotacion).read_only().required("Ingrese anotación")},
        flag("Activo", operfil_.Estado).enabled_when([this] { return accion == "EP"; }),
    };
}

bool frm_panel_seguridad::load_profiles(const QString& id_perfil)
{
    const result_set rows = seguridad::perfil_listado();
    profiles_.set_rows(rows.sorted_by("Desc_Larga"), "Id_Perfil", id_perfil);
    return bool(rows);
}

void frm_panel_seguridad::show_profile(const record& row)
{
    operfil_ = seguridad::registro_a_objeto<seg_perfiles>(row.text("Id_Perfil"));
    show_record();
    load_rights();
    users_.load(operfil_.Id_Perfil);
}

void frm_panel_seguridad::load_rights(const QString& id_menu)
{
    // Without a valid profile the list is emptied, so the rights of the previous one do not stay
    // on screen.
    rights_.set_rows(operfil_.Valido ? seguridad::permisos_x_perfil(operfil_.Id_Perfil) : result_set(),
                     "Id_Menu", id_menu);
}

void frm_panel_seguridad::toggle_right(const record& row)
{
    if (!is_entry(row))
        return;
    // Free access does not depend on the profile, so there is no right to withdraw. For other
    // entries the rights are read again after a successful change, with the same Id_Menu to return
    // to that row.
    if (row.flag("Libre_Acceso"))
        mensaje("La opción seleccionada es de libre acceso, no es posible quitarle el acceso");
    else if (seguridad::procesar_permiso_perfil(operfil_.Id_Perfil, row.text("Id_Menu")))
        load_rights(row.text("Id_Menu"));
}

void frm_panel_seguridad::set_mode(const QString& mode)
{
    accion = mode;
    desc_larga_.read_only(viewing());
    desc_corta_.read_only(viewing());
    anotacion_.read_only(viewing());
    if (viewing()) {
        relabel(first_, "add.png", "Agregar Nuevo Perfil");
        relabel(second_, "editar.png", "Editar Nuevo Perfil");
    } else {
        relabel(first_, "save.png", "Grabar Registro de Perfil");
        relabel(second_, "nosave.png", "Cancelar Ingres de Registro");
        desc_larga_.focus();
        // What Esc would lose is what is typed from here on.
        note_loaded();
    }
}

void frm_panel_seguridad::add()
{
    // Fields other than Estado go back to their defaults. The record is shown before set_mode(),
    // whose note_loaded() then takes the blank form as the starting point.
    operfil_ = {.Estado = 1};
    show_record();
    set_mode("NP");
}

void frm_panel_seguridad::edit()
{
    if (operfil_.Valido)
        set_mode("EP");
}

void frm_panel_seguridad::save()
{
    // Refused later, a new profile would leave its id unused.
    if (!passes_checks() || !mysql::storable(seg_perfiles::table.arguments_of(operfil_)))
        return;
    // Only a new profile takes an id; an edited one keeps its own. If none can be generated,
    // nothing is inserted and the entry stays open.
    if (accion == "NP") {
        const auto id = sistema::generar_indice("SEG01");
        if (!id)
            return;
        operfil_.Id_Perfil = *id;
        show_record();
    }
    // When the store fails, the mode and the typed values stay as they are. On success the id is
    // passed on so that the list returns to this profile.
    if (accion == "NP" ? seguridad::perfil_insertar(operfil_) : seguridad::perfil_modificar(operfil_)) {
        set_mode("VP");
        load_profiles(QString(operfil_.Id_Perfil));
    }
}

void frm_panel_seguridad::cancel()
{
    // The typed values are not undone here; show_profile() replaces operfil_ when a row becomes
    // current after the reload.
    set_mode("VP");
    load_profiles();
}

} // namespace morvel
