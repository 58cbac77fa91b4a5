/*
 * Prints two production reports and builds the window that asks for their site and period. Each
 * concrete form supplies just its texts and a print function; site_period_report makes the fields,
 * checks them and calls that function with the site and both dates.
 */
#include "logistics/screens/production/reports.h"

#include "core/printing/reportes.h"
#include "core/ui/lookups.h"
#include "logistics/data/produccion.h"

namespace morvel {

bool programacion_menus_x_local_periodo(const QString& id_local, QDate desde, QDate hasta)
{
    // The last sort decides the main order: rows run by date, and by service within a date. This
    // relies on sorted_by keeping the order of equal rows, so the two calls can't be swapped.
    const result_set rows = produccion::datos_rpt_prog_menu_x_local(id_local, desde, hasta);
    return reportes().imprimir(rows.sorted_by("Id_Servicio").sorted_by("Id_Fecha"), "rptprogramacion");
}

bool produccion_x_local_periodo(const QString& id_local, QDate desde, QDate hasta)
{
    // The qualified name is the data query, not a call to this function itself.
    return reportes().imprimir(
        produccion::produccion_x_local_periodo(id_local, desde, hasta), "RptProduccion_x_Local",
        {{"pcPeriodo", "DESDE: " + date_text(desde) + "\nHASTA: " + date_text(hasta)}});
}

site_period_report::site_period_report(const settings& given) : frm_base(given.caption)
{
    // Only the office may choose a site. Elsewhere the field is locked on the current one, which
    // id_local_ already holds.
    lookup& local =
        make<cnttabla>(sites("C")).bind(id_local_).read_only(!at_office()).required(given.no_site);
    txtfecha& desde =
        date(desde_).required(given.no_start).enabled_when([this] { return !id_local_.isEmpty(); });
    // A period of a single day is accepted, since equal dates pass; from the 5th to the 4th gives
    // the reversed text.
    txtfecha& hasta = date(hasta_)
                          .required(given.no_end)
                          .check([this] { return desde_ <= hasta_; }, given.reversed)
                          .enabled_when([this] { return desde_.isValid(); });
    // The function pointer is copied because the settings are a temporary that is gone when the
    // button is pressed. The window closes only if printing reports success, so a failure leaves
    // the entries in place.
    btn& generar = button("&Generar", "document-print", [this, print = given.print] {
        if (passes_checks() && print(id_local_, desde_, hasta_))
            accept();
    });
    set_layout(vbox{form{{"Seleccione Local", local}},
                    group("Periodo a Consultar", form{{"Desde", desde, "Hasta", hasta}}),
                    buttons({generar.primary()})});
}

frm_genera_rpt_programacion_menu::frm_genera_rpt_programacion_menu()
    : site_period_report({.caption = "Reporte de programación de producción de Menus por periodo",
                          .no_site = "Seleccione Local para consultar",
                          .no_start = "Ingrese fecha de inicio del periodo a consultar",
                          .no_end = "Ingrese fecha de fin del periodo a consultar",
                          .reversed = "Error de ingreso de fechas, Corrija periodo de consulta",
                          .print = programacion_menus_x_local_periodo})
{
}

frm_rpt_produccion_local_periodo::frm_rpt_produccion_local_periodo()
    : site_period_report({.caption = "Reporte de Producción por Local Periodo",
                          .no_site = "Seleccione local del reporte",
                          .no_start = "Ingrese inicio de periodo",
                          .no_end = "Ingrese fin de periodo",
                          .reversed = "Existe una incoherencia en el periodo de fechas",
                          .print = produccion_x_local_periodo})
{
}

} // namespace morvel
