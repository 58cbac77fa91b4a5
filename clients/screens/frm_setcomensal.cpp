#include "clients/screens/frm_setcomensal.h"

#include "clients/data/diners.h"

namespace morvel {

frm_setcomensal::frm_setcomensal(const QString& id_comensal)
    : diner_form("Configuracion de Consumos", id_comensal), nueva_{.Id_Comensal = id_comensal,
                                                                   .Cantd_Mx_Sv = 1},
      configuraciones_({col("Desde", "Fec_Ini").date().wide(), col("Hasta", "Fec_Fin").date().wide(),
                        col("% Subsc", "Porc_Subv").amount(), col("Max. Dia", "Cantd_mx_sv"),
                        col("Vigente", "Estado").check()})
{
    id_tabla = "COM07";
    servicio_.bind(nueva_.Id_Servicio).required("Seleccione servicio").on_change([this] { show_settings(); });
    registrar_.primary().on_click([this] { registrar(); });
    set_layout(vbox{form{{"Cliente", shown(cliente.RazSocial)},
                         {"Comensal", shown(names_and_surnames(comensal))},
                         {"Servicio", servicio_}},
                    configuraciones_.lines(6), group("Nueva Configuración", new_setting()),
                    buttons({registrar_})});
    servicio_.focus();
}

part frm_setcomensal::new_setting()
{
    const auto has_service = [this] { return !servicio_.empty(); };
    txtfecha& inicio = date(nueva_.Fec_Ini)
                           .enabled_when(has_service)
                           .required("Ingrese la fecha de inicio de vigencia de esta configuración");
    spn& maximo = number(nueva_.Cantd_Mx_Sv, 1, 99)
                      .enabled_when(has_service)
                      .required("No puede gestionar menos de 1 servicio por día");
    txtmonto& subsidio =
        amount(nueva_.Porc_subv, "999.99")
            .enabled_when(has_service)
            .check([this] { return nueva_.Porc_subv <= 100; }, "El subsidio debe estar entre 0 y 100");
    etiqueta& note = label("Si existe configuración anterior sera cerrada con un día anterior a esta fecha");
    return form{{"Inicio", hbox{inicio, note.note().wrapped(260), spring()}},
                {"% Subsidio", subsidio},
                {"Max. Servicios Día", hbox{maximo, spring()}},
                flag("Habilitar Serv. Dieta", nueva_.ServDieta)};
}

bool frm_setcomensal::load()
{
    const result_set history = comercial::histric_comensal(comensal.Id_Registro);
    registrar_.setEnabled(history && diners::require_active(history));
    return bool(history);
}

void frm_setcomensal::show_settings()
{
    configuraciones_.set_rows(comercial::setconfig_comensal(comensal.Id_Registro, servicio_.value()),
                              "Estado", 1);
    // Choosing a service only shows its settings; what Esc would lose is what is typed for it.
    note_loaded();
}

void frm_setcomensal::registrar()
{
    const auto stored = passes_checks() ? diners::registrar_servicio(nueva_) : std::nullopt;
    if (!stored)
        return;
    if (!stored->closed_id.isEmpty()) {
        accion = "E";
        bitacora(stored->closed_id);
    }
    accion = "N";
    bitacora(stored->new_id);

    nueva_.Fec_Ini = {};
    nueva_.Porc_subv = 0;
    nueva_.Cantd_Mx_Sv = 1;
    show_record();
    show_settings();
}

} // namespace morvel
