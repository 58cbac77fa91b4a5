/*
 * Fills a supplier's tax document in a fixed order and works out the values that follow from
 * others. Issue date and payment condition give the due date, and the due date opens the total,
 * which is split into taxable amount and tax.
 */
#include "logistics/screens/purchasing/cntdocpagar.h"

#include "logistics/data/purchasing.h"

namespace morvel {

cntdocpagar::cntdocpagar(ctb_docxpagar& documento)
{
    // Makes a condition that is true once the given field has content. It keeps a reference, so
    // the field must live as long as the one that waits for it.
    const auto after = [](const auto& previous) { return [&previous] { return !previous.empty(); }; };
    CntDocumento.bind(documento.Id_DocTrib);
    CntEmisor.bind(documento.Id_Emisor).before_search(after(CntDocumento));
    txtSerie.bind(documento.Serie).max(4).enabled_when(after(CntEmisor));
    as_document_number(TxtNumero).bind(documento.NumDoc).named("Numero").enabled_when(after(txtSerie));
    TxtFEmision.bind(documento.FecEmision).enabled_when(after(TxtNumero)).on_change([this] {
        show_due_date();
    });
    CntCondPago.bind(documento.Id_CondPago).before_search(after(TxtFEmision)).on_change([this] {
        show_due_date();
    });
    TxtFVenc.bind(documento.Fec_Vencim).read_only();
    TxtTotal.bind(documento.Total).enabled_when(after(TxtFVenc)).on_change([this] { split_total(); });

    set_layout(
        vbox{form{{"Documento", CntDocumento},
                  {"Emisor", CntEmisor},
                  {"Serie y Numero ", hbox{txtSerie, TxtNumero, spring()}, "Fecha de Emisión", TxtFEmision},
                  {"Cond. Pago", CntCondPago, "Fecha de Vencimiento", TxtFVenc}},
             hbox{spring(), form{{"Monto Afecto", TxtAfecto.read_only(), "Impuesto", TxtImpuesto.read_only(),
                                  "Total del Documento", TxtTotal}}}});
}

void cntdocpagar::show_due_date()
{
    // Cleared first, so a missing date or an invalid condition leaves no stale due date, and the
    // total stays closed. Issued on 10 March with 30 days, it falls due on 9 April.
    TxtFVenc.clear_value();
    if (CntCondPago.empty() || TxtFEmision.empty())
        return;
    if (const auto condicion = logistica::registro_a_objeto<ctb_condiciones_pago>(CntCondPago.value());
        condicion.Valido)
        TxtFVenc.set_value(TxtFEmision.value().addDays(condicion.NumDias));
}

void cntdocpagar::split_total()
{
    TxtAfecto.set_value((TxtTotal.value() / tax_factor()).rounded(4));
    // Taken by subtraction, so that both parts add up to the total despite rounding. With a factor
    // of 1.2, 100 gives 83.3333 and 16.6667.
    TxtImpuesto.set_value(TxtTotal.value() - TxtAfecto.value());
}

txt& as_document_number(txt& box)
{
    return box.max(8).on_leave([&box] {
        // "123" becomes "00000123", while an empty box stays empty so that a required check can
        // still catch it.
        if (!box.empty())
            box.set_value(zero_padded(box.value(), 8));
        return true;
    });
}

} // namespace morvel
