/*
 * Turns each operation on clients, diners, their additional data, service settings and sale prices
 * into one database call under a fixed name. Reads pass through query and hand the rows back as
 * they come, except for three look-ups, two reduced to an id and one to a price. Changes pass
 * through insert, update or write and answer with a bool. No method here opens a transaction or
 * takes a lock, so a caller whose change depends on what is stored has to do both itself, as
 * diners does around the history, setting and additional data calls.
 */
#include "clients/data/comercial.h"

namespace morvel {
namespace {

// Keeps three outcomes apart for a look-up by document: a failed read gives nothing, a read
// without rows gives "X", and otherwise the id comes from the first row. A caller must test for
// "X" before using the text as an id.
std::optional<QString> first_id(const result_set& rows, QAnyStringView column)
{
    // Tested before emptiness, so that a failed read is not taken for a document that nobody has.
    if (!rows)
        return std::nullopt;
    return rows.empty() ? QString("X") : rows.first().text(column);
}

} // namespace

bool comercial::cliente_insertar(const com_clientes& cliente)
{
    return insert("comclientes_insertar", cliente);
}

bool comercial::cliente_modificar(const com_clientes& cliente)
{
    return update("comclientes_modificar", cliente);
}

result_set comercial::listado_clientes() { return query("com_listado_clientes"); }

std::optional<QString> comercial::obtener_idcliente_x_docidentidad(const QString& id_doc,
                                                                   const QString& numero)
{
    return first_id(query("com_idcliente_x_docidentidad", id_doc, numero), "Id_Cliente");
}

// The screen of sites reads Desc_Larga, Id_Local and the flag Sel from these rows; Sel tells
// whether the site is linked to the client.
result_set comercial::lista_locales_cliente(const QString& id_cliente)
{
    return query("com_lista_locales_cliente", id_cliente);
}

// A second call with the same pair undoes the first, so it must not be repeated after a success.
// The caller reads the list again to learn the new state.
bool comercial::procesar_local_cliente(const QString& id_local, const QString& id_cliente)
{
    return write("com_procesar_local_cliente", id_local, id_cliente);
}

bool comercial::comensal_insertar(const com_comensales_cllientes& comensal)
{
    return insert("comcomensalescllientes_insertar", comensal);
}

bool comercial::comensal_modificar(const com_comensales_cllientes& comensal)
{
    return update("comcomensalescllientes_modificar", comensal);
}

result_set comercial::listado_comensales_x_cliente(const QString& id_cliente)
{
    return query("com_listado_comensales_x_cliente", id_cliente);
}

result_set comercial::comensales_activos_x_local(const QString& id_local)
{
    return query("com_comensales_activos_x_local", id_local);
}

std::optional<QString> comercial::obtener_idregistro_x_iddoc_numdoc(const QString& id_doc,
                                                                    const QString& numero)
{
    return first_id(query("com_obtener_idregistro_x_iddoc_numdoc", id_doc, numero), "Id_Registro");
}

bool comercial::adicdato_insertar(const com_datos_adicional_clientes& campo)
{
    return insert("comdatosadicionalclientes_insertar", campo);
}

bool comercial::adicdato_modificar(const com_datos_adicional_clientes& campo)
{
    return update("comdatosadicionalclientes_modificar", campo);
}

result_set comercial::listado_datos_adic_cliente(const QString& id_cliente)
{
    return query("com_listado_datos_adic_cliente", id_cliente);
}

bool comercial::datoadiccomensal_insertar(const com_datos_adicional_comensal& dato)
{
    return insert("comdatosadicionalcomensal_insertar", dato);
}

bool comercial::datoadiccomensal_modificar(const com_datos_adicional_comensal& dato)
{
    return update("comdatosadicionalcomensal_modificar", dato);
}

// diners::grabar_dato finds the field by Id_RegCampo and takes an empty Id_RegDato to mean that
// the diner has no value for it yet.
result_set comercial::datos_adicionales_comensal(const QString& id_comensal)
{
    return query("com_registro_datos_adicionales_comensal", id_comensal);
}

bool comercial::histaltabajacomens_insertar(const com_hist_alta_baja_comensal& periodo)
{
    return insert("comhistaltabajacomensal_insertar", periodo);
}

bool comercial::histaltabajacomens_modificar(const com_hist_alta_baja_comensal& periodo)
{
    return update("comhistaltabajacomensal_modificar", periodo);
}

// diners looks in these rows for Estado 1, the open period, and takes its Id_Registro to close it.
result_set comercial::histric_comensal(const QString& id_comensal)
{
    return query("com_histric_comensal", id_comensal);
}

bool comercial::setcomensal_insertar(const com_comensal_set_serv& ajuste)
{
    return insert("comcomensalsetserv_insertar", ajuste);
}

bool comercial::setcomensal_modificar(const com_comensal_set_serv& ajuste)
{
    return update("comcomensalsetserv_modificar", ajuste);
}

// The row with Estado 1 is the setting in force; registrar_servicio closes it by its Id_Registro
// before storing the next.
result_set comercial::setconfig_comensal(const QString& id_comensal, const QString& id_servicio)
{
    return query("com_setconfig_comensal", id_comensal, id_servicio);
}

result_set comercial::lista_para_set_servdieta() { return query("com_lista_para_set_servdieta"); }

bool comercial::prevta_insertar(const com_precventa& precio)
{
    return insert("comprecventa_insertar", precio);
}

bool comercial::prevta_modificar(const com_precventa& precio)
{
    return update("comprecventa_modificar", precio);
}

result_set comercial::precios_venta_items(const QString& id_item)
{
    return query("com_precios_venta_items", id_item);
}

result_set comercial::lista_precios_activas() { return query("com_lista_precios_activas"); }

std::optional<decimal> comercial::obtener_precio_venta_item_x_local(const QString& id_item,
                                                                    const QString& id_local)
{
    const result_set rows = query("com_obtener_precio_venta_item_x_local", id_item, id_local);
    // The test is on the read, not on the number of rows: with no rows the number is taken from an
    // absent first record and comes out as 0. A caller must therefore treat 0 as "no price" and an
    // empty optional as a failure.
    return rows ? std::optional(rows.first().number("Prec_Venta")) : std::nullopt;
}

result_set comercial::items_facturables() { return query("com_items_facturables"); }

result_set comercial::items_por_facturar_resumen_liquidacion()
{
    return query("com_items_por_facturar_resumen_liquidacion");
}

} // namespace morvel
