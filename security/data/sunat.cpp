#include "security/data/sunat.h"

namespace morvel {

result_set sunat::listado_parametrica_x_tabla(const QString& id_tabla)
{
    return query("snt_listado_parametrica_x_tabla", id_tabla);
}

bool sunat::tabparametrica_insertar(const snt_parametricas& fila)
{
    return insert("sntparametricas_insertar", fila);
}

bool sunat::tabparametrica_modificar(const snt_parametricas& fila)
{
    return update("sntparametricas_modificar", fila);
}

result_set sunat::tabparametrica_obtener_x_id(const QString& id_registro)
{
    return query("sntparametricas_obtener_x_id_registro", id_registro);
}

} // namespace morvel
