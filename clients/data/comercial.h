#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Clients, their diners and the sale prices of each site.
class comercial : public aa_clase_base_datos_aa {
public:
    static bool cliente_insertar(const com_clientes& cliente);
    static bool cliente_modificar(const com_clientes& cliente);
    static result_set listado_clientes();
    /// "X" when no client has the document; nothing when the read failed.
    static std::optional<QString> obtener_idcliente_x_docidentidad(const QString& id_doc,
                                                                   const QString& numero);
    static result_set lista_locales_cliente(const QString& id_cliente);
    /// Links the site to the client, or unlinks it when it was linked.
    static bool procesar_local_cliente(const QString& id_local, const QString& id_cliente);

    static bool comensal_insertar(const com_comensales_cllientes& comensal);
    static bool comensal_modificar(const com_comensales_cllientes& comensal);
    static result_set listado_comensales_x_cliente(const QString& id_cliente);
    static result_set comensales_activos_x_local(const QString& id_local);
    /// "X" when no diner has the document; nothing when the read failed.
    static std::optional<QString> obtener_idregistro_x_iddoc_numdoc(const QString& id_doc,
                                                                    const QString& numero);

    static bool adicdato_insertar(const com_datos_adicional_clientes& campo);
    static bool adicdato_modificar(const com_datos_adicional_clientes& campo);
    static result_set listado_datos_adic_cliente(const QString& id_cliente);
    static bool datoadiccomensal_insertar(const com_datos_adicional_comensal& dato);
    static bool datoadiccomensal_modificar(const com_datos_adicional_comensal& dato);
    static result_set datos_adicionales_comensal(const QString& id_comensal);

    static bool histaltabajacomens_insertar(const com_hist_alta_baja_comensal& periodo);
    static bool histaltabajacomens_modificar(const com_hist_alta_baja_comensal& periodo);
    static result_set histric_comensal(const QString& id_comensal);

    static bool setcomensal_insertar(const com_comensal_set_serv& ajuste);
    static bool setcomensal_modificar(const com_comensal_set_serv& ajuste);
    static result_set setconfig_comensal(const QString& id_comensal, const QString& id_servicio);
    static result_set lista_para_set_servdieta();

    static bool prevta_insertar(const com_precventa& precio);
    static bool prevta_modificar(const com_precventa& precio);
    static result_set precios_venta_items(const QString& id_item);
    static result_set lista_precios_activas();
    /// 0 when the item has no price at the site; nothing when the read failed.
    static std::optional<decimal> obtener_precio_venta_item_x_local(const QString& id_item,
                                                                    const QString& id_local);

    static result_set items_facturables();
    /// Of every client's approved settlements.
    static result_set items_por_facturar_resumen_liquidacion();
};

} // namespace morvel
