/*
 * Turns register and sale operations into named database calls with positional arguments, and
 * mostly hands the result set or answer back untouched for the caller to test. It keeps no state
 * of its own; a few methods take the current site and user from oLoc and oUser. A sale goes
 * through registrar_venta, whose answer carries its id, then obtener_detalle_venta_x_cobro and
 * medios_de_cobro prepare the collection, and registrar_cobro stores it. A read that failed is
 * distinct from one without rows, and the classes built on these calls rely on that difference.
 */
#include "pos/data/caja.h"

#include "billing/data/contabilidad.h"
#include "billing/data/factelect.h"

namespace morvel {

result_set caja::personal_puede_aperturar_caja(const QString& id_local)
{
    return query("cja_personal_puede_aperturar_caja", id_local);
}

action_result caja::aperturar_caja(const apertura_de_caja& apertura)
{
    // The arguments go by position and the ids are all plain QStrings, so exchanging Id_Usuario
    // and Id_Responsable would still compile, yet swap approver and cashier.
    return query("cja_apertura_caja", apertura.Id_Local, apertura.Id_Dia, apertura.Id_Usuario,
                 apertura.Id_Responsable, apertura.Id_Fondo, apertura.Monto);
}

action_result caja::cerrar_caja(const cierre_de_caja& cierre)
{
    // Id_Fondo stands between the two amounts. Monto and Efectivo have the same type, so their
    // places alone tell them apart.
    return query("cja_cierre_caja", cierre.Id_Caja, cierre.Id_User, cierre.Monto, cierre.Id_Fondo,
                 cierre.Efectivo);
}

result_set caja::cajas_abiertas_x_local(const QString& id_local)
{
    return query("cja_cajas_abiertas_x_local", id_local);
}

result_set caja::cajas_del_usuario(const QString& id_atributo)
{
    const result_set abiertas = cajas_abiertas_x_local(oLoc.Id_Local);
    // A failed read goes back as it is, before the attribute is asked, so the caller can still
    // tell it from a user without open registers. Otherwise the attribute decides between the
    // whole list and the rows whose Id_User is the current user.
    return !abiertas || sistema::ver_atributo_user(id_atributo) ? abiertas
                                                                : abiertas.where("Id_User", oUser.Id_User);
}

result_set caja::cajas_cerradas_x_local(const QString& id_local)
{
    return query("cja_cajas_cerradas_x_local", id_local);
}

result_set caja::botones_x_local() { return query("prg_botonera_x_local", oLoc.Id_Local); }

bool caja::btncaja_insertar(const prg_botcaja_x_local& boton)
{
    return insert("prgbotcajaxlocal_insertar", boton);
}

bool caja::btncaja_eliminar(const QString& id_registro)
{
    // has_value() tests that a count came back, not how large it is, so a count of zero gives true
    // as well.
    return rows_written("DELETE FROM prg_botcaja_x_local WHERE Id_Registro = ?", id_registro).has_value();
}

result_set caja::stock_comercial_x_local(const QString& id_local)
{
    return query("log_stock_comercial_x_local", id_local);
}

result_set caja::obtener_item_x_ptoventa(const QString& id_local, const QString& id_o_barras)
{
    // itmvta takes the first row as the item, and the lack of one as an item that is not Valido.
    return query("cja_Obtener_item_x_ptoventa", id_local, id_o_barras);
}

result_set caja::serv_alimentacion_x_local(const QString& id_local)
{
    return query("cja_serv_alimentacion_x_local", id_local);
}

result_set caja::sel_docfact_emitir(const QString& id_local)
{
    return query("cja_sel_docfact_emitir", id_local);
}

result_set caja::buscar_comensal(const QString& id_local, const QString& criterio, const QString& valor,
                                 const QString& id_doc)
{
    // criterio is a letter telling what valor holds: comensal_en_caja sends C, R, D or F, and
    // passes an id_doc with D alone.
    return query("cja_buscar_comensal", id_local, criterio, valor, id_doc);
}

result_set caja::verificar_consumo_servicio(const QString& id_comensal, const QString& id_servicio,
                                            const QString& id_item, const QString& id_dia)
{
    return query("cja_verificar_consumo_servicio", id_comensal, id_servicio, id_item, id_dia);
}

std::optional<int> caja::obtener_habil_dieta_x_comensal_servicio(const QString& id_comensal,
                                                                 const QString& id_item)
{
    const result_set rows = query("com_obtener_habil_dieta_x_comensal_servicio", id_comensal, id_item);
    // A 0 is an answer and not a failure. venta_en_curso tests the optional and not the number, so
    // 0 still lets the meal be added, while nullopt stops it.
    return rows ? std::optional(rows.first().integer("ServDieta")) : std::nullopt;
}

action_result caja::registrar_venta(const document_text& venta)
{
    return query("cja_registrar_venta", venta);
}

result_set caja::obtener_detalle_venta_x_cobro(const QString& id_venta)
{
    // No rows means that nothing is left to collect: cobro_de_venta::abrir() then gives up, and
    // venta_en_curso::registrar() stores the sale anew.
    return query("com_obtener_detalle_venta_x_cobro", id_venta);
}

result_set caja::medios_de_cobro()
{
    // The sorting reaches further than the display, since cobro_de_venta keeps this order for its
    // rows and falls back on the first method of type SB in it.
    return contabilidad::mcobpag_listado().where("Cobro", 1).where("Estado", 1).sorted_by("Desc_Corta");
}

action_result caja::registrar_cobro(const document_text& cobro)
{
    return query("cja_registrar_cobro", cobro);
}

bool caja::facturar_venta_caja(const QString& id_venta, const QString& id_serie, const QString& id_user)
{
    const action_result issued = query("ctb_facturar_venta", id_venta, id_serie, id_user);
    // The document id is read, and the sending tried, only after an accepted answer. False covers
    // both a sale that got no document and a document that was not sent.
    return accepted(issued) && factelect::fe_ejecutar(issued.id("Id_Documento"));
}

action_result caja::anular_venta(const anulacion_de_venta& anulacion)
{
    return query("cja_anular_venta", anulacion.Id_Venta, anulacion.Id_User, anulacion.Justifica);
}

result_set caja::ventas_x_cja(const QString& id_caja) { return query("cja_ventas_x_cja", id_caja); }

result_set caja::detalle_venta(const QString& id_venta) { return query("cja_detalle_venta", id_venta); }

result_set caja::platos_x_servicios(const QString& id_linea)
{
    return query("cja_platos_x_servicios", id_linea);
}

result_set caja::cobros_x_venta(const QString& id_venta) { return query("cja_cobros_x_Venta", id_venta); }

result_set caja::datos_ventas_x_caja(const QString& id_caja)
{
    return query("cja_datos_ventas_x_caja", id_caja);
}

result_set caja::datos_tik_venta(const QString& id_venta) { return query("rpt_tik_venta", id_venta); }

bool caja::asignar_comprador(const QString& id_venta, const QString& id_doc, const QString& numero,
                             const QString& nombre)
{
    return write("cja_asignar_comprador", id_venta, id_doc, numero, nombre);
}

result_set caja::ultimo_documento(const QString& id_venta)
{
    return query("cja_ultimo_documento_venta", id_venta);
}

result_set caja::resumen_mpagos_x_caja(const QString& id_caja)
{
    // This name begins with caja_ where its neighbours have cja_. It is plain text to the
    // compiler, which would not notice a change made to align them.
    return query("caja_resumen_mpagos_x_caja", id_caja);
}

result_set caja::venta_items_x_caja(const QString& id_caja)
{
    return query("cja_venta_items_x_caja", id_caja);
}

result_set caja::conteo_items_x_caja(const QString& id_caja)
{
    return query("cja_conteo_items_x_caja", id_caja);
}

result_set caja::cabecera_caja(const QString& id_caja) { return query("cja_rpt_cabecera_caja", id_caja); }

result_set caja::rptcierre_caja(const QString& id_caja) { return query("cja_rptcierre_caja", id_caja); }

} // namespace morvel
