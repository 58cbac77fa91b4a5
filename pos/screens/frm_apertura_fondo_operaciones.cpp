/*
 * Opens an operations fund at a site under a responsible person. The controls write into oreg,
 * which starts with today's date, the current user and state 1. Choosing a site lists who may be
 * responsible there, and aperturar completes oreg with an id and inserts it.
 */
#include "pos/screens/frm_apertura_fondo_operaciones.h"

#include "billing/data/operaciones.h"

namespace morvel {

frm_apertura_fondo_operaciones::frm_apertura_fondo_operaciones()
    : frm_base("Apertura de Fondo de Operaciones")
{
    oreg.Fec_Apertura = today();
    oreg.Id_User_Apertura = oUser.Id_User;
    oreg.Estado = 1;

    local_.bind(oreg.Id_Local).required("Seleccione local").on_change([this] { listar_responsables(); });
    denominacion_.bind(oreg.Descripcion).max(60).required("Ingrese denominación o descripción del fondo");
    responsable_.bind(oreg.Id_User_Resp).required("Seleccione responsable del fondo").enabled_when([this] {
        return !denominacion_.empty();
    });
    set_layout(vbox{form{{"Local o Sede ", local_},
                         {"Fec. Apertura", date(oreg.Fec_Apertura)},
                         {"Denominación", denominacion_},
                         {"Responsable", responsable_}},
                    buttons({button("&Aperturar", "wallet-open", [this] { aperturar(); }).primary()})});
}

bool frm_apertura_fondo_operaciones::prepare()
{
    if (!sistema::verificar_accion_cargo("OPE01"))
        return refuse("El usuario actual no es habilitado para esta acción");
    // At a site of type C the site cannot be changed, and its possible responsible staff are
    // listed at once.
    if (oLoc.Tipo_Local == "C") {
        local_.read_only().set_value(oLoc.Id_Local);
        listar_responsables();
    }
    denominacion_.focus();
    return true;
}

void frm_apertura_fondo_operaciones::aperturar()
{
    // Refused later, the fund would leave its id unused.
    const bool ready = passes_checks() && mysql::storable(ope_fondos::table.arguments_of(oreg));
    // Failed checks and a failed id leave by the same return, so oreg gets an id only when it is
    // ready to insert.
    const auto id = ready ? sistema::generar_indice_local("OPE01") : std::nullopt;
    if (!id)
        return;
    oreg.Id_Fondo = *id;
    if (!operaciones::fondoope_insertar(oreg))
        return;
    mensaje("El fondo de operaciones ha sido aperturado de forma correcta");
    accept();
}

} // namespace morvel
