/*
 * Adds and edits users, sets temporary passwords and offers persons or users to pick from. The
 * same form serves new and existing users, and the kind of id it receives decides which. The
 * double password entry is shared by the new-user form and the reset dialog, and both go on only
 * once confirmed() returns a value.
 */
#include "security/screens/usuarios.h"

#include "security/data/passwords.h"
#include "security/data/seguridad.h"
#include "security/data/user_accounts.h"
#include "security/screens/staff_lookups.h"

namespace morvel {

namespace {

// Tells a profile's id from a user's: "001" has three characters, "US001" has five.
constexpr int profile_id_length = 3;

} // namespace

part typed_password::boxes()
{
    return form{{"Clave", clave_.password()}, {"Repite Clave", repite_.password()}};
}

// Checks in order and reports the first problem only. The comparison is case-sensitive, so
// "Inicial1" and "inicial1" do not match.
std::optional<QString> typed_password::confirmed()
{
    if (clave_.empty())
        clave_.object_to("Ingrese nueva clave");
    else if (repite_.empty())
        repite_.object_to("Ingrese confirmación de clave");
    else if (clave_.value() != repite_.value())
        repite_.ask_again("La confirmación de la nueva clave es incorrecto");
    else
        return clave_.value();
    return std::nullopt;
}

frm_usuarios_datos::frm_usuarios_datos(const QString& id)
    : record_form({.id_tabla = "SEG02",
                   .new_caption = "Agregar nuevo usuario",
                   .edit_caption = "Edición de datos del usuario",
                   .saved = "Nuevo usuario grabado",
                   .updated = "Datos del usuario actualizados",
                   .insert = seguridad::user_insertar,
                   .update = user_accounts::store_settings},
                  id.size() == profile_id_length ? QString() : id)
{
    // Both values are fixed for a new user: their controls below are read-only while is_new()
    // holds.
    if (is_new())
        oreg = {.Id_Perfil = id, .Cambia_Clave = 1};
    const part account = form{
        {"Id. User", key(oreg.Id_User)},
        {"Perfil de Seguridad", make<cntperfil>()
                                    .bind(oreg.Id_Perfil)
                                    .read_only(is_new())
                                    .required("Seleccione perfil de seguridad")},
        {"Nombre de Usuario",
         text(oreg.User_Nombre).max(20).read_only(!is_new()).required("Ingrese nombre de usuario")},
        active(oreg.Estado),
        flag("Super Usuario", oreg.Super_Usuario),
        flag("El usuario debe cambiar su clave en la proxima sesión", oreg.Cambia_Clave).read_only(is_new()),
    };
    set_layout(is_new() ? part(vbox{account, group("Clave inicial", password_.boxes())}) : account);
}

bool frm_usuarios_datos::before_save()
{
    // An edit needs neither check: the name is read-only and the password boxes are not laid out.
    if (!is_new())
        return true;
    const result_set namesakes = seguridad::user_obtener_x_nomuser(oreg.User_Nombre);
    // A failed query is not an empty one; going on here would take an unchecked name for a free
    // one.
    if (!namesakes)
        return false;
    if (!namesakes.empty())
        return refuse("El nombre de usuario ya sido registrado");
    const auto clave = password_.confirmed();
    if (!clave || !set_password(oreg, *clave))
        return false;
    oreg.FecClaveCaduca = today();
    return true;
}

frm_resetear_clave::frm_resetear_clave(const QString& id_user, const QString& nombre)
    : modal_form("Clave temporal de " + nombre)
{
    // id_user is copied because the button runs this after the constructor's reference parameter
    // has gone out of scope.
    const auto reset = [this, id_user] {
        if (const auto clave = password_.confirmed();
            clave && user_accounts::reset_password(id_user, *clave)) {
            mensaje("La clave fue reseteada; el usuario deberá cambiarla en su próxima sesión");
            // Reached only once the password is stored; otherwise the dialog stays open for
            // another try.
            finish(true);
        }
    };
    set_layout(vbox{password_.boxes(), buttons({button("&Grabar", "document-save", reset).primary()})});
}

bool frm_selecpersonaluser::prepare()
{
    const result_set persons = seguridad::personal_sin_usuario_vinculado();
    LstResultado.set_options(options_of(persons, "ApeNom", "Id_Personal"));
    return bool(persons);
}

bool frm_selecusuario::prepare()
{
    return offer(registered_table({"SEG02", "Id_User", "User_Nombre"}).list(registered_table::rows::all),
                 "Descripcion", "Indice");
}

} // namespace morvel
