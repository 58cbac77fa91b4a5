#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Items, suppliers and warehouses.
class logistica : public aa_clase_base_datos_aa {
public:
    static bool umedida_insertar(const log_undmedida& unidad);
    static bool umedida_modificar(const log_undmedida& unidad);
    static result_set umedida_listado();

    static bool item_insertar(const log_items& item);
    static bool item_modificar(const log_items& item);
    static result_set item_listado();
    static result_set listado_items();

    static bool proveedor_insertar(const log_proveedores& proveedor);
    static bool proveedor_modificar(const log_proveedores& proveedor);
    static result_set proveedor_listado();
    static result_set obtener_proveedor_x_doc_numero(const QString& id_doc, const QString& numero);
    static bool provitem_insertar(const log_provitem& vinculo);
    static result_set lista_prov_x_itemserv(const QString& id_item, const QString& tipo);

    static bool almacenes_insertar(const log_almacenes& almacen);
    static bool almacenes_modificar(const log_almacenes& almacen);
    static result_set almacenes_listado();

    /// These three keep the types of movement, not the movements.
    static bool movalmacen_insertar(const log_movimientos& tipo);
    static bool movalmacen_modificar(const log_movimientos& tipo);
    static result_set movalmacen_listado();

    static bool itmserv_insertar(const log_item_servicio& vinculo);
    static result_set itmserv_listado();
    static result_set logitemserv_listado();
    static result_set vincula_serv_item();
    /// The dishes on offer.
    static result_set servicios_x_fecha_serv_local(const QString& id_dia, const QString& id_servicio,
                                                   const QString& id_local);
};

} // namespace morvel
