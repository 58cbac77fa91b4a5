#pragma once

#include "core/system/sistema.h"

namespace morvel {

struct apertura_de_caja {
    QString Id_Local;
    QString Id_Dia;
    QString Id_Usuario;     ///< who approves
    QString Id_Responsable; ///< the cashier
    QString Id_Fondo;
    decimal Monto;
};

struct cierre_de_caja {
    QString Id_Caja;
    QString Id_User; ///< who approves
    decimal Monto;   ///< handed to custody
    QString Id_Fondo;
    decimal Efectivo; ///< the cash collected that the closer was shown; refused when it is no longer so
};

struct anulacion_de_venta {
    QString Id_Venta;
    QString Id_User; ///< who approves
    QString Justifica;
};

/// Cash registers and their sales.
class caja : public aa_clase_base_datos_aa {
public:
    static result_set personal_puede_aperturar_caja(const QString& id_local);
    /// The new register is `Id_Caja`.
    static action_result aperturar_caja(const apertura_de_caja& apertura);
    static action_result cerrar_caja(const cierre_de_caja& cierre);
    static result_set cajas_abiertas_x_local(const QString& id_local);
    /// The user's open registers at the current site; everybody's for a holder of the attribute.
    static result_set cajas_del_usuario(const QString& id_atributo);
    static result_set cajas_cerradas_x_local(const QString& id_local);

    /// Of the current site.
    static result_set botones_x_local();
    static bool btncaja_insertar(const prg_botcaja_x_local& boton);
    static bool btncaja_eliminar(const QString& id_registro);

    static result_set stock_comercial_x_local(const QString& id_local);
    static result_set obtener_item_x_ptoventa(const QString& id_local, const QString& id_o_barras);
    static result_set serv_alimentacion_x_local(const QString& id_local);
    static result_set sel_docfact_emitir(const QString& id_local);
    static result_set buscar_comensal(const QString& id_local, const QString& criterio, const QString& valor,
                                      const QString& id_doc);
    static result_set verificar_consumo_servicio(const QString& id_comensal, const QString& id_servicio,
                                                 const QString& id_item, const QString& id_dia);
    /// 1 or 0; nothing when the read failed.
    static std::optional<int> obtener_habil_dieta_x_comensal_servicio(const QString& id_comensal,
                                                                      const QString& id_item);

    /// The new sale is `IdVenta`.
    static action_result registrar_venta(const document_text& venta);
    static result_set obtener_detalle_venta_x_cobro(const QString& id_venta);
    static result_set medios_de_cobro();
    static action_result registrar_cobro(const document_text& cobro);
    /// Issues the sale's electronic document and sends it. One that could not be sent stays stored.
    static bool facturar_venta_caja(const QString& id_venta, const QString& id_serie, const QString& id_user);
    static action_result anular_venta(const anulacion_de_venta& anulacion);

    static result_set ventas_x_cja(const QString& id_caja);
    static result_set detalle_venta(const QString& id_venta);
    static result_set platos_x_servicios(const QString& id_linea);
    static result_set cobros_x_venta(const QString& id_venta);
    static result_set datos_ventas_x_caja(const QString& id_caja);
    static result_set datos_tik_venta(const QString& id_venta);
    /// Names who the sale's tax document is for; refused once it has one or is annulled.
    static bool asignar_comprador(const QString& id_venta, const QString& id_doc, const QString& numero,
                                  const QString& nombre);
    /// SUNAT's answer to the sale's latest document, also to one that was rejected.
    static result_set ultimo_documento(const QString& id_venta);

    static result_set resumen_mpagos_x_caja(const QString& id_caja);
    static result_set venta_items_x_caja(const QString& id_caja);
    static result_set conteo_items_x_caja(const QString& id_caja);
    static result_set cabecera_caja(const QString& id_caja);
    static result_set rptcierre_caja(const QString& id_caja);
};

} // namespace morvel
