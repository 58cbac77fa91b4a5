#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The values of ope_liquida_cab.Estado.
enum estado_de_liquidacion {
    liquidacion_anulada,
    liquidacion_generada,
    liquidacion_aprobada,
    liquidacion_facturada
};

/// The operating funds of the sites, the clients' settlements and the consumption reports.
class operaciones : public aa_clase_base_datos_aa {
public:
    static bool fondoope_insertar(const ope_fondos& fondo);
    static bool fondoope_modificar(const ope_fondos& fondo);
    static result_set fondoope_listado();
    static result_set fondos_activos(const QString& id_local);
    static result_set detalle_fondo_operaciones(const QString& id_fondo);

    static bool movope_insertar(const ope_mov_fondo_operacion& movimiento);
    /// Stores a movement made now by the current user, its fund's new balance and the PDF at `ruta`, if any,
    /// as one unit. Gives the movement's id, or tells the user why not.
    static std::optional<QString> registrar_movimiento(ope_mov_fondo_operacion movimiento,
                                                       const QString& ruta = {},
                                                       const QString& descripcion = {});

    static bool conceptofop_insertar(const ope_conceptos_fondo_operacion& concepto);
    static bool conceptofop_modificar(const ope_conceptos_fondo_operacion& concepto);
    static result_set conceptofop_listado();

    static result_set listado_servicios_alimenta();
    static result_set obtener_items_x_liquidar(const QString& id_cliente, QDate desde, QDate hasta,
                                               const QStringList& items);
    /// The new settlement is `Id_Liquidacion`.
    static action_result registra_liquidacion(const document_text& liquidacion);
    static result_set lista_liquidaciones();
    static bool liquidacab_modificar(const ope_liquida_cab& liquidacion);
    /// Approves or annuls a settlement that is still only generated, or tells the user why not. Whoever
    /// allows it is its generator or holds attribute "013".
    static bool cerrar_liquidacion(const QString& id_liquidacion, estado_de_liquidacion estado,
                                   const QString& id_user);
    static result_set hoja_liquidacion(const QString& id_liquidacion);

    static result_set consumo_comensal_periodo(const QString& id_comensal, QDate desde, QDate hasta);
    static result_set consumo_item_x_franja_hora(const QString& id_local, const QString& id_item, QDate desde,
                                                 QDate hasta);
    static result_set consumos_detalle_x_local_periodo(const QString& id_local, const QString& id_cliente,
                                                       QDate desde, QDate hasta);

private:
    static bool cambiar_saldo(const ope_mov_fondo_operacion& movimiento);
};

} // namespace morvel
