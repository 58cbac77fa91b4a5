#pragma once

#include "clients/data/biometria.h"
#include "clients/screens/diner_form.h"

namespace morvel {

/// Enrols a diner's finger, and stores it as soon as the reader has enough samples.
class frm_reghuella : public diner_form {
public:
    explicit frm_reghuella(const QString& id_comensal);

private:
    bool load() override;
    void escanear();
    void show_sample(const finger_image& sample);
    void show_state();
    void leer_huella_completada();

    chk registrada_{"Registra huella"};
    imagen ImgHuella{"fingerprint", QSize(130, 160)};
    etiqueta estado_;
    biometria oBio;
};

} // namespace morvel
