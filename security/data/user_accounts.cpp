#include "security/data/user_accounts.h"

#include "security/data/passwords.h"
#include "security/data/seguridad.h"

namespace morvel {

bool user_accounts::change(const QString& id_user, const std::function<bool(seg_usuarios&)>& edit)
{
    transaction tx;
    auto user = locked_row<seg_usuarios>(id_user);
    return edit(user) && seguridad::user_modificar(user) && tx.commit();
}

bool user_accounts::store_settings(const seg_usuarios& edited)
{
    return change(edited.Id_User, [&](seg_usuarios& user) {
        user.Id_Perfil = edited.Id_Perfil;
        user.Super_Usuario = edited.Super_Usuario;
        user.Cambia_Clave = edited.Cambia_Clave;
        user.Estado = edited.Estado;
        return true;
    });
}

bool user_accounts::reset_password(const QString& id_user, const QString& clave)
{
    return change(id_user, [&](seg_usuarios& user) {
        user.Cambia_Clave = 1;
        return set_password(user, clave);
    });
}

bool user_accounts::link_person(const QString& id_user, const QString& id_personal)
{
    return change(id_user, [&](seg_usuarios& user) {
        user.Id_Personal = id_personal;
        if (!locked_row<rhs_personal>(id_personal).Valido)
            return refuse("No se pudo leer el registro del personal");
        return ejecuta_sql("SELECT 1 FROM seg_usuarios WHERE Id_Personal = ?", id_personal).empty() ||
               refuse("El personal ya está vinculado a un usuario");
    });
}

bool user_accounts::unlink_person(const QString& id_user)
{
    return change(id_user, [](seg_usuarios& user) {
        user.Id_Personal.clear();
        return true;
    });
}

} // namespace morvel
