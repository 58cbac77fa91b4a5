#include "clients/screens/frm_set_habil_dieta.h"

#include "clients/data/diners.h"

namespace morvel {

frm_set_habil_dieta::frm_set_habil_dieta()
    : frm_base("Set servicio de dieta comensal"),
      servicios_(
          {col("", "ServDieta").check().chars(5), col("Seleccione Servicio ", "Desc_Servicio").chars(26)})
{
    cliente_.on_change([this] { show_diners(); });
    comensales_.on_change([this] { show_services(); });
    servicios_.on_activate([this](const record& service) { toggle(service); });
    set_layout(vbox{form{{"Seleccione Cliente", cliente_}},
                    hbox{grow(captioned("Comensales", comensales_)), captioned("Dieta", servicios_)},
                    label("Con doble clic o Enter se habilita o se quita la dieta de un servicio.").note()});
}

bool frm_set_habil_dieta::prepare()
{
    settings_ = comercial::lista_para_set_servdieta();
    cliente_.set_options(
        options_of(settings_.distinct("Id_Cliente").sorted_by("RazSocial"), "RazSocial", "Id_Cliente"));
    return bool(settings_);
}

void frm_set_habil_dieta::show_diners()
{
    const result_set rows = settings_.where("Id_Cliente", cliente_.value()).distinct("Id_Comensal");
    comensales_.set_options(options_of(rows.sorted_by("ApeNom"), "ApeNom", "Id_Comensal")).choose_first();
}

void frm_set_habil_dieta::show_services()
{
    result_set rows({"Id_SetServ", "ServDieta", "Desc_Servicio"});
    for (const record& setting : settings_.where("Id_Comensal", comensales_.value())) {
        const QString id = setting.text("Id_SetServ");
        rows.append({id, changed_.value(id, setting.integer("ServDieta")), setting["Desc_Servicio"]});
    }
    servicios_.set_rows(rows, "Id_SetServ", servicios_.current().text("Id_SetServ"));
}

void frm_set_habil_dieta::toggle(const record& service)
{
    const int flipped = !service.flag("ServDieta");
    if (!diners::habilitar_dieta(service.text("Id_SetServ"), flipped))
        return;
    changed_[service.text("Id_SetServ")] = flipped;
    show_services();
}

} // namespace morvel
