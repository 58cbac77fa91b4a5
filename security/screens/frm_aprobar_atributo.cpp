/*
 * Lets an operation through only when the user who types name and password holds the attribute.
 * prepare() fills in the texts, and approve() then runs its checks in order: fields, user record,
 * password, active state and contract, and last the attribute. finish() is reached only after all
 * of them pass, with the id of the typed user, who may differ from the current one.
 */
#include "security/screens/frm_aprobar_atributo.h"

#include "security/data/passwords.h"
#include "security/data/seguridad.h"

namespace morvel {

frm_aprobar_atributo::frm_aprobar_atributo(const QString& id_atributo)
    : modal_form("Aprobación de Acción o Proceso"), id_atributo_(id_atributo)
{
    usuario_.max(20).required("Ingrese Usuario");
    clave_.password().required("Ingrese Clave de Usuario").enabled_when([this] { return !usuario_.empty(); });
    set_layout(vbox{hbox{make<imagen>("dialog-password", QSize(48, 48)), explicacion_.heading().wrapped(280)},
                    form{{"Usuario", usuario_}, {"Clave", clave_}},
                    buttons({button("&Aprobar", "dialog-ok-apply", [this] { approve(); }).primary()})});
}

bool frm_aprobar_atributo::prepare()
{
    explicacion_.setText(seguridad::registro_a_objeto<seg_atributos_user_cab>(id_atributo_).Explicacion);
    // The current user's name is proposed only if they hold the attribute, which leaves just the
    // password to type.
    if (sistema::ver_atributo_user(id_atributo_)) {
        usuario_.set_value(oUser.User_Nombre);
        clave_.focus();
    }
    return !id_atributo_.isEmpty();
}

void frm_aprobar_atributo::approve()
{
    if (!passes_checks())
        return;
    const auto user = seguridad::registro_a_objeto<seg_usuarios>(usuario_.value(), 2);
    if (!user.Valido) {
        clave_.clear_value();
        return usuario_.ask_again("El usuario ingresado no esta registrado");
    }
    if (!password_matches(user, clave_.value()))
        return clave_.ask_again("La clave ingresada no es correcta");
    if (!is_active(user) || !has_contract(seguridad::datos_usuario_actual(user.Id_User)))
        return;
    // Asked for the typed user, not for the current one as in prepare().
    if (!sistema::ver_atributo_user(id_atributo_, user.Id_User))
        return mensaje("El usuario validado no tiene habilitado este atributo");
    finish(user.Id_User);
}

} // namespace morvel
