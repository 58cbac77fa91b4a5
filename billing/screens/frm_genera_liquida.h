#pragma once

#include "billing/data/calculo_de_liquidacion.h"
#include "core/ui/lookups.h"

namespace morvel {

/// Calculates a client's settlement and stores it; answers its id.
class frm_genera_liquida : public modal_form<> {
public:
    frm_genera_liquida();

private:
    bool prepare() override;
    part totales();
    void reiniciar();
    void marcar(const record& servicio);
    void mostrar(calculo_de_liquidacion calculo);
    void calcular();
    void registrar();

    cnttabla cliente_{{"COM02", "Id_Cliente", "RazSocial"}};
    txtfecha desde_, hasta_;
    QStringList items_;
    grd servicios_, comensales_;
    txtmonto registros_{"99,999"};
    /// The six sums of the calculation, and then those of both parties together.
    std::array<txtmonto, 9> totales_;
    calculo_de_liquidacion calculo_;
};

} // namespace morvel
