#pragma once

#include "core/ui/picker_form.h"
#include "core/ui/record_form.h"

namespace morvel {

/// A password that the administrator types twice.
class typed_password {
public:
    part boxes();
    /// Nothing, after saying why, unless both boxes hold the same one.
    std::optional<QString> confirmed();

private:
    txt clave_, repite_;
};

/// Takes a profile's id for a new user of that profile, or a user's id, which is never three characters long.
class frm_usuarios_datos : public record_form<seg_usuarios> {
public:
    explicit frm_usuarios_datos(const QString& id);

private:
    bool prepare() override { return record_form::prepare() && !(is_new() && oreg.Id_Perfil.isEmpty()); }
    bool before_save() override;

    typed_password password_;
};

/// Asks for a user's temporary password and stores it.
class frm_resetear_clave : public modal_form<bool> {
public:
    frm_resetear_clave(const QString& id_user, const QString& nombre);

private:
    typed_password password_;
};

/// The persons who have no user.
class frm_selecpersonaluser : public picker_form {
public:
    frm_selecpersonaluser() : picker_form("Seleccione Personal a Vincular") {}

private:
    bool prepare() override;
};

/// Every user, active or not: for the menu entries whose screen is about one.
class frm_selecusuario : public picker_form {
public:
    frm_selecusuario() : picker_form("Seleccione Usuario") {}

private:
    bool prepare() override;
};

} // namespace morvel
