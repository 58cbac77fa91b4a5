/*
 * Declares the purchasing print functions, which answer whether the document was printed.
 */
#pragma once

#include <QString>

namespace morvel {

bool generar_requerimiento_compra(const QString& id_requerimiento);
bool orden_compra(const QString& id_orden);
bool nota_almacen_ingreso_x_compra(const QString& id_movimiento);

} // namespace morvel
