/*
 * Opens a register for a responsible person with a fund and a starting amount. prepare refuses
 * users whose post lacks the action and fills both lists for the current site; aperturar then
 * validates, asks for the authorisation and sends the request.
 */
#include "pos/screens/frm_apertura_caja.h"

#include "billing/data/operaciones.h"
#include "pos/data/caja.h"

namespace morvel {

frm_apertura_caja::frm_apertura_caja() : frm_base("Apertura de Caja")
{
    // The fields open up in order: the fund needs a responsible person, and the amount needs a
    // fund.
    set_layout(vbox{
        form{
            {"Fecha", shown(date_text(today())).chars(12)},
            {"Resposable de Caja", responsable_.chars(36).required("Seleccione el responsable de caja")},
            {"Fondo de Operaciones", fondo_.chars(36).enabled_when([this] { return !responsable_.empty(); })},
            {"Monto Apertura", monto_.chars(12).enabled_when([this] { return !fondo_.empty(); })}},
        buttons({button("&Aperturar", "wallet-open", [this] { aperturar(); }).primary()}),
    });
}

bool frm_apertura_caja::prepare()
{
    if (!sistema::verificar_accion_cargo("CJA01"))
        return refuse("Este usuario no tiene el cargo necesario para esta opción");
    const result_set personal = caja::personal_puede_aperturar_caja(oLoc.Id_Local);
    // Without rows the user gets a message; a failed load just answers false.
    if (personal.empty())
        return personal && refuse("No existe personal habilitado para aperturar caja");
    responsable_.set_options(options_of(personal, "Nombres", "Id_User")).choose_if_only();

    const result_set fondos = operaciones::fondos_activos(oLoc.Id_Local);
    fondo_.set_options(options_of(fondos, "Descripcion", "Id_Fondo"));
    return bool(fondos);
}

void frm_apertura_caja::aperturar()
{
    // An empty amount is allowed, but only after the user confirms opening with 0.00.
    if (!passes_checks() || (monto_.empty() && !pregunta("Esta seguro que quiere aperturar caja con 0.00?")))
        return;
    const auto autoriza = sistema::verificar_atributo_user("009");
    if (!autoriza)
        return mensaje("No esta autorizado para aperaturar caja");

    const action_result answer = caja::aperturar_caja(
        {oLoc.Id_Local, day_id(today()), *autoriza, responsable_.value(), fondo_.value(), monto_.value()});
    // The answer's message is shown for success and failure alike, but a failure leaves the screen
    // open with its data.
    mensaje(answer.mensaje());
    if (answer)
        accept();
}

} // namespace morvel
