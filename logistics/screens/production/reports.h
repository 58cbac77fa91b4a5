/*
 * Declares two report functions with one shared signature, so that either can be the print setting
 * of the common window from which both forms derive.
 */
#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

bool programacion_menus_x_local_periodo(const QString& id_local, QDate desde, QDate hasta);
bool produccion_x_local_periodo(const QString& id_local, QDate desde, QDate hasta);

/// Asks for a dining hall and a period, prints a report of them, and closes.
class site_period_report : public frm_base {
protected:
    struct settings {
        QString caption;
        QString no_site, no_start, no_end, reversed;
        bool (*print)(const QString& id_local, QDate desde, QDate hasta);
    };

    explicit site_period_report(const settings& given);

private:
    // Set before the constructor binds it: empty at the office, where a site must be chosen, and
    // the current site anywhere else.
    QString id_local_ = at_office() ? QString() : oLoc.Id_Local;
    QDate desde_, hasta_;
};

class frm_genera_rpt_programacion_menu : public site_period_report {
public:
    frm_genera_rpt_programacion_menu();
};

class frm_rpt_produccion_local_periodo : public site_period_report {
public:
    frm_rpt_produccion_local_periodo();
};

} // namespace morvel
