#pragma once

#include "core/ui/lookups.h"

#include <array>

namespace morvel {

/// "LUNES, 05 DE ENERO DEL 2026"
QString long_date(const prg_calendario& day);

enum class periods { all, future, past };

/// Answers the id of a period of the calendar.
class frm_selperiodo : public modal_form<> {
public:
    explicit frm_selperiodo(periods mostrar);

private:
    bool prepare() override;

    periods mostrar_;
    grd grid_;
};

class cntperiodo : public lookup {
public:
    explicit cntperiodo(periods mostrar = periods::all) : lookup("calendario.png"), mostrar_(mostrar) {}

private:
    std::optional<QString> search() override { return show_modal<frm_selperiodo>(mostrar_); }
    QString describe(const QString& id_periodo) override;

    periods mostrar_;
};

/// A period and a button for each of its days. One day is always chosen once a period is loaded.
class cntseldias : public cnt {
public:
    explicit cntseldias(periods mostrar = periods::all, bool mostrar_fecha = true);

    /// Called with the id of each day chosen.
    cntseldias& on_day(std::function<void(const QString& id_fecha)> met_ejecutar);
    /// Shows a period and chooses today, or else its first day. The screen's prepare() calls it first.
    void cargar_mes(const QString& id_periodo = period_id(today()));
    const prg_calendario& dia() const { return dia_; }

private:
    static constexpr int days_per_row = 16;

    void choose(int position);

    cntperiodo Cntperiodo;
    txt txtFecha;
    std::array<etiqueta, 2 * days_per_row> weekdays_;
    std::array<btn, 2 * days_per_row> btndia_;
    result_set days_;
    prg_calendario dia_;
    handlers<const QString&> chosen_;
};

struct date_range {
    QDate desde, hasta;
};

/// Asks for a range of dates within bounds; without a highest one, up to today.
class frm_setperiodo : public modal_form<date_range> {
public:
    frm_setperiodo(const QString& titulo, QDate lowest, QDate highest = {},
                   const QString& action_caption = {});

private:
    bool prepare() override { return !titulo_.isEmpty() && allowed_.desde.isValid(); }

    QString titulo_;
    date_range allowed_, range_;
    chk maximo_{"Maximo Permitido"};
};

} // namespace morvel
