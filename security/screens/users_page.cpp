/*
 * Lists the users of one profile and keeps the site and attribute lists on the current one. The
 * buttons open modal dialogs, and a change that was stored loads the profile's users again with
 * the affected user's id to return to.
 */
#include "security/screens/users_page.h"

#include "security/data/seguridad.h"
#include "security/data/user_accounts.h"
#include "security/screens/usuarios.h"

namespace morvel {

users_page::users_page()
    : users_({col("Usuario", "User_Nombre").chars(14), col("Personal", "NomPersonal").wide(),
              col("Id. User", "Id_User")})
{
    users_.lines(8).named("Usuarios").on_activate([this](const record&) { edit_.click(); });
    users_.on_current([this](const record& user) {
        sites_.load(user.text("Id_User"));
        attributes_.load(user.text("Id_User"));
    });
    // edit() takes either kind of id: a profile's starts a new user, a user's opens that user. The
    // dialog tells them apart by length.
    add_.on_click([this] { edit(id_perfil_); });
    edit_.on_click([this] { edit(users_.current().text("Id_User")); });
    reset_.on_click([this] { reset_password(users_.current()); });
    link_.on_click([this] { link_person(users_.current()); });
    set_layout(
        hbox{grow(users_), vbox{add_, edit_, reset_, link_, spring()},
             vbox{group("Acceso a Locales", sites_.lines(4)), group("Atributos del Usuario", attributes_)}});
}

void users_page::load(const QString& id_perfil, const QString& id_user)
{
    id_perfil_ = id_perfil;
    users_.set_rows(seguridad::usuarios_x_perfiles(id_perfil), "Id_User", id_user);
}

void users_page::edit(const QString& profile_or_user)
{
    if (const auto saved = show_modal<frm_usuarios_datos>(profile_or_user))
        load(id_perfil_, *saved);
}

void users_page::reset_password(const record& user)
{
    const QString id = user.text("Id_User"), name = user.text("User_Nombre");
    // The record is tested first, so an empty list raises no question.
    if (user && pregunta("¿Esta seguro de que quiere resetear el usuario: " + name + '?') &&
        show_modal<frm_resetear_clave>(id, name))
        load(id_perfil_, id);
}

void users_page::link_person(const record& user)
{
    if (!user)
        return;
    const QString id = user.text("Id_User");
    bool changed = false;
    // One button does both jobs: an empty Id_Personal leads to the picker, a filled one to the
    // question about unlinking.
    if (user.text("Id_Personal").isEmpty()) {
        const auto person = show_modal<frm_selecpersonaluser>();
        changed = person && user_accounts::link_person(id, *person);
    } else if (pregunta("¿Esta seguro de desvincular a: " + user.text("NomPersonal") + " de " +
                        user.text("User_Nombre") + '?')) {
        changed = user_accounts::unlink_person(id);
    }
    if (changed)
        load(id_perfil_, id);
}

} // namespace morvel
