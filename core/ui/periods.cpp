/*
 * Lets the user choose a period of the calendar, a day within one, or a free range of dates.
 * cntseldias turns a period's days into buttons: cargar_mes() reads them into days_, and choose()
 * makes one the current day, shows its date and tells the handlers. A button's position is also
 * its index in days_, which ties the buttons, their weekday labels and the records together.
 */
#include "core/ui/periods.h"

namespace morvel {

// All four texts are filled in at once, so a "%" within one is not taken for a place mark. An
// empty record gives only the fixed words.
QString long_date(const prg_calendario& day)
{
    return QString("%1, %2 DE %3 DEL %4").arg(day.NomDia, day.NumDia, day.NomMes, day.NumAnio);
}

frm_selperiodo::frm_selperiodo(periods mostrar)
    : modal_form("Listado de Periodos"), mostrar_(mostrar),
      grid_({col("Nombre del Periodo", "NomPer_Largo").wide(), col("Desde", "Desde"), col("Hasta", "Hasta")})
{
    set_layout(grid_.on_activate([this](const record& row) { finish(row.text("Id_Periodo")); }));
}

bool frm_selperiodo::prepare()
{
    // The period under way counts as both future and past: on 15 January, one from 1 to 31 January
    // has its end ahead and its start behind. A period that starts today is not past, and one that
    // ends today is not future.
    const result_set rows = sistema::periodos_registrados().where([this](const record& row) {
        if (mostrar_ == periods::future)
            return row.date("Hasta") > today();
        return mostrar_ == periods::all || row.date("Desde") < today();
    });
    grid_.set_rows(
        rows.sorted_by("Id_Periodo", mostrar_ == periods::future ? Qt::AscendingOrder : Qt::DescendingOrder),
        "Id_Periodo", period_id(today()));
    // Only a failed query keeps the form from opening; an empty list does not.
    return bool(rows);
}

QString cntperiodo::describe(const QString& id_periodo)
{
    return sistema::dias_periodo(id_periodo).first().text("NomPer_Largo");
}

cntseldias::cntseldias(periods mostrar, bool mostrar_fecha) : Cntperiodo(mostrar)
{
    // A search that was cancelled leaves no period, so the date is cleared and no days are read.
    Cntperiodo.chars(24).on_change([this] {
        txtFecha.clear_value();
        if (!Cntperiodo.empty())
            cargar_mes(Cntperiodo.value());
    });
    txtFecha.named("Fecha").read_only().visible_when([mostrar_fecha] { return mostrar_fecha; });

    QList<part> days;
    // There are 32 buttons, two rows of 16, made once and reused for each period. A period of 28
    // days leaves the last four hidden.
    for (int at = 0; at < int(btndia_.size()); ++at) {
        btn& day = btndia_[at];
        day.setCheckable(true);
        // The style sheet takes the padding off tiles, so that the text fits a button this small.
        day.setProperty("role", "tile");
        day.setMinimumSize(34, 28);
        day.on_click([this, at] { choose(at); }).visible_when([this, at] { return at < days_.size(); });
        weekdays_[at].note().setAlignment(Qt::AlignCenter);
        days += vbox{weekdays_[at], day};
    }
    set_layout(vbox{form{{"Periodo", hbox{Cntperiodo, txtFecha}}}, tiles(days_per_row, days)});
}

cntseldias& cntseldias::on_day(std::function<void(const QString&)> met_ejecutar)
{
    chosen_.add(std::move(met_ejecutar));
    return *this;
}

void cntseldias::cargar_mes(const QString& id_periodo)
{
    // Coming from the change handler, the period is already shown and show_value() returns at
    // once.
    Cntperiodo.set_value(id_periodo);
    days_ = sistema::dias_periodo(id_periodo).sorted_by("Fecha");
    // Stays at the first day unless today is found among the days.
    int boton_marca = 0;
    for (int at = 0; at < int(btndia_.size()); ++at) {
        // Positions past the last day get an empty record, which wipes what a longer period left
        // on them.
        const auto day = entity_of<prg_calendario>(at < days_.size() ? days_[at] : record());
        weekdays_[at].setText(day.NomDia.left(3));
        btndia_[at].setText(day.NumDia);
        btndia_[at].setToolTip(long_date(day));
        // The empty sheet matters as well: it takes the red off a button that was a holiday in the
        // period before.
        btndia_[at].setStyleSheet(day.Feriado == 1 ? "QPushButton { color: rgb(255, 0, 0); }" : "");
        if (day.Fecha == today())
            boton_marca = at;
    }
    // Without days there is no record for choose() to read.
    if (!days_.empty())
        choose(boton_marca);
}

// The position must lie within days_. A click toggles a checkable button, so the marks are all set
// again here; clicking the chosen day leaves it chosen.
void cntseldias::choose(int position)
{
    for (int at = 0; at < int(btndia_.size()); ++at)
        btndia_[at].setChecked(at == position);
    // Set before the handlers run, so that they can already read the new day from dia().
    dia_ = entity_of<prg_calendario>(days_[position]);
    txtFecha.set_value(long_date(dia_));
    chosen_(dia_.Id_Dia);
}

frm_setperiodo::frm_setperiodo(const QString& titulo, QDate lowest, QDate highest,
                               const QString& action_caption)
    : modal_form("Set periodo"), titulo_(titulo), allowed_{lowest, highest.isValid() ? highest : today()}
{
    // Refers to the field of range_ itself, not to a copy, so each check sees the date entered by
    // then. Both bounds are allowed dates.
    const auto within_bounds = [this](const QDate& day) {
        return [this, &day] { return day >= allowed_.desde && day <= allowed_.hasta; };
    };
    txtfecha& desde = date(range_.desde).required("Ingrese fecha de inicio de periodo");
    txtfecha& hasta = date(range_.hasta).required("Ingrese fecha de cierre de periodo");
    // Equal dates pass, which makes a range of a single day possible.
    desde.check([this] { return range_.desde <= range_.hasta; }, "Error de fechas")
        .check(within_bounds(range_.desde), "Fecha de Incio de Periodo fuera del rango permitido");
    hasta.check(within_bounds(range_.hasta), "Fecha de Fin de Periodo fuera del rango permitido");

    // Ticking the box takes over the widest range allowed; clearing it empties both dates.
    maximo_.on_change([this] {
        range_ = maximo_.value() ? allowed_ : date_range();
        show_record();
    });
    // The form answers with the range only after the checks pass; otherwise it stays open.
    btn& action = button(action_caption.isEmpty() ? "&Imprimir" : action_caption, "document-print", [this] {
        if (passes_checks())
            finish(range_);
    });
    set_layout(vbox{form{{"Reporte", memo(titulo_).read_only()},
                         {"Inicio del Periodo", desde},
                         {"Fin del Periodo", hasta},
                         maximo_},
                    buttons({action.primary()})});
}

} // namespace morvel
