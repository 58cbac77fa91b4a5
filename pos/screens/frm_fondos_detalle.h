/*
 * Declares a fund screen whose private steps share one `ope_fondos` record; `cargar_detalle` can
 * be called without a movement id, which then arrives empty.
 */
#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// A fund's balance and movements.
class frm_fondos_detalle : public frm_base {
public:
    frm_fondos_detalle();

private:
    bool prepare() override;
    void cargar_detalle(const QString& id_movimiento = {});
    void agregar();
    void imprimir();

    ope_fondos ofondo_;
    cnttabla fondo_{{"OPE01", "Id_Fondo", "Descripcion"}};
    txt local_, responsable_;
    txtmonto saldo_{"99,999.99"};
    grd grid_;
};

} // namespace morvel
