#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The tax administration's code catalogues.
class sunat : public aa_clase_base_datos_aa {
public:
    static result_set listado_parametrica_x_tabla(const QString& id_tabla);
    static bool tabparametrica_insertar(const snt_parametricas& fila);
    static bool tabparametrica_modificar(const snt_parametricas& fila);
    static result_set tabparametrica_obtener_x_id(const QString& id_registro);
};

} // namespace morvel
