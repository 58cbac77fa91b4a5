/*
 * Checks and changes passwords that are stored enciphered and can be deciphered again.
 * set_password only fills in the record in memory; password_change::store wraps it in a
 * transaction and brings oUser up to date after the commit.
 */
#include "security/data/passwords.h"

#include "core/base/cipher.h"
#include "security/data/seguridad.h"

namespace morvel {

bool password_matches(const seg_usuarios& user, const QString& typed)
{
    // Spaces around the typed text do not count, as set_password trims them too. The test for
    // empty comes first, so a stored value that deciphers to nothing cannot match a blank entry.
    return !typed.trimmed().isEmpty() && desencriptar(user.User_Clave) == typed.trimmed();
}

bool set_password(seg_usuarios& user, const QString& clave)
{
    // A character that the cipher's encoding lacks would be stored as "?", and never match again.
    const seg_usuarios trial{.User_Clave = encriptar(clave.trimmed())};
    if (!password_matches(trial, clave))
        return refuse("No se pudo cifrar la clave; use solo letras, números y signos comunes");
    user.User_Clave = trial.User_Clave;
    user.FecClaveCaduca = today().addDays(password_days);
    return true;
}

bool is_active(const seg_usuarios& user) { return user.Estado != 0 || refuse("El Usuario no esta activo"); }

bool has_contract(const current_user& user)
{
    return user.Est_Contrato != 0 || refuse("El usuario registrado no tiene contrato activo");
}

bool password_change::store(const QString& clave)
{
    transaction tx;
    auto user = locked_row<seg_usuarios>(oUser.Id_User);
    user.Cambia_Clave = 0;
    if (!set_password(user, clave) || !seguridad::user_modificar(user) || !tx.commit())
        return false;
    // Copied only after the commit, so a failed change leaves oUser as it was. The audit row comes
    // later still, and the result is true even when no id is had for it.
    oUser.User_Clave = user.User_Clave;
    oUser.Cambia_Clave = user.Cambia_Clave;
    oUser.FecClaveCaduca = user.FecClaveCaduca;

    if (const auto id = sistema::generar_indice("SEG00")) {
        seg_bitacora row = sistema::audit_row("SEG02", "E", oUser.Id_User);
        row.Id_Registro = *id;
        row.Mensaje = "El Usuario cambio su clave de acceso";
        seguridad::bitacora_insertar(row);
    }
    return true;
}

} // namespace morvel
