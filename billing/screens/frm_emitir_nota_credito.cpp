/*
 * Issues a credit note against one emitted document, and lists the documents that can be picked
 * for it. The document comes from the caller or from the list, and cargar_documento puts it into
 * id_documento_ and the boxes. Choosing a type narrows the series, and choosing a series previews
 * the number. emitir then stores the note, sends it and answers its id, in that order.
 */
#include "billing/screens/frm_emitir_nota_credito.h"

#include "billing/data/contabilidad.h"
#include "billing/data/factelect.h"
#include "billing/screens/document_viewers.h"
#include "security/screens/code_lookups.h"

namespace morvel {

frm_emitir_nota_credito::frm_emitir_nota_credito(const QString& id_documento)
    : modal_form("Generación de Nota de Críedito"), id_documento_(id_documento)
{
    btn& buscar = make<btnimg>("buscar.png", "Buscar Documento").on_click([this] {
        cargar_documento({});
        // Cancelling the list gives an empty id, so the form is left with no document instead of
        // going back to the former one.
        cargar_documento(show_modal<frm_lista_docs_x_anular>().value_or(""));
    });
    btn& detalle = make<btnimg>("documentinfo", "Detalle de Documento Emitido").on_click([this] {
        // Reads id_documento_ at the click, so it shows the document picked last and not the one
        // the form was opened with.
        show_modal<frm_detalle_docemitido>(id_documento_);
    });
    tipo_.on_change([this] { elegir_tipo(); });
    serie_.chars(8).on_change([this] {
        const record serie = series_.find("Id_Serie", serie_.value());
        // A preview: a series whose Correlativo is 41 shows 00000042. emitir passes on the series
        // but not this number.
        numero_.set_value(serie ? zero_padded(serie.integer("Correlativo") + 1, 8) : "");
    });
    lookup& motivo = make<cnttabsnt>("SNT16").read_only();
    motivo.set_value(oSet.text("CTB05"));
    monto_.read_only().required("Seleccione Documento a Anular");
    emitir_.primary().on_click([this] { emitir(); });

    set_layout(vbox{
        group(
            "Documento a Anular",
            form{{"Ingrese Comprobante", hbox{documento_.read_only(), buscar, detalle}}, {"Monto", monto_}}),
        group("Nota de Crédito",
              form{{"Seleccione Documento", tipo_},
                   {"Serie", hbox{serie_, numero_.named("Número").read_only().chars(10), spring()}},
                   {"Motivo", motivo},
                   {"Justificación", justificacion_}}),
        buttons({emitir_}),
    });
}

bool frm_emitir_nota_credito::prepare()
{
    cargar_documento(id_documento_);
    series_ = contabilidad::notascred_x_local(oLoc.Id_Local);
    tipo_.set_options(options_of(series_.distinct("Id_DocTrib"), "Desc_Documento", "Id_DocTrib"));
    tipo_.choose_if_only();
    emitir_.focus();
    return bool(series_);
}

void frm_emitir_nota_credito::cargar_documento(const QString& id_documento)
{
    const record documento =
        id_documento.isEmpty() ? record() : contabilidad::docemitido_obtener_x_id(id_documento).first();
    // Taken from the record and not from the argument, so an id that is not found leaves no
    // document selected.
    id_documento_ = documento.text("Id_Documento");
    documento_.set_value(documento ? documento.text("Serie") + " - " + documento.text("NumComprob") : "");
    monto_.set_value(documento.number("Importe_Total"));
}

void frm_emitir_nota_credito::elegir_tipo()
{
    // The number belongs to the former series. It is cleared before the new series are offered,
    // because choosing the only one fills it in again.
    numero_.clear_value();
    serie_.set_options(options_of(series_.where("Id_DocTrib", tipo_.value()), "CodSerie", "Id_Serie"));
    serie_.choose_if_only();
}

void frm_emitir_nota_credito::emitir()
{
    if (!passes_checks())
        return;
    // The note is stored first, since sending it needs the id that this answer carries.
    const action_result answer = contabilidad::genera_nota_cred_deb(
        id_documento_, serie_.value(), oSet.text("CTB05"), justificacion_.value(), oUser.Id_User);
    if (!accepted(answer))
        return;
    // The note is stored even when it could not be sent.
    note_loaded();
    // A failed send keeps the form open and gives the caller no id, although the note exists by
    // then.
    if (!factelect::fe_nota(answer.id("Id_Documento")))
        return;
    mensaje("Nota de Crédito generada");
    finish(answer.id("Id_Documento"));
}

frm_lista_docs_x_anular::frm_lista_docs_x_anular()
    : modal_form("Seleccione Documento Emitido"),
      grid_({col("Comporbante", "Dl_DocTributario"), col("Serie - Numero", "SerNum"),
             col("Fecha de Emisión", "Fec_Emision").date(), col("Doc. Identidad", "DocIdentifica"),
             col("Num. Documento", "NumDocumento"), col("Razón Social", "Razon_Social").wide(),
             col("Total", "Importe_Total").amount()})
{
    // Activating a row closes the list with that document's id, which the form above hands to
    // cargar_documento.
    set_layout(grid_.on_activate([this](const record& row) { finish(row.text("Id_Documento")); }));
}

bool frm_lista_docs_x_anular::prepare()
{
    grid_.set_rows(contabilidad::comprobantes_x_anular());
    return bool(grid_.rows());
}

} // namespace morvel
