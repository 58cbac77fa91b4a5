/*
 * Declares the dining hall's menu screen, which loads programmed days into a grid and has steps to
 * add, annul and approve them, and a record form that is opened for one given calendar day.
 */
#pragma once

#include "core/ui/periods.h"
#include "core/ui/record_form.h"

namespace morvel {

/// What the current dining hall will cook, day by day.
class frm_prog_menu_local_dia : public frm_base {
public:
    frm_prog_menu_local_dia();

private:
    bool prepare() override;
    void cargar_datos(const QString& id_programacion = {});
    void add();
    void annul(const record& row);
    void approve();

    cntseldias dias_{periods::future};
    grd grid_;
};

class frm_add_programacion_menu : public record_form<prd_programacion_menu> {
public:
    explicit frm_add_programacion_menu(const prg_calendario& odia);

private:
    bool draw_id() override;
};

} // namespace morvel
