/*
 * Holds a work session together from log-in to shut-down. The constructor gives the lower layers
 * their dialogs and services; start_session then logs a user in, fills the global objects, stores
 * a session row and builds menu and top bar; closeEvent asks and ends that row. in_session_ links
 * the two halves, as it tells closeEvent whether there is a row to end.
 */
#include "app/main_window.h"

#include "app/commands.h"
#include "app/frm_acceso.h"
#include "core/system/services.h"
#include "core/ui/cntbsuperior.h"
#include "core/ui/pictures.h"
#include "security/data/passwords.h"
#include "security/data/seguridad.h"
#include "security/screens/frm_aprobar_atributo.h"
#include "security/screens/frm_cambio_clave_user.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace morvel {
namespace {

bool open_session()
{
    const auto id = sistema::generar_indice_local("SEG03");
    if (!id)
        return false;
    oSesion = {.Id_Sesion = *id,
               .Id_User = oUser.Id_User,
               .Fec_Inicio = today(),
               .Hor_Inicio = minutes_now(),
               .Estado = 1};
    oSesion.Valido = seguridad::sesion_insertar(oSesion);
    return oSesion.Valido;
}

// Works on the oSesion that open_session filled, whose Id_Sesion names the row, so nothing may
// replace that object in between.
void close_session()
{
    oSesion.Fec_Cierre = today();
    oSesion.Hor_Final = minutes_now();
    oSesion.Estado = 0;
    seguridad::sesion_modificar(oSesion);
}

// The flag is tested first, so a user to whom both apply gets one message. A password whose date
// is today already counts as run out.
void force_password_change()
{
    if (oUser.Cambia_Clave == 1)
        mensaje("EL usuario debe de cambiar su clave de acceso, este proceso es obligatorio");
    else if (oUser.FecClaveCaduca <= today())
        mensaje("La clave de acceso del usuario ha caducado, se debe de cambiar obligatoriamente");
    else
        return;
    show_modal<frm_cambio_clave_user>(true);
}

} // namespace

main_window::main_window() : oMenu(*menuBar(), run_command), ImgCentro("ac.png", {520, 320})
{
    setWindowTitle("Morvel 5.0");
    setWindowIcon(load_icon("IconSistema.ico"));
    resize(1366, 730);
    setCentralWidget(new QWidget);
    vbox{grow(vbox{
             spring(), hbox{spring(), ImgCentro, spring()}, spring(),
             hbox{*new imagen("flagts.png", {150, 60}), spring(), *new imagen("flagm50.png", {190, 60})}})}
        .fill(*centralWidget(), 0);
    centralWidget()->layout()->setContentsMargins(0, 0, 0, 35);

    set_main_window(this);
    user_interface::install(&dialogs_);
    services = {.accion_x_cargo = seguridad::accion_x_cargo,
                .bitacora_insertar = seguridad::bitacora_insertar,
                .aprobar_atributo = [](const QString& id) { return show_modal<frm_aprobar_atributo>(id); },
                .elegir_opcion = [](const QString& id) { return show_modal<frm_opciones>(id); },
                .rebuild_menu = [this] { oMenu.construir_menu(); },
                .rebuild_top_bar = [this] { rebuild_top_bar(); }};
}

main_window::~main_window()
{
    // Two of the services capture this window, so they must not outlive it.
    services = {};
    user_interface::install(nullptr);
}

bool main_window::start_session()
{
    const auto who = show_modal<frm_acceso>();
    // The order matters: the ids come from the log-in, and the session row takes its user from
    // oUser, which load_public_objects fills. A failure at any point leaves no later step done.
    if (!who || !load_public_objects(who->Id_User, who->Id_Local) || !open_session())
        return false;
    // Set as soon as the row exists, so that closing the window from here on also ends the row.
    in_session_ = true;
    force_password_change();

    oMenu.obtener_menu_x_usuario(oUser.Id_User);
    oMenu.construir_menu();
    sistema::generar_calendario();
    rebuild_top_bar();
    return true;
}

bool main_window::load_public_objects(const QString& id_user, const QString& id_local)
{
    // Before the user is read, so that a contract that ran out yesterday does not let its holder in.
    if (!oSet.cargar_parametros() || !mensistema::actualizar_fin_contratos())
        return false;
    oUser = seguridad::datos_usuario_actual(id_user);
    oTablas = tablas::crear_objeto_tablas();
    if (const auto lcImgCentral = seguridad::descargar_file("PRG00XXXXXXXXXX"))
        ImgCentro.set_picture(*lcImgCentral);

    if (oUser.Estado == 0)
        return refuse("El usuario no se encuentra activo, el sistema se cerrara");
    if (!has_contract(oUser))
        return false;
    oLoc = seguridad::registro_a_objeto<gen_locales>(id_local);
    return oLoc.Valido || refuse("No se pudo leer el local, el sistema se cerrara");
}

void main_window::rebuild_top_bar()
{
    if (cntBarra) {
        // The call may come from a button of this very bar, so it is not deleted at once but when
        // control is back in the event loop. Until then it has to be hidden.
        cntBarra->hide();
        cntBarra->deleteLater();
    }
    cntBarra = new cntbsuperior(run_command);
    static_cast<QBoxLayout*>(centralWidget()->layout())->insertWidget(0, cntBarra);
}

bool main_window::Cerrar()
{
    if (!pregunta("¿Esta seguro de cerrar el Morvel 5.0?"))
        return false;
    in_session_ = false;
    close_session();
    return true;
}

void main_window::closeEvent(QCloseEvent* event)
{
    // Outside a session, as during the log-in, the window refuses to close while lProduccion is
    // set, which main does. Within one, the answer to Cerrar decides.
    bool closing = !lProduccion;
    if (in_session_)
        run_handler([&] { closing = Cerrar(); });
    event->setAccepted(closing);
}

} // namespace morvel
