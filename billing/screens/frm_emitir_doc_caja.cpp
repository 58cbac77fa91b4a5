/*
 * Asks for the tax document, series and buyer of one stored sale and hands the choices back to the
 * caller. The constructor loads the sale into oventa_, builds the boxes on it and marks what is
 * required. The Emitir button leads to emitir, which runs the checks and closes the form with the
 * answer.
 */
#include "billing/screens/frm_emitir_doc_caja.h"

#include "billing/data/factelect.h"

namespace morvel {

frm_emitir_doc_caja::frm_emitir_doc_caja(const QString& id_venta)
    : oventa_(sistema::registro_a_objeto<com_venta_cab>(id_venta))
{
    setWindowTitle(QString("Venta: %1 - %2     %3-%4")
                       .arg(oventa_.Id_Local, oventa_.Correlativo, date_text(oventa_.Fecha),
                            numeros_a_hora(oventa_.Hora)));
    comprobante_.CmbComprobante.required("Seleccione documento a emitir");
    comprobante_.CmbSerie.required("Seleccione serie a Emitir");
    // The boxes work on the fields of the loaded sale, which is why emitir takes the buyer from
    // oventa_ and not from the controls.
    identidad_.bind(oventa_.Id_DocIdent, oventa_.NumDoc);
    identidad_.txtDoc.required("Seleccione documento de identidad");
    identidad_.TxtNumero.required("Ingrese numero de documento de identidad");
    set_layout(vbox{
        comprobante_,
        captioned("Documento de Identidad", identidad_),
        captioned("Razón Social /  Nombres y Apellidos",
                  memo(oventa_.RazSoc).required("Ingrese Razón Social")),
        hbox{form{{"Monto ", amount(oventa_.Total, "99,999.99").read_only()}}, spring(),
             button("&Emitir", "document-sign", [this] { emitir(); }).primary()},
    });
}

void frm_emitir_doc_caja::emitir()
{
    if (!passes_checks())
        return;
    const QString id_doctrib = comprobante_.CmbComprobante.value();
    // Comes after passes_checks because it compares two choices that must both have been made. A
    // refusal points at the identity box and keeps the form open.
    if (!factelect::verificar_docident_docelect(id_doctrib, oventa_.Id_DocIdent))
        return identidad_.object_to("Documento de identidad no permitido para el documento tributario");
    // Refused once the dialog has closed, the buyer would have to be typed again.
    if (!mysql::storable({oventa_.Id_DocIdent, oventa_.NumDoc, oventa_.RazSoc}))
        return;
    finish({id_doctrib, comprobante_.CmbSerie.value(), oventa_.Id_DocIdent, oventa_.NumDoc, oventa_.RazSoc});
}

} // namespace morvel
