#include "clients/screens/frm_alta_baja_comensal.h"

#include "clients/data/diners.h"

namespace morvel {

frm_alta_baja_comensal::frm_alta_baja_comensal(const QString& id_comensal)
    : diner_form("Registro de Alta y Baja", id_comensal),
      historial_({col("Desde", "Fec_Alta").date().wide(), col("Hasta", "Fec_Baja").date().wide(),
                  col("", "Estado").check().chars(5)})
{
    const auto removing = [this] { return is_active(); };
    motivo_label_.keeping_room().visible_when(removing);
    motivo_.named(motivo_label_.text()).lines(2).keeping_room().visible_when(removing);
    registrar_.primary().on_click([this] { registrar(); });
    set_layout(vbox{
        form{{"Comensal", shown(names_and_surnames(comensal))}, {"Cliente", shown(cliente.RazSocial)}},
        historial_.lines(6),
        hbox{vbox{fecha_label_, fecha_, spring()}, grow(vbox{motivo_label_, motivo_})},
        buttons({registrar_}),
    });
    fecha_.focus();
}

bool frm_alta_baja_comensal::load()
{
    const result_set rows = comercial::histric_comensal(comensal.Id_Registro);
    if (!rows)
        return false;
    historial_.set_rows(rows);
    fecha_label_.setText(is_active() ? "Fecha de Baja" : "Fecha de Alta");
    fecha_.named(fecha_label_.text());
    registrar_.setText(is_active() ? "&Registrar Baja" : "&Registrar Alta");
    return true;
}

void frm_alta_baja_comensal::registrar()
{
    if (fecha_.empty())
        return fecha_.object_to("Debe de ingresar la: " + fecha_label_.text());
    const bool removing = is_active();
    if (removing && motivo_.empty())
        return motivo_.object_to("Requiere ingreso de motivo de baja");
    if (removing)
        std::ignore = diners::registrar_baja(comensal.Id_Registro, fecha_.value(), motivo_.value());
    else
        std::ignore = diners::registrar_alta(comensal.Id_Registro, fecha_.value());
    load();
    // What was typed stays for another try, unless the diner has changed state, here or at another station.
    if (is_active() != removing) {
        fecha_.clear_value();
        motivo_.clear_value();
    }
    fecha_.focus();
}

} // namespace morvel
