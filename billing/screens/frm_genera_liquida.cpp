/*
 * Calculates what a client's diners consumed in a period, split between employer and employee, and
 * stores the result as a settlement. The user fills in client, dates and services in that order,
 * as each step enables the next. calcular builds the calculation and mostrar keeps it in calculo_
 * and fills the grid and totals from it. A change to the client, a date or a service empties it
 * again, so registrar does not store figures that belong to other criteria.
 */
#include "billing/screens/frm_genera_liquida.h"

#include "billing/data/operaciones.h"

namespace morvel {
namespace {

constexpr auto& importes = calculo_de_liquidacion::importes;

QList<col> diner_columns()
{
    QList<col> columns{col("Apellidos y Nombres", "Apenom_Comensal").wide()};
    // Titles and amounts are walked in step, so the titles must keep the order of importes: the
    // employer's three, then the employee's three.
    for (auto importe = importes.begin();
         const char* title : {"Empleador Afecto", "Empleador Impuesto", "Empleador Total", "Empleado Afecto",
                              "Empleado Impuesto", "Empelado Total"})
        columns += col(title, *importe++).amount();
    return columns;
}

} // namespace

frm_genera_liquida::frm_genera_liquida()
    : modal_form("Generación de Liquidación"),
      servicios_({col::ticks("", [this](const record& row) { return items_.contains(row.text("Id_Item")); }),
                  col("Descripción del Servicio", "Desc_Larga")}),
      comensales_(diner_columns())
{
    const auto forget = [this] { mostrar({}); };
    cliente_.required("Seleccione cliente").on_change([this] { reiniciar(); });
    desde_.required("Ingrese fecha de inicio").on_change(forget).enabled_when([this] {
        return !cliente_.empty();
    });
    hasta_.required("Ingrese fecha de cierre")
        .check([this] { return desde_.value() <= hasta_.value(); }, "Incoherecia de fecha")
        .on_change(forget)
        .enabled_when([this] { return !desde_.empty(); });
    servicios_.lines(4)
        .named("Servicios")
        .on_click([this](const record& row) { marcar(row); })
        .check([this] { return !items_.isEmpty(); }, "Seleccione al menos un servicio")
        .enabled_when([this] { return !desde_.empty() && !hasta_.empty(); });

    const part period = group("Periodo de Consulta:", form{{"Desde", desde_, "Hasta", hasta_}});
    set_layout(vbox{
        hbox{grow(vbox{form{{"Cliente", cliente_}}, period, spring()}), grow(servicios_),
             vbox{spring(), button("&Calcular", "accessories-calculator", [this] { calcular(); })}},
        grow(comensales_.lines(9).named("Comensales")),
        hbox{form{{"Total de Registros", registros_.read_only()}}, spring(), totales()},
        buttons({button("&Registrar", "document-save", [this] { registrar(); }).primary()}),
    });
}

part frm_genera_liquida::totales()
{
    const QStringList titles{"Total Afecto", "Total Impuesto", "Total"};
    QList<part> cells{label("")};
    for (const QString& title : titles)
        cells += label(title);
    // Fills the boxes row by row: 0 to 2 for the employer, 3 to 5 for the employee, 6 to 8 for
    // both. mostrar counts on these positions.
    for (auto box = totales_.begin();
         const QString& party : QStringList{"Empleador", "Empleado", "Totales"}) {
        cells += label(party);
        for (const QString& title : titles)
            cells += box++->read_only().named(party + ' ' + title);
    }
    return tiles(4, cells);
}

bool frm_genera_liquida::prepare()
{
    servicios_.set_rows(operaciones::listado_servicios_alimenta());
    // Ticks the services that come marked in the list. marcar toggles, so this relies on items_
    // being empty, as it is when the form opens.
    for (const record& servicio : servicios_.rows().where("Sel", "1"))
        marcar(servicio);
    return bool(servicios_.rows());
}

void frm_genera_liquida::reiniciar()
{
    desde_.clear_value();
    hasta_.clear_value();
    items_.clear();
    // The grid cannot see that items_ has changed, so it must be told to redraw the ticks.
    servicios_.viewport()->update();
    mostrar({});
}

void frm_genera_liquida::marcar(const record& servicio)
{
    // removeOne tells whether the service was there: if it was, the click has unticked it, and if
    // not, it is added.
    if (!items_.removeOne(servicio.text("Id_Item")))
        items_ += servicio.text("Id_Item");
    mostrar({});
}

void frm_genera_liquida::mostrar(calculo_de_liquidacion calculo)
{
    calculo_ = std::move(calculo);
    const result_set diners = calculo_.por_comensal();
    comensales_.set_rows(diners);
    registros_.set_value(diners.size());
    // The first six boxes are column sums, and the last three add the two parties. Box 7 is box 1
    // plus box 4, so taxes of 18 and 9 give 27. The loop must run upwards, because those sums read
    // boxes already set.
    for (std::size_t n = 0; n < totales_.size(); ++n)
        totales_[n].set_value(n < importes.size() ? diners.sum(importes[n])
                                                  : totales_[n - 6].value() + totales_[n - 3].value());
}

void frm_genera_liquida::calcular()
{
    // Clears the old figures before the checks, so a refused calculation does not leave them on
    // screen.
    mostrar({});
    if (!passes_checks())
        return;
    {
        const auto progress = show_progress("Calculando la liquidación");
        mostrar({cliente_.value(), desde_.value(), hasta_.value(), items_});
    }
    // Outside the block above, so the progress display has ended before the message opens.
    if (calculo_.lineas() && calculo_.lineas().empty())
        mensaje("No existe infromación para procesar con los parametros cargados");
}

void frm_genera_liquida::registrar()
{
    // A total of zero is not stored, even when calcular has run.
    if (calculo_.total() == 0)
        return mensaje("Genere calculo");
    auto progress = show_progress("Registrando la liquidación");
    const action_result answer = operaciones::registra_liquidacion(calculo_.texto());
    // Ends the progress display before the message, which waits for the user.
    progress.reset();
    mensaje(answer.mensaje());
    // After a refusal the form stays open with its calculation, so the user can try again.
    if (answer)
        finish(answer.id("Id_Liquidacion"));
}

} // namespace morvel
