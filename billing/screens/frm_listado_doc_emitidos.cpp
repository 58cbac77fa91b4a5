/*
 * Lists the issued tax documents and offers what can be done with one: printing, downloading,
 * sending to SUNAT and annulling. The actions that change a document follow one pattern: do the
 * work, reload the grid, then read the fresh row through listed to report the result. The reload
 * must succeed first, because listed looks in the grid's rows and not in the database. Annulling
 * takes one of two routes, a credit note or a daily summary, and both end in informar_anulacion.
 */
#include "billing/screens/frm_listado_doc_emitidos.h"

#include "billing/data/contabilidad.h"
#include "billing/data/factelect.h"
#include "billing/data/hermpropias.h"
#include "billing/screens/document_viewers.h"
#include "billing/screens/frm_comprobante_datos.h"
#include "billing/screens/frm_emitir_nota_credito.h"
#include "billing/screens/reports.h"

namespace morvel {
namespace {

QString id_of(const record& documento) { return documento.text("Id_Documento"); }

QString name_of(const record& documento)
{
    return documento.text("Dl_DocTributario") + " :" + documento.text("SerNum");
}

// Reads the document type anew at each call. The callers test Valido before they act on the
// result.
ctb_doctributario type_of(const record& documento)
{
    return contabilidad::registro_a_objeto<ctb_doctributario>(documento["Id_DocTrib"]);
}

void imprimir(const record& documento) { comprobante_emitido(id_of(documento)); }

void descargar_xml(const record& documento)
{
    // The answer X ends here without a download; any other is handed on as the action to perform.
    if (const QString accion = sistema::selec_opcion("005").text(); accion != "X")
        hermpropias::descargar_xml_firmado(id_of(documento), accion);
}

void ver_qr(const record& documento)
{
    // The viewer opens only when a path comes back, so a failed creation shows no window.
    if (const auto ruta = hermpropias::crear_qr(documento.text("Cadena_qr"), documento.text("SerNum")))
        show_modal<frm_verqr>(*ruta);
}

void ver_detalle(const record& documento) { show_modal<frm_detalle_docemitido>(id_of(documento)); }

} // namespace

frm_listado_doc_emitidos::frm_listado_doc_emitidos()
    : list_with_tools("Listado de Documentos Tributarios Emitidos",
                      {col("Doc. Tributario", "Dl_DocTributario").chars(30),
                       col("Serie Numero", "SerNum").chars(14), col("Fecha Emisión", "Fec_Emision").date(),
                       col("Hora Emisión", "Hor_Emision").time(), col("Documento", "DocIdentifica"),
                       col("Numero", "NumDocumento").chars(12), col("Razón Social", "Razon_Social").wide(),
                       col("Total Documento", "Importe_Total").amount(), col("Snt", "Envio_Sunat").check(),
                       col("Estado Sunat", "Desc_Estado_Snt")},
                      "Id_Documento", contabilidad::listado_documentos_emitidos)
{
    set_tools({
        tool("Registar Comprobante", "document-new", [this] { registrar(); }),
        row_tool("Imprimir Compobante", "document-print", imprimir),
        row_tool("Emitir Comprobante Electrónico", "document-send",
                 [this](const record& row) { enviar(row); }),
        row_tool("Descargar xml Firmado", "edit-download", descargar_xml),
        row_tool("Ver Código QR del Comprobante", "view-barcode-qr", ver_qr),
        row_tool("Detalle de Documento Emitido", "documentinfo", ver_detalle),
        row_tool("Emitir Nota de Crédito que Anula Comprobante", "document-close",
                 [this](const record& row) { anular(row); }),
        tool("Actualizar Listado", "view-refresh", [this] { reload(); }),
    });
}

void frm_listado_doc_emitidos::registrar()
{
    const auto id = show_modal<frm_comprobante_datos>();
    // The order matters: the new document can be found by listed only after the reload. A document
    // not meant for electronic invoicing skips the question, since enviar would refuse it.
    if (id && reload(*id) && listed(*id).flag("Envio_Sunat") &&
        pregunta("¿Desea emitir el comprobante electrónico"))
        enviar(listed(*id));
}

void frm_listado_doc_emitidos::enviar(const record& documento)
{
    if (!documento.flag("Envio_Sunat"))
        return mensaje("El Comprobante no es admitido en los procesos de facturación electrónica");
    // P is the one state from which a document can be sent. Any other is refused, and the message
    // shows the state it is in.
    if (documento.text("Estado_Snt") != "P")
        return mensaje("Este documento no se puede enviar nuevamete a la Sunat\nSu estado es: " +
                       documento.text("Desc_Estado_Snt"));

    const auto tipo = type_of(documento);
    // Types marked Inverso are sent as notes, the rest as ordinary documents. Both functions take
    // the document's id, so the call below is the same for either.
    const auto run = tipo.Inverso ? factelect::fe_nota : factelect::fe_ejecutar;
    // Valido comes first, so nothing is sent when the type could not be read and Inverso cannot be
    // relied on. The reload comes last, because the answer shown below is taken from the new row.
    if (!tipo.Valido || !run(id_of(documento)) || !reload(id_of(documento)))
        return;
    mensaje(documento.text("DocTributario") + ": " + documento.text("SerNum") +
            " se envio, la sunat respondio: \n" + listed(id_of(documento)).text("Msg_RptaSunat"));
}

void frm_listado_doc_emitidos::anular(const record& documento)
{
    const auto tipo = type_of(documento);
    // Only a document in state A can be annulled, and never one of an Inverso type, such as a
    // credit note itself.
    if (documento.text("Estado_Snt") != "A" || tipo.Inverso)
        return mensaje("Este documento no se puede anular");
    if (!tipo.Valido || !pregunta("Esta seguro de anular: " + name_of(documento)))
        return;
    // Types sent with R are annulled through a daily summary, without another form. All others
    // need a credit note, which the user completes on screen.
    if (tipo.Tipo_Envio == "R")
        anular_con_resumen(id_of(documento));
    else
        anular_con_nota(id_of(documento));
}

void frm_listado_doc_emitidos::anular_con_nota(const QString& id_documento)
{
    const auto id_nota = show_modal<frm_emitir_nota_credito>(id_documento);
    // No id means that the note was cancelled or could not be sent, and there is no result to
    // report.
    if (!id_nota || !reload(*id_nota))
        return;
    // The user may have chosen another document in that screen.
    const auto nota = contabilidad::registro_a_objeto<ctb_docemitidos_cab>(*id_nota);
    if (nota.Valido)
        informar_anulacion(nota.Id_DocReferencia, nota.Msg_RptaSunat);
}

void frm_listado_doc_emitidos::anular_con_resumen(const QString& id_documento)
{
    const action_result answer =
        contabilidad::anular_boleta_venta(id_documento, oUser.Id_User, oSet.text("CTB06"));
    const QString id_resumen = answer.id("Id_Resumen");
    // Each step needs the one before it: the request must be accepted, the summary sent, and the
    // list read again before the outcome can be told.
    if (accepted(answer) && factelect::fe_rdiario(id_resumen) && reload(id_documento))
        informar_anulacion(
            id_documento,
            factelect::obtener_resumen_diario_cabecera(id_resumen).first().text("Cod_RptaSunat"));
}

void frm_listado_doc_emitidos::informar_anulacion(const QString& id_documento, const QString& respuesta)
{
    // The outcome is judged by the document's own state after the reload: N means annulled. The
    // answer from SUNAT is shown only when the state is something else.
    const record documento = listed(id_documento);
    mensaje(name_of(documento) + (documento.text("Estado_Snt") == "N"
                                      ? " Anulado"
                                      : " no se anuló, la sunat respondio: \n" + respuesta));
}

} // namespace morvel
