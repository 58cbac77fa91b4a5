/*
 * Lets the current user replace their password. change() checks the present password against
 * oUser, then that the two new entries agree, then that the new one differs from the old, and only
 * then stores it. A failed check asks again at the box concerned and stores nothing.
 */
#include "security/screens/frm_cambio_clave_user.h"

#include "security/data/passwords.h"

namespace morvel {

frm_cambio_clave_user::frm_cambio_clave_user(bool forced) : modal_form("Cambio de Clave de Usuario")
{
    if (forced)
        remove_close_box();
    visibles_.on_change([this] {
        // One check box governs all three entries, so they are shown or masked together.
        for (txt* box : {&actual_, &nueva_, &repite_})
            box->setEchoMode(visibles_.value() ? QLineEdit::Normal : QLineEdit::Password);
    });
    set_layout(
        vbox{form{
                 {"Id. Usuario", key(oUser.Id_User)},
                 {"Nombre User", shown(oUser.User_Nombre)},
                 {"Perfil Seguridad", memo(oUser.Desc_Larga).read_only()},
                 {"Clave Actual", actual_.password().required("Ingrese clave")},
                 {"Nueva Clave", nueva_.password().required("Ingrese nueva clave")},
                 {"Repite Clave", repite_.password().required("Ingrese confirmación de clave")},
                 visibles_,
             },
             buttons({button("&Actualizar Clave", "document-encrypt", [this] { change(); }).primary()})});
}

void frm_cambio_clave_user::change()
{
    if (!passes_checks())
        return;
    if (!password_matches(oUser, actual_.value()))
        return actual_.ask_again("La Clave actual no es correcta");
    if (nueva_.value() != repite_.value())
        return repite_.ask_again("La confirmación de la nueva clave es incorrecto");
    // The new password is tested as if it were the present one, so a match means that nothing
    // would change. The confirmation is emptied because it has to be typed again for another
    // choice.
    if (password_matches(oUser, nueva_.value())) {
        repite_.clear_value();
        return nueva_.ask_again("La nueva clave no puede ser igual a la anterior");
    }
    // Without a successful store the form is not finished.
    if (password_change::store(nueva_.value())) {
        mensaje("El usuario ha cambiado su clave correctamente");
        finish(true);
    }
}

} // namespace morvel
