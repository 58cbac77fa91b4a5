/*
 * Leads a user from server to name, password and site, and answers with the ids of user and site.
 * Each step opens the next: the version check enables the name, a filled name the password, a
 * matching password fills the sites, and a chosen site enables the button. Going back a step
 * discards what depended on it.
 */
#include "app/frm_acceso.h"

#include "core/base/files.h"
#include "core/db/mysql.h"
#include "security/data/passwords.h"
#include "security/data/seguridad.h"

namespace morvel {
namespace {

const QString caption = "Acceso al Sistema";

} // namespace

frm_acceso::frm_acceso() : modal_form(caption)
{
    servidor_.on_change([this] { choose_server(); });
    // Picking the same server again is how the user tries once more after a failure.
    connect(&servidor_, &QComboBox::activated, this, [this, last = -1](int picked) mutable {
        // As last starts at -1, which is no entry's index, the first pick is never taken for a
        // repeat.
        if (std::exchange(last, picked) == picked)
            run_handler([this] { choose_server(); });
    });
    usuario_.chars(30).max(20).enabled_when([this] { return version_ok_; }).on_leave([this] {
        return look_up_user();
    });
    clave_.chars(30)
        .password()
        .enabled_when([this] { return version_ok_ && !usuario_.empty(); })
        .on_leave([this] { return verify_password(); });
    // A single site is already chosen by choose_if_only, so the box opens only when there is a
    // choice to make.
    local_.enabled_when([this] { return usuario_valido_ && local_.count() > 1; });
    acceder_.primary().enabled_when([this] { return !local_.empty(); }).on_click([this] { enter(); });

    set_layout(hbox{make<imagen>("m50login.jpg", QSize(260, 300)),
                    vbox{spring(), captioned("Base de Datos", servidor_), captioned("Usuario", usuario_),
                         captioned("Clave ", clave_), captioned("Local - Sucursal - Sede", local_), spring(),
                         acceder_}});
}

void frm_acceso::choose_server()
{
    // ouser_ was read from the previous server and means nothing on the next one.
    forget_user();
    oConexion = cnxmysql(servidor_.value() == "N" ? cnxmysql::server::nube : cnxmysql::server::local);
    version_ok_ = version_passes();
    setWindowTitle(version_ok_ ? caption : caption + " Se Requiere Actualización, no puede iniciar sesión");
}

bool frm_acceso::version_passes()
{
    const auto required = parametros::stored("PRG02");
    if (!required)
        return false;
    // The station's version only has to begin with the stored text, so a longer, more detailed
    // version passes.
    return lcIdVersion.startsWith(*required) ||
           refuse("Esta estación requiere actualización de la Versión: " + lcIdVersion + " a la " +
                  *required + "\nEjecute: " + program_path("DiZaz.exe ") +
                  "\nNo podra iniciar sesión hasta actualizar");
}

void frm_acceso::forget_user()
{
    ouser_ = {};
    usuario_.clear_value();
    forget_password();
}

void frm_acceso::forget_password()
{
    usuario_valido_ = false;
    clave_.clear_value();
    local_.set_options({});
}

bool frm_acceso::look_up_user()
{
    if (usuario_.empty())
        return true;
    usuario_valido_ = false;
    // A name that the database cannot hold is refused as such, and no further notice says it is not valid.
    if (mysql::storable({usuario_.value()})) {
        ouser_ = seguridad::registro_a_objeto<seg_usuarios>(usuario_.value(), 2);
        if ((ouser_.Valido || refuse("El usuario ingresado no es valido")) && is_active(ouser_))
            return true;
    }
    forget_user();
    return false;
}

bool frm_acceso::verify_password()
{
    if (clave_.empty())
        return true;
    if (!password_matches(ouser_, clave_.value())) {
        forget_password();
        return refuse("La clave ingresada no es correcta");
    }
    // Leaving the field again for the same user keeps the site already chosen. After a new name
    // the flag was false, so the sites are read afresh.
    if (std::exchange(usuario_valido_, true) && local_.count() > 0)
        return true;

    const result_set locales = seguridad::locales_x_usuario(ouser_.Id_User);
    local_.set_options(options_of(locales, "Desc_Larga", "Id_Local")).choose_if_only();
    // A failed query has no rows either; the notice is meant for a query that worked and found
    // none.
    if (locales && locales.empty())
        mensaje("El usuario no tiene locales asignados");
    return true;
}

// The button depends on the site alone, which may still be filled while a changed name awaits its
// password, so the user is checked here again.
void frm_acceso::enter()
{
    if (!usuario_valido_)
        return mensaje("El usuario no es valido");
    if (local_.empty())
        return mensaje("Seleccione Local o Sucursal");
    finish({ouser_.Id_User, local_.value()});
}

} // namespace morvel
