/*
 * Registers a one-meal sale for a diner and collects it at once by subsidy. A sale that was stored
 * but not collected waits in sin_cobrar_, so serving the same diner again resumes it; a sale
 * stored for another diner takes its place.
 */
#include "pos/data/consumo_rapido.h"

#include "core/system/sistema.h"
#include "pos/data/cobro_de_venta.h"

namespace morvel {

bool consumo_rapido::preparar(const comensal_en_caja& comensal, const dish_picker& elegir_platos)
{
    if (sin_cobrar_ && sin_cobrar_->comensal->Id_Registro == comensal.Id_Registro)
        return true;
    if (!item_.Valido)
        return refuse("El servicio no está a la venta en este local");
    if (!comensal.activo)
        return refuse("El comensal no se encuentra activo");

    // Here a meal is sold even when no dish is chosen.
    const auto con_o_sin_platos = [&](const QString& id_servicio) {
        // Turns a picker's nullopt into an empty list, because venta_en_curso would otherwise drop
        // the meal.
        return elegir_platos ? elegir_platos(id_servicio).value_or(QStringList()) : QStringList();
    };
    venta_en_curso venta(id_caja_, venta_en_curso::origen::registro_rapido);
    venta.comensal = comensal;
    if (!venta.agregar(item_, 1, con_o_sin_platos) || !venta.registrar())
        return false;
    sin_cobrar_ = std::move(venta);
    return true;
}

std::optional<QString> consumo_rapido::servir(const comensal_en_caja& comensal,
                                              const dish_picker& elegir_platos)
{
    if (!preparar(comensal, elegir_platos))
        return std::nullopt;
    // preparar() has already stored this sale, so the second call normally finds its id by the
    // same text, after checking that it can still be collected.
    const auto id_venta = sin_cobrar_->registrar();
    if (!id_venta || !cobro_de_venta::por_subsidio(*id_venta, sin_cobrar_->total()))
        return std::nullopt;
    // Cleared only once collected; if it stayed, the diner's next meal would be taken for this
    // one.
    sin_cobrar_.reset();
    return id_venta;
}

} // namespace morvel
