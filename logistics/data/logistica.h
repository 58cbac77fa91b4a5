/*
 * Declares the static calls through which screens reach the catalogues and the purchasing
 * documents; the class adds no data of its own. Listings come back as a result_set, plain writes
 * as a bool, and most document registrations as an answer from which an id can be read. Goods are
 * asked for in a requirement, its lines are approved, an order takes them up, and a receipt brings
 * them into a warehouse. The catalogue methods are defined in logistica.cpp, those of purchasing
 * in logistica_compras.cpp.
 */
#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Items, suppliers and warehouses, and the documents of purchasing.
class logistica : public aa_clase_base_datos_aa {
public:
    static bool umedida_insertar(const log_undmedida& unidad);
    static bool umedida_modificar(const log_undmedida& unidad);
    static result_set umedida_listado();

    static bool item_insertar(const log_items& item);
    static bool item_modificar(const log_items& item);
    static result_set item_listado();
    // Runs another query than item_listado(), so compare the columns before putting one in place
    // of the other.
    static result_set listado_items();

    static bool proveedor_insertar(const log_proveedores& proveedor);
    static bool proveedor_modificar(const log_proveedores& proveedor);
    static result_set proveedor_listado();
    static result_set obtener_proveedor_x_doc_numero(const QString& id_doc, const QString& numero);
    static bool provitem_insertar(const log_provitem& vinculo);
    static result_set lista_prov_x_itemserv(const QString& id_item, const QString& tipo);
    /// Makes that supplier the item's only preferred one.
    static bool provitem_preferir(const QString& id_item, const QString& id_proveedor);
    static bool provitem_eliminar(const QString& id_item, const QString& id_proveedor);

    static bool almacenes_insertar(const log_almacenes& almacen);
    static bool almacenes_modificar(const log_almacenes& almacen);
    static result_set almacenes_listado();

    /// These three keep the types of movement, not the movements.
    static bool movalmacen_insertar(const log_movimientos& tipo);
    // Refuses to turn a type from incoming to outgoing, or back, once a note uses it. Its other
    // fields stay open to change.
    static bool movalmacen_modificar(const log_movimientos& tipo);
    static result_set movalmacen_listado();

    static bool itmserv_insertar(const log_item_servicio& vinculo);
    static result_set itmserv_listado();
    static result_set logitemserv_listado();
    static result_set vincula_serv_item();
    /// The dishes on offer.
    static result_set servicios_x_fecha_serv_local(const QString& id_dia, const QString& id_servicio,
                                                   const QString& id_local);

    static result_set listado_selecccion_item();
    static result_set lista_req_compra_x_local(const QString& id_local);
    static result_set obtener_detalle_requerimiento(const QString& id_requerimiento);
    static result_set programacion_menus_requerimiento_compra(const QString& id_local, QDate desde,
                                                              QDate hasta);
    static result_set generar_requerimiento_compra(const QString& id_requerimiento);
    static action_result registrar_requerimiento(const document_text& requerimiento);
    // Writes the header as given, without looking at the stored state. terminar_requerimiento()
    // calls it after locking and testing the row; a caller that changes Estado by itself skips
    // that test.
    static bool reqcab_modificar(const log_requerimiento_cab& requerimiento);
    // Both refuse, and change nothing, when the stored state no longer allows it.
    static bool terminar_requerimiento(const QString& id_requerimiento, int estado);
    // Refuses an approved line as well, even while its requirement is still in the registered
    // state.
    static bool quitar_linea_requerimiento(const QString& id_requerimiento, const QString& id_registro);

    static result_set datos_requerimientos_x_aprobar(const QString& id_oficina, const QString& id_local);
    static result_set item_x_aprobar(const QString& id_oficina, const QString& id_registro);
    static bool procesar_requerimiento(const document_text& decisiones);

    static result_set items_para_ocompra();
    static result_set linea_item_compra(const QString& id_registro);
    static result_set listado_ordenes();
    static result_set detalle_ordencompra_x_ocompra(const QString& id_orden);
    static result_set datos_reporte_orden_compra(const QString& id_orden);
    // Answers plain rows, unlike registrar_requerimiento() and registrar_ingreso_x_compra(), which
    // answer an action_result.
    static result_set grabar_ocompra(const document_text& orden);
    // Like reqcab_modificar(), makes no test of the stored state; terminar_orden() and
    // aprobar_orden() do that before they call it.
    static bool ordencab_modificar(const log_orden_cabecera& orden);
    // These three refuse likewise. What an order lets go of is approved again on its requirement.
    static bool terminar_orden(const QString& id_orden, int estado);
    // Takes only a closed order, while terminar_orden() takes only a registered one, so an order
    // has to be closed before it can be approved.
    static bool aprobar_orden(const QString& id_orden, const QString& id_user);
    // Frees the requirement lines, deletes the item from the order and has the order totalled
    // again, all in one transaction.
    static bool quitar_item_orden(const QString& id_orden, const QString& id_item);

    static result_set items_para_ingreso_x_compra_local_proveedor(const QString& id_local,
                                                                  const QString& id_proveedor);
    // The answer carries the id of the warehouse movement as pIdMovimiento, which
    // goods_receipt::send() reads.
    static action_result registrar_ingreso_x_compra(const document_text& ingreso);
    static result_set listado_movalmacen_x_local(const QString& id_local);
    static result_set rpt_nota_ingreso_compra(const QString& id_movimiento);
    static result_set nota_almacen(const QString& id_movimiento);
};

} // namespace morvel
