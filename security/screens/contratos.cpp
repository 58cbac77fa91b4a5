#include "security/screens/contratos.h"

#include "security/data/personnel_file.h"
#include "security/screens/code_lookups.h"

namespace morvel {

frm_contratos_personal::frm_contratos_personal(const QString& id_personal)
    : frm_base("Datos de Contratos de Personal"),
      person_(rechum::registro_a_objeto<rhs_personal>(id_personal))
{
    list_.lines(7).chars(16).on_change([this] { show_chosen(); });
    action_.primary().on_click([this] { add_or_end(); }).enabled_when([this] { return bool(contracts_); });
    set_layout(vbox{
        form{{"Personal", shown(full_name(person_))}},
        hbox{list_, grow(form{
                        {"Sucursal Asignada", sucursal_.read_only()},
                        {"Area Asignada", area_.read_only()},
                        {"Cargo Asignado", cargo_.read_only()},
                        {"Desde", desde_.read_only(), "Hasta", hasta_.read_only()},
                        {"Vigencia", vigencia_.read_only()},
                        {"Estado Actual", estado_.read_only()},
                    })},
        buttons({action_}),
    });
}

bool frm_contratos_personal::load()
{
    contracts_ = rechum::contratos_x_personal(person_.Id_Personal);
    list_.set_options(options_of(contracts_, [](const record& row) {
        return option{row.text("Id_Contrato"), row.text("Id_Contrato"),
                      row.flag("Estado") ? "acceso.png" : "noacceso.png"};
    }));
    list_.set_value(contracts_.first().text("Id_Contrato"));
    show_chosen();

    const bool employed = bool(contracts_.find("Estado", 1));
    action_.setText(employed ? "&Terminar contrato vigente" : "&Agregar nuevo contrato");
    return bool(contracts_);
}

void frm_contratos_personal::show_chosen()
{
    const record row = contracts_.find("Id_Contrato", list_.value());
    const bool open_ended = row.flag("SinFIn");
    sucursal_.set_value(row.text("Sucursal"));
    area_.set_value(row.text("Area"));
    cargo_.set_value(row.text("Cargo"));
    desde_.set_value(row.date("Fec_Inicio"));
    hasta_.set_value(open_ended ? QDate() : row.date("Fec_Final"));
    vigencia_.set_value(!row ? "" : open_ended ? "VIGENCIA INDETERMINADA" : "VIGENCIA PREDETERMINADA");
    estado_.set_value(!row ? "" : row.flag("Estado") ? "VIGENTE" : "TERMINADO");
}

void frm_contratos_personal::add_or_end()
{
    if (const record active = contracts_.find("Estado", 1))
        show_modal<frm_terminar_contrato>(active.text("Id_Contrato"));
    else
        show_modal<frm_contrato_datos>(person_.Id_Personal);
    load();
}

frm_contrato_datos::frm_contrato_datos(const QString& id_personal)
    : record_form({.counter = "RHS04",
                   .new_caption = "Registro de Nuevo Contrato Laboral",
                   .saved = "El contrato se ha generado satisfactoriamente",
                   .insert = personnel_file::add_contract},
                  {}),
      person_(rechum::registro_a_objeto<rhs_personal>(id_personal))
{
    oreg.Id_Personal = id_personal;
    oreg.Estado = 1;
    const QString tipo = rechum::registro_a_objeto<gen_docidentidad>(person_.Id_DocIdentf).Desc_Corta;
    const auto code = [this](const char* table, QString& column, const char* missing) -> part {
        return make<cnttabsnt>(table).bind(column).required(missing);
    };
    btnGrabar.setText("&Registrar");
    set_layout(form{
        {"Id. Trabajador", key(oreg.Id_Personal), "Documento Identidad",
         shown(tipo + ": " + person_.NumDoc).chars(20)},
        {"Nombres", shown(full_name(person_))},
        {"Desde", term()},
        {"Local Asignado", make<cnttabla>(sites()).bind(oreg.Id_Local).required("Seleccione local asignado")},
        {"Area Asignada", position_.CntArea.bind(oreg.Id_Area).required("Seleccione area asignada")},
        {"Cargo Asignado", position_.CmbCargo.bind(oreg.Id_Cargo).required("Seleccione cargo asignado")},
        {"Regimen Laboral", code("SNT14", oreg.Id_RegLaboral, "Seleccione Regimen Laboral")},
        {"Tipo de Contrato", code("SNT09", oreg.Id_TipoContrato, "Seleccione Tipo de Contrato")},
        {"Tipo Trabajador", code("SNT05", oreg.Id_TipoTrabajador, "Seleccione Tipo de Trabajador")},
        {"Cat. Ocupacional", code("SNT12", oreg.Id_CatOcupacion, "Seleccione categoria ocupacional")},
        {"Regimen Salud", code("SNT13", oreg.Id_RegSalud, "Seleccione Regimen de Salud")},
    });
}

part frm_contrato_datos::term()
{
    txtfecha& desde = date(oreg.Fec_Inicio).required("Ingrese fecha de incio del contrato");
    txtfecha& hasta = date(oreg.Fec_Final).named("Hasta").enabled_when([this] { return oreg.SinFIn == 0; });
    hasta.check([this] { return oreg.SinFIn == 1 || oreg.Fec_Final.isValid(); },
                "Ingrese fecha de final del contrato");
    return hbox{desde, label("Hasta"), hasta,
                flag("Plazo Indeterminado", oreg.SinFIn).on_change([&hasta] { hasta.clear_value(); })};
}

bool frm_contrato_datos::before_save()
{
    oreg.Id_Ocupacion = oreg.Id_CatOcupacion;
    return true;
}

frm_terminar_contrato::frm_terminar_contrato(const QString& id_contrato)
    : contract_(rechum::registro_a_objeto<rhs_contratos>(id_contrato))
{
    setWindowTitle("CONTRATO:" + contract_.Id_Contrato + " - " +
                   full_name(rechum::registro_a_objeto<rhs_personal>(contract_.Id_Personal)));
    const bool expired =
        contract_.SinFIn == 0 && contract_.Fec_Final.isValid() && contract_.Fec_Final < today();
    fecha_.set_value(expired ? contract_.Fec_Final : today());
    fecha_.read_only(expired).required("Ingrese fecha de termino del contrato");
    motivo_.chars(48).required("Seleccione motivo de Baja").enabled_when([this] { return !fecha_.empty(); });
    fecha_.check([this] { return fecha_.value() <= today(); },
                 "No puede terminar un contrato con fecha a futuro");
    set_layout(vbox{form{{"Fecha de Termino", fecha_}, {"Motivo de Termino", motivo_}},
                    buttons({button("&Terminar Contrato", "document-sign", [this] { end(); }).primary()})});
}

void frm_terminar_contrato::end()
{
    if (passes_checks() &&
        personnel_file::end_contract(contract_.Id_Contrato, fecha_.value(), motivo_.value()))
        finish(contract_.Id_Contrato);
}

} // namespace morvel
