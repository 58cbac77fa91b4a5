/*
 * Builds the small forms that ask for a subject and a period and then run a report. Each
 * constructor makes its lookups with their checks and passes them to ask(), together with its
 * texts and a function that produces the report. ask() adds the date checks, the button and the
 * layout, so the concrete forms differ only in the subject and in that function.
 */
#include "billing/screens/consumption_reports.h"

#include "billing/data/excel.h"
#include "billing/screens/reports.h"
#include "clients/screens/comensales.h"

namespace morvel {
namespace {

// The id comes from a selection screen, and the text shown is joined from three fields of the
// diner's record. Closing that screen without a choice gives no id.
class diner_lookup : public lookup {
    std::optional<QString> search() override { return show_modal<frm_seleccion_comensal_todos>(); }

    QString describe(const QString& id) override
    {
        const auto diner = sistema::registro_a_objeto<com_comensales_cllientes>(id);
        return QStringList{diner.Nombres, diner.ApePat, diner.ApeMat}.join(u' ');
    }
};

} // namespace

lookup& consumption_report_form::dining_hall()
{
    // Away from an office the value is set by code and locked, so a site reports only on itself;
    // that value also satisfies the required check.
    lookup& local = make<cnttabla>(sites("C")).required("Seleccione local");
    if (!at_office())
        local.read_only().set_value(oLoc.Id_Local);
    return local;
}

void consumption_report_form::ask(const part& subject, const period_labels& period,
                                  const date_messages& messages, std::function<void(QDate, QDate)> generate)
{
    desde_.required(messages.no_start);
    // Equal dates pass, so a single day is a valid period.
    hasta_.required(messages.no_end)
        .check([this] { return desde_.value() <= hasta_.value(); }, messages.reversed);
    // `generate` is copied into the handler because the click comes after ask() has returned. The
    // form closes only once the report has been called.
    btn& generar = button("&Generar", "dialog-ok-apply", [this, generate] {
        if (!passes_checks())
            return;
        generate(desde_.value(), hasta_.value());
        accept();
    });
    set_layout(vbox{subject, group(period.title, form{{period.from, desde_, period.to, hasta_}}),
                    buttons({generar.primary()})});
    setMinimumWidth(560);
}

frm_genfranjahora::frm_genfranjahora() : consumption_report_form("Generar Franja horaria")
{
    lookup& local = dining_hall();
    lookup& item = make<cnttabla>(lookup_source{"LOG03", "Id_Item", "Desc_Larga", "SrvAlim", "1"})
                       .required("Seleccione item");
    // Only the title is given, so the dates keep their default labels. The handler runs after the
    // constructor has ended: `local` and `item` refer to controls of the form, and it is their
    // values at the click that count.
    ask(form{{"Local", local}, {"Item", item}}, {"Periodo"},
        {"Ingrese Fecha de Inicio", "Ingrse Fecha de Cierre", "Incoherencia de fechas"},
        [&](QDate desde, QDate hasta) {
            excel::consumo_item_x_franja_hora(local.value(), item.value(), desde, hasta);
        });
}

frm_genexcel_consumos_deta::frm_genexcel_consumos_deta()
    : consumption_report_form("Generación de Excel de Consumo Detallado por Periodo")
{
    lookup& local = dining_hall();
    lookup& cliente =
        make<cnttabla>(lookup_source{"COM02", "Id_Cliente", "RazSocial"}).required("Seleccioen cliente");
    ask(form{{"Local:", local}, {"Cliente:", cliente}}, {"Periodo:"},
        {"Ingrese fecha de inicio de consulta", "Ingrese fecha de fin de consulta",
         "Incoherencia de fechas de consulta"},
        [&](QDate desde, QDate hasta) {
            excel::consumos_detalle_x_local_periodo(local.value(), cliente.value(), desde, hasta);
        });
}

frm_rpt_consumo_comensal_periodo::frm_rpt_consumo_comensal_periodo()
    : consumption_report_form("Reporte de Consumo de Comensal por Periodo")
{
    lookup& comensal = make<diner_lookup>().required("Seleccione comensal");
    // Another diner discards the period, which must then be entered again. The focus moves to the
    // start date only if a diner was really chosen.
    comensal.on_change([this, &comensal] {
        desde_.clear_value();
        hasta_.clear_value();
        if (!comensal.empty())
            desde_.focus();
    });
    ask(form{{"Comensal", comensal}}, {"Periodo a Consultar", "Desde:", "Hasta:"},
        {"Seleccione Fecha de Inicio", "Seleccione Fecha de Cierre", "Error o Incoherencia de fechas"},
        [&](QDate desde, QDate hasta) { consumo_comesal_x_periodo(comensal.value(), desde, hasta); });
}

} // namespace morvel
