#pragma once

#include "security/screens/user_rights.h"

namespace morvel {

/// The users of one profile, with the sites and the attributes of the current one.
class users_page : public cnt {
public:
    users_page();

    void load(const QString& id_perfil, const QString& id_user = {});

private:
    void edit(const QString& profile_or_user);
    void reset_password(const record& user);
    void link_person(const record& user);

    QString id_perfil_;
    grd users_;
    btnimg add_{"add.png", "Agregar Usuario", 22}, edit_{"editar.png", "Editar Usuario", 22},
        reset_{"clave.png", "Resetear password usuario", 22},
        link_{"vicpersonal.png", "Vincular con Registro de Personal", 22};
    site_access sites_{site_access::listing::granted_first};
    user_attributes attributes_;
};

} // namespace morvel
