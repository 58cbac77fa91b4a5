#pragma once

#include "core/ui/picker_form.h"

namespace morvel {

/// The active diners of the current site.
class frm_sel_comensal_x_local : public picker_form {
public:
    frm_sel_comensal_x_local() : picker_form("Selección de Comensal Activo") {}

private:
    bool prepare() override;
};

/// What the current site has in stock for sale.
class frm_selitem_para_venta : public picker_form {
public:
    frm_selitem_para_venta() : picker_form("Seleccione Item para Venta") {}

private:
    bool prepare() override;
};

/// The dishes enabled for a day, a meal service and a site. Answers the programming ids of the chosen starter
/// and main course.
class frm_selmenu_x_dia : public modal_form<QStringList> {
public:
    frm_selmenu_x_dia(const QString& id_dia, const QString& id_servicio, const QString& id_local);

private:
    bool prepare() override;
    part course(const QString& title, const result_set& dishes, txt& chosen, QString& id_programacion,
                std::function<void()> then);

    QString id_dia_, id_servicio_, id_local_;
    txt txtEntrada, txtFondo;
    QString Id_Entrada, Id_Fondo;
    btn registrar_{"&Registrar", "dialog-ok-apply"};
};

} // namespace morvel
