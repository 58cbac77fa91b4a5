#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The kitchen: recipes, the menu of each day, its dispatch and the dishes that come of it.
class produccion : public aa_clase_base_datos_aa {
public:
    static result_set listado_recetas();
    static result_set receta_detalle(const QString& id_receta);
    static result_set recetadet_listado();
    static result_set valor_nuticional_receta(const QString& id_receta);
    static bool recetacab_insertar(const prd_recetas_cab& receta);
    static bool recetacab_modificar(const prd_recetas_cab& receta);
    static bool recetadet_insertar(const prd_recetas_det& linea);
    static bool recetadet_eliminar(const QString& id_registro);
    /// The items whose column, which must be one of log_items, holds the value.
    static result_set items_x_campo(const QString& campo, const value& valor);

    static result_set prog_menu_x_local_dia(const QString& id_local, const QString& id_dia);
    static bool programamenu_insertar(const prd_programacion_menu& programacion);
    static bool programamenu_modificar(const prd_programacion_menu& programacion);
    // Both refuse, and change nothing, when a stored row is no longer in the registered state.
    static bool anular_programacion(const QString& id_programacion);
    [[nodiscard]] static bool aprobar_programacion(QStringList ids_programacion, const QString& id_user);

    static result_set programacion_pendientes(const QString& id_dia);
    static result_set items_despacho_x_programacion(const QString& id_almacen,
                                                    const QStringList& ids_programacion);
    static action_result despachar_produccion(const document_text& despacho);
    static result_set programaciones_x_habilitar(const QString& id_dia, const QString& id_local,
                                                 const QString& id_servicio);
    static action_result habilitar_producccion(const QString& id_despacho, int cantidad, const QString& tipo);

    static result_set datos_rpt_prog_menu_x_local(const QString& id_local, QDate desde, QDate hasta);
    static result_set produccion_x_local_periodo(const QString& id_local, QDate desde, QDate hasta);
};

/// prd_programacion_menu.Estado
namespace programming_state {
constexpr int annulled = 0, registered = 1, approved = 2;
}

} // namespace morvel
