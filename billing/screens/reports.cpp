/*
 * Each report function reads its rows from the data layer and passes them to reportes() with the
 * name of a layout and, where needed, extra published values. The two functions for tax documents
 * share qr_of(), which turns the stored QR text into a picture. Two of the reports refuse an empty
 * result with a message instead of printing a blank page.
 */
#include "billing/screens/reports.h"

#include "billing/data/contabilidad.h"
#include "billing/data/hermpropias.h"
#include "billing/data/operaciones.h"
#include "core/printing/reportes.h"

namespace morvel {
namespace {

/// A document that has not been sent has no QR text yet, and prints without the picture.
published_values qr_of(const result_set& documento)
{
    const QString text = documento.first().text("Cadena_qr");
    // The token gives each call its own picture name, so two prints do not share one.
    const auto picture = text.isEmpty() ? std::nullopt : hermpropias::crear_qr(text, "qr" + unique_token());
    // A picture that could not be made is published as an empty value too.
    return {{"lcQr", picture.value_or("")}};
}

} // namespace

bool compelect_tiket(const QString& id_venta)
{
    const result_set documento = contabilidad::datos_comprobante_de_venta(id_venta);
    // Refuses just the read that succeeded and found nothing; a failed one goes on to the print
    // call and is not mistaken for a sale without a document.
    if (documento && documento.empty())
        return refuse("La venta no tiene un documento tributario emitido");
    return reportes().imprimir_tiketera(documento, "rptcomprobantetiket", qr_of(documento));
}

bool comprobante_emitido(const QString& id_documento)
{
    const result_set documento = contabilidad::datos_comprobante_emitido(id_documento);
    return reportes().imprimir(documento, "rptcomprobante", qr_of(documento));
}

bool hoja_liqudiacion_detallada(const QString& id_liquidacion)
{
    return reportes().imprimir(operaciones::hoja_liquidacion(id_liquidacion), "rptHjLiquidacion");
}

bool consumo_comesal_x_periodo(const QString& id_comensal, QDate desde, QDate hasta)
{
    const result_set consumos = operaciones::consumo_comensal_periodo(id_comensal, desde, hasta);
    if (consumos && consumos.empty())
        return refuse("No existe consumo registrado de este comensal en el periodo registrado");
    return reportes().imprimir(consumos, "Rpt_Consumo_Periodo", {{"pDesde", desde}, {"pHasta", hasta}});
}

} // namespace morvel
