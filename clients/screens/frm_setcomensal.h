#pragma once

#include "clients/screens/diner_form.h"
#include "security/screens/code_lookups.h"

namespace morvel {

/// A diner's subsidy, daily maximum and diet for each food service.
class frm_setcomensal : public diner_form {
public:
    explicit frm_setcomensal(const QString& id_comensal);

private:
    bool load() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    part new_setting();
    void show_settings();
    void registrar();

    com_comensal_set_serv nueva_;
    cnttcomun servicio_{"PRD04"};
    grd configuraciones_;
    btn registrar_{"&Registrar", "document-save"};
};

} // namespace morvel
