/*
 * Records a purchase received at the current site. The invoice fields and the guide number write
 * into receipt_, and order lines are picked, completed one by one and added to it. show_lines then
 * redraws the grid and the valuation from receipt_, and save sends the whole receipt and offers to
 * print the warehouse note.
 */
#include "logistics/screens/purchasing/frm_ingcompra.h"

#include "logistics/screens/purchasing/receipt_lines.h"
#include "logistics/screens/purchasing/reports.h"

namespace morvel {

frm_ingcompra::frm_ingcompra()
    : frm_base("Registro de Ingreso de Compra"),
      grid_({col("Id. Item", "Id_Item"), col("Descripcion", "Descripcion").wide(),
             col("Und. Medida", "UndMedida"), col("Cantidad", "Cantidad").amount(6)})
{
    state_checks();
    const auto movimiento = logistica::registro_a_objeto<log_movimientos>(oSet.text("LOG01"));
    // The guide has no required check, so it can be left blank. Its number gets the same zero
    // filling as the invoice's.
    const hbox guia{text(receipt_.serie_guia).max(4),
                    as_document_number(text(receipt_.numero_guia)).named("Número de Guía"), spring()};
    set_layout(vbox{
        form{{"Local", shown(oLoc.Desc_Larga), "Fec. Movimiento", shown(date_text(today())).chars(12)},
             {"Almacen", almacen_.bind(receipt_.id_almacen), "Movimiento",
              shown(movimiento.Desc_Larga).chars(24)}},
        group("Comprobante de Compra", comprobante_), form{{"Guía de Remisión", guia}}, grid_.lines(7),
        hbox{spring(), form{{"Valorización Ingreso", valorizacion_.read_only()}}},
        hbox{button("Agregar &O.C.", "list-add", [this] { add_lines(); }),
             row_button("&Quitar Item", "list-remove", grid_, [this](const record& item) { remove(item); }),
             spring(), button("&Grabar  Movimiento", "document-save", [this] { save(); }).primary()}});
}

// The invoice control has no required fields of its own, so they are stated here. The due date
// needs none: it is derived, and the total can't be entered without it.
void frm_ingcompra::state_checks()
{
    almacen_.required("Seleccione almacen");
    comprobante_.CntDocumento.required("Seleccione tipo de comprobante");
    comprobante_.CntEmisor.required("Seleccione Emisor del comprobante");
    comprobante_.txtSerie.required("Ingrese serie del comprobante");
    comprobante_.TxtNumero.required("Ingrese correlativo del comprobante");
    comprobante_.TxtFEmision.required("Ingrese fecha de emisión del comprobante");
    comprobante_.CntCondPago.required("Seleccione condición de pago del comprobante");
    comprobante_.TxtTotal.required("Ingrese monto del comprobante");
}

void frm_ingcompra::show_lines()
{
    grid_.set_rows(receipt_.items());
    valorizacion_.set_value(receipt_.valuation());
}

void frm_ingcompra::add_lines()
{
    // The supplier is needed first, because the selection is made from the issuer's id. The ids of
    // order lines already in the receipt go with it.
    if (comprobante_.CntEmisor.empty())
        return mensaje("Debe de seleccionar un proveedor o emisor de comprobate de compra");
    const auto chosen =
        show_modal<frm_selitem_ingreso_compra>(receipt_.invoice.Id_Emisor, receipt_.order_line_ids());
    // Cancelling the selection gives an empty list and no steps. Cancelling the dialog of one line
    // skips just that line, and the others are still asked for.
    for (const QString& id : chosen.value_or(QStringList())) {
        if (const auto line = show_modal<frm_procesar_ingreso_comprar>(id)) {
            receipt_.add(*line);
            show_lines();
        }
    }
}

void frm_ingcompra::remove(const record& item)
{
    receipt_.remove(item.text("Id_Item"));
    show_lines();
}

void frm_ingcompra::save()
{
    // send runs only after the checks pass. With no movement id the window stays open with its
    // entries.
    const auto id_movimiento = passes_checks() ? receipt_.send() : std::nullopt;
    if (!id_movimiento)
        return;
    mensaje("El Movimiento: " + *id_movimiento + " se generó satisfactoriamente");
    // The movement exists by now, so the window closes whether or not the note is printed.
    if (pregunta("¿Desea imprimir la nota de almacen?"))
        nota_almacen_ingreso_x_compra(*id_movimiento);
    accept();
}

} // namespace morvel
