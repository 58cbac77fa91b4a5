#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The operating funds of the sites.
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

private:
    static bool cambiar_saldo(const ope_mov_fondo_operacion& movimiento);
};

} // namespace morvel
