#pragma once

#include "clients/screens/diner_form.h"

namespace morvel {

/// A diner's history. It removes an active diner and registers any other.
class frm_alta_baja_comensal : public diner_form {
public:
    explicit frm_alta_baja_comensal(const QString& id_comensal);

private:
    bool load() override;
    bool is_active() const { return bool(historial_.rows().find("Estado", 1)); }
    void registrar();

    grd historial_;
    etiqueta fecha_label_, motivo_label_{"Motivo de Baja"};
    txtfecha fecha_;
    edt motivo_;
    btn registrar_{"", "document-save"};
};

} // namespace morvel
