#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// An administrator's changes to an account. Each rewrites only its own columns, under the row's lock, so
/// that it never undoes a password changed meanwhile at another station.
class user_accounts : public aa_clase_base_datos_aa {
public:
    /// The profile and the three flags.
    static bool store_settings(const seg_usuarios& edited);
    /// The user must change it at the next log-in.
    [[nodiscard]] static bool reset_password(const QString& id_user, const QString& clave);
    /// Refuses a person who is linked to another user.
    [[nodiscard]] static bool link_person(const QString& id_user, const QString& id_personal);
    [[nodiscard]] static bool unlink_person(const QString& id_user);

private:
    static bool change(const QString& id_user, const std::function<bool(seg_usuarios&)>& edit);
};

} // namespace morvel
