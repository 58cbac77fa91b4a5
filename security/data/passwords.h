#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// How long a changed or reset password lasts.
constexpr int password_days = 45;

/// Whole and with regard to case. An empty password, or a stored one that does not decipher, never matches.
bool password_matches(const seg_usuarios& user, const QString& typed);
/// Gives the record a password and its expiry; false, after saying why, when it cannot be enciphered.
[[nodiscard]] bool set_password(seg_usuarios& user, const QString& clave);

// Whether the user may work; each says why when not.
bool is_active(const seg_usuarios& user);
bool has_contract(const current_user& user);

class password_change : public aa_clase_base_datos_aa {
public:
    /// Stores the current user's new password, with its expiry and its audit row, and then updates `oUser`.
    [[nodiscard]] static bool store(const QString& clave);
};

} // namespace morvel
