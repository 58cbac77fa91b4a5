#pragma once

#include "clients/data/biometria.h"
#include "core/ui/frm_base.h"
#include "pos/data/comensal_en_caja.h"

namespace morvel {

/// Where the cashier says who is at the register: by finger, worker code, id or picker, or as a passer-by.
class diner_entry : public cnt {
public:
    /// Keeps `comensal` equal to whom it shows, and calls `ready` when there is someone to serve.
    diner_entry(std::optional<comensal_en_caja>& comensal, std::function<void()> ready);

    /// Forgets the diner and waits for the next, by the site's usual criterion.
    void reset();
    /// Frees the fingerprint reader for another screen, and takes it again.
    void pause() { oBio.detener(); }
    void resume();

private:
    void prepare_criterion(const QString& criterio);
    void cargar_comensal(const std::optional<comensal_en_caja>& found);
    void finger_read(const std::optional<QString>& id_comensal);
    bool look_up();
    void search();
    void mark_unregistered();

    std::optional<comensal_en_caja>& comensal_;
    std::function<void()> ready_;
    biometria oBio;
    cmb criterio_{{{"Huella Digital", "H"}, {"Cód. Trabajador", "C"}, {"Id. Comensal", "R"}}};
    txt identificador_, nombres_, empresa_;
    btnimg buscar_{"buscar.png", "Buscar Comensal"};
    chk no_registrado_{"Cliente &no Registrado"};
};

} // namespace morvel
