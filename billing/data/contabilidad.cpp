/*
 * Puts typed calls in front of the database work on payment terms, tax document types, series,
 * payment means and issued documents. Apart from serie_existe, which sends its own SQL, each
 * method hands its arguments to one named database operation and returns the outcome. Catalogue
 * writes go through insert or update and report a bool, while registering, crediting and
 * cancelling go through query because their answer carries an id. No state is kept between calls.
 */
#include "billing/data/contabilidad.h"

namespace morvel {

result_set contabilidad::condpago_listado() { return query("ctbcondicionespago_listado"); }

bool contabilidad::condpago_insertar(const ctb_condiciones_pago& condicion)
{
    return insert("ctbcondicionespago_insertar", condicion);
}

bool contabilidad::condpago_modificar(const ctb_condiciones_pago& condicion)
{
    return update("ctbcondicionespago_modificar", condicion);
}

result_set contabilidad::doctrib_listado() { return query("ctbdoctributario_listado"); }

bool contabilidad::doctrib_insertar(const ctb_doctributario& tipo)
{
    // The default goes into a copy, since the parameter is const and the caller's object must keep
    // its empty Tipo_Envio.
    ctb_doctributario nuevo = tipo;
    if (nuevo.Tipo_Envio.isEmpty())
        nuevo.Tipo_Envio = "I";
    return insert("ctbdoctributario_insertar", nuevo);
}

bool contabilidad::doctrib_modificar(const ctb_doctributario& tipo)
{
    // No default is filled in here, unlike on insertion: an empty Tipo_Envio reaches the update as
    // it is.
    return update("ctbdoctributario_modificar", tipo);
}

result_set contabilidad::identificacion_x_docemitir(const QString& id_doctrib)
{
    return query("ctb_identificacion_x_docemitir", id_doctrib);
}

result_set contabilidad::lista_series(const QString& id_local) { return query("ctb_lista_series", id_local); }

result_set contabilidad::notascred_x_local(const QString& id_local)
{
    return query("ctb_notascred_x_local", id_local);
}

bool contabilidad::serie_insertar(const ctb_series& serie) { return insert("ctbseries_insertar", serie); }

bool contabilidad::serie_existe(const ctb_series& serie)
{
    // The query selects a constant because only the presence of a row matters. The values are
    // bound by position, type first and code second.
    return !ejecuta_sql("SELECT 1 FROM ctb_series WHERE Id_DocTrib = ? AND CodSerie = ?", serie.Id_DocTrib,
                        serie.CodSerie)
                .empty();
}

result_set contabilidad::mcobpag_listado() { return query("ctbmpagcob_listado"); }

bool contabilidad::mcobpag_insertar(const ctb_mpagcob& medio) { return insert("ctbmpagcob_insertar", medio); }

bool contabilidad::mcobpag_modificar(const ctb_mpagcob& medio)
{
    return update("ctbmpagcob_modificar", medio);
}

result_set contabilidad::listado_documentos_emitidos() { return query("ctb_listado_documentos_emitidos"); }

result_set contabilidad::docemitido_obtener_x_id(const QString& id_documento)
{
    return query("ctbdocemitidoscab_obtener_x_id_documento", id_documento);
}

result_set contabilidad::obtener_documento_emitido(const QString& id_documento)
{
    return query("ctb_obtener_documento_emitido", id_documento);
}

result_set contabilidad::detalle_x_id_comprobante(const QString& id_documento)
{
    return query("ctb_detalle_x_id_comprobante", id_documento);
}

result_set contabilidad::datos_comprobante_emitido(const QString& id_documento)
{
    return query("rpt_comprobante_emitido", id_documento);
}

result_set contabilidad::datos_comprobante_de_venta(const QString& id_venta)
{
    return query("rpt_compelect_tiket", id_venta);
}

result_set contabilidad::comprobantes_x_anular() { return query("ctb_comprobantes_x_anular"); }

action_result contabilidad::registra_doc_emitir(const document_text& documento)
{
    // The whole document travels as one argument, in a record form such as the one
    // documento_manual::texto() builds.
    return query("ctb_registra_doc_emitir", documento);
}

action_result contabilidad::genera_nota_cred_deb(const QString& id_documento, const QString& id_serie,
                                                 const QString& id_motivo, const QString& justificacion,
                                                 const QString& id_user)
{
    // All five arguments are strings matched by position, so the compiler cannot notice two that
    // are swapped.
    return query("ctb_genera_nota_cred_deb", id_documento, id_serie, id_motivo, justificacion, id_user);
}

action_result contabilidad::anular_boleta_venta(const QString& id_documento, const QString& id_user,
                                                const QString& cod_anula)
{
    // The user comes before the cancellation code here, whereas in the credit note call the user
    // comes last.
    return query("ctb_anular_boleta_venta", id_documento, id_user, cod_anula);
}

} // namespace morvel
