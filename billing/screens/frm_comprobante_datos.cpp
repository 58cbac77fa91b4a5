/*
 * Collects the header, buyer and lines of a new document in documento_, then registers it and
 * returns its id. Some header controls are bound to documento_ directly, while the series and the
 * buyer are copied into it on saving. Lines come from a modal form, and after a line is added or
 * removed calcular_totales() refreshes the grid and the totals from documento_, which holds the
 * real data.
 */
#include "billing/screens/frm_comprobante_datos.h"

#include "billing/data/contabilidad.h"
#include "billing/screens/frm_add_item_comprobante.h"

namespace morvel {

frm_comprobante_datos::frm_comprobante_datos()
    : modal_form("Generar nuevo comprobante"),
      lineas_({col("Num. Linea", "NumLinea"), col("Id. Item", "Id_Item"),
               col("Descripción ", "Descripcion").wide(), col("Und. Medida", "UndMed"),
               col("Cantd.", "Cantidad").amount(), col("Valor Unitario", "Val_Unitario").amount(),
               col("SubTotal", "Importe_Total").amount()})
{
    comprobante_.CmbSerie.required("Seleccione serie de documento a emitir");
    cliente_.EdtRSocial.required("Seleccione del cliente");
    condicion_.required("Seleccione condición de pago");
    // The document type is passed on to the buyer's controls whenever it changes. The focus is
    // moved only once the form is visible, not while it is being set up.
    comprobante_.on_document([this] {
        cliente_.cargar_doctributario(comprobante_.CmbComprobante.value());
        if (isVisible())
            (comprobante_.CmbSerie.empty() ? comprobante_.CmbSerie : comprobante_.CmbComprobante).focus();
    });

    set_layout(vbox{
        cabecera(),
        hbox{button("&Agregar Item", "list-add", [this] { agregar_item(); }),
             row_button("&Quitar Item", "list-remove", lineas_,
                        [this](const record& row) { quitar_item(row); }),
             spring()},
        grow(lineas_.lines(6)),
        form{{"Obervación | Anotación", memo(documento_.Observacion).lines(2)}},
        group("Totales del Comprobante", totales()),
        buttons({button("&Grabar Comprobante", "document-save", [this] { grabar(); }).primary()}),
    });
}

part frm_comprobante_datos::cabecera()
{
    emision_.bind(documento_.Fec_Emision).on_change([this] { calcular_vencimiento(); });
    // The search waits for an issue date, because the due date is counted from it.
    condicion_.before_search([this] { return !emision_.empty(); })
        .bind(documento_.Id_Cond_Pago)
        .on_change([this] { calcular_vencimiento(); });
    vencimiento_.bind(documento_.FecVenc).read_only();
    const part terms = form{{"Fecha de Emisión", emision_, "Fecha de Vencimiento", vencimiento_},
                            {"Condición de Pago", condicion_},
                            {"Tipo Operación", make<cnttabsnt>("SNT17").bind(documento_.Id_TipoOperacion)}};
    return hbox{grow(group("Comprobante", vbox{comprobante_, terms})), grow(group("Cliente", cliente_))};
}

part frm_comprobante_datos::totales()
{
    using linea = linea_de_comprobante;
    // Pairs a box with the field of a line that it sums, so calcular_totales() can fill the boxes
    // in one loop. A new total needs just one more call below.
    const auto total = [this](const QString& title, decimal linea::*importe) {
        txtmonto& box = make<txtmonto>().read_only();
        totales_.append({&box, importe});
        return captioned(title, box);
    };
    return hbox{spring(),
                total("Descuento", &linea::Descuento),
                total("Valor Venta", &linea::Valor_Venta),
                total("Afecto", &linea::Base_IGV),
                total("I.G.V.", &linea::Importe_IGV),
                total("I.S.C.", &linea::Importe_ISC),
                total("I.C.B.P.E.R", &linea::Importe_ICBPER),
                total("Total", &linea::Importe_Total)};
}

void frm_comprobante_datos::calcular_vencimiento()
{
    const auto condicion = contabilidad::registro_a_objeto<ctb_condiciones_pago>(condicion_.value());
    // Issued on 20 January with 30 days, a document falls due on 19 February. Without a valid
    // condition the due date is blank. Both the date and the condition call this, so they can be
    // changed in either order.
    vencimiento_.set_value(condicion.Valido ? emision_.value().addDays(condicion.NumDias) : QDate());
}

void frm_comprobante_datos::calcular_totales()
{
    // The rows are rebuilt from the document, so changes must be made to documento_ and not to the
    // grid.
    lineas_.set_rows(documento_.filas());
    for (const auto& [box, importe] : totales_)
        box->set_value(documento_.total(importe));
}

void frm_comprobante_datos::agregar_item()
{
    // The id is also what the line form uses to look for settlements of this client.
    if (cliente_.id_cliente.isEmpty())
        return mensaje("Debe de seleccionar un cliente");
    const auto linea = show_modal<frm_add_item_comprobante>(cliente_.id_cliente);
    // Nothing is refreshed if the line form was closed without a line or the document did not take
    // it.
    if (linea && documento_.agregar(*linea))
        calcular_totales();
}

void frm_comprobante_datos::quitar_item(const record& linea)
{
    if (!pregunta("Esta seguro de eliminar le item: " + linea.text("Id_Item") + " - " +
                  linea.text("Descripcion")))
        return;
    // The line is found by its NumLinea as shown in the grid, hence the reload that follows.
    documento_.quitar(linea.integer("NumLinea"));
    calcular_totales();
}

void frm_comprobante_datos::grabar()
{
    if (!passes_checks())
        return;
    // The controls below are not bound, so the document must receive their values before the buyer
    // is stored and its text is built.
    documento_.Id_DocTrib = comprobante_.CmbComprobante.value();
    documento_.Id_Serie = comprobante_.CmbSerie.value();
    documento_.Serie = comprobante_.CmbSerie.currentText();
    documento_.comprador = {.Id_Cliente = cliente_.id_cliente,
                            .Id_DocIdentidad = cliente_.CmbDoc.value(),
                            .NumDocumento = cliente_.TxtNumero.value(),
                            .RazSocial = cliente_.EdtRSocial.value(),
                            .Direccion = cliente_.EdtDireccion.value()};
    // Comes before the registration, because it may give the buyer the id that the document's text
    // has to carry.
    if (!documento_.guardar_cliente())
        return;
    // Saving again after a refusal must not store the buyer twice.
    cliente_.id_cliente = documento_.comprador.Id_Cliente;

    // The answer's message is shown for success and refusal alike. After a refusal the form stays
    // open with its lines, and saving can be tried again.
    const action_result answer = contabilidad::registra_doc_emitir(documento_.texto());
    mensaje(answer.mensaje());
    if (answer)
        finish(answer.id("Id_Documento"));
}

} // namespace morvel
