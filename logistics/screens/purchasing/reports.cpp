/*
 * Prints the three purchasing documents by fetching the data for an id and handing it to the named
 * report layout. An empty id answers false before any data is requested, so callers may pass one
 * without testing it.
 */
#include "logistics/screens/purchasing/reports.h"

#include "core/printing/reportes.h"
#include "logistics/data/logistica.h"

namespace morvel {

bool generar_requerimiento_compra(const QString& id_requerimiento)
{
    return !id_requerimiento.isEmpty() &&
           reportes().imprimir(logistica::generar_requerimiento_compra(id_requerimiento), "rptReqCompra");
}

bool orden_compra(const QString& id_orden)
{
    return !id_orden.isEmpty() &&
           reportes().imprimir(logistica::datos_reporte_orden_compra(id_orden), "rpt_ordenlogistica");
}

bool nota_almacen_ingreso_x_compra(const QString& id_movimiento)
{
    return !id_movimiento.isEmpty() &&
           reportes().imprimir(logistica::rpt_nota_ingreso_compra(id_movimiento), "RptNotaAlmacenCompra");
}

} // namespace morvel
