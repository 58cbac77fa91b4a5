/*
 * Prints sale tickets, till closings and fund movements: each function queries its rows, names a
 * report layout and passes extra values as named parameters. The till and fund headings come from
 * the first row of a query. The answer of the print call goes back to the caller.
 */
#include "pos/screens/reports.h"

#include "billing/data/operaciones.h"
#include "core/printing/reportes.h"
#include "pos/data/caja.h"

namespace morvel {

bool tik_venta(const QString& id_venta, bool oculta_precio)
{
    // Hiding prices is left to the layout through this parameter; the rows are the same either
    // way.
    return reportes().imprimir_tiketera(caja::datos_tik_venta(id_venta), "rpttiket",
                                        {{"lOcultaPrecio", oculta_precio}});
}

bool cierre_caja(const QString& id_caja)
{
    const record cabecera = caja::cabecera_caja(id_caja).first();
    // A till not yet closed has no valid closing date, so that moment prints blank instead of as a
    // lone dash.
    const auto moment = [&](const char* fecha, const char* hora) {
        return cabecera.date(fecha).isValid() ? cabecera.text(fecha) + " - " + cabecera.text(hora)
                                              : QString();
    };
    // Without a header row the `&&` answers false, and the ticket's rows are neither queried nor
    // printed.
    return cabecera && reportes().imprimir_tiketera(caja::rptcierre_caja(id_caja), "rptcierre",
                                                    {{"pCodCaja", cabecera["Cod_Caja"]},
                                                     {"pLocal", cabecera["Desc_Local"]},
                                                     {"pResponsable", cabecera["Responsable"]},
                                                     {"pApertura", moment("Fec_Apertura", "Hor_Apertura")},
                                                     {"pCierre", moment("Fec_Cierre", "Hor_Cierre")},
                                                     {"pEstado", cabecera["Desc_Estado"]},
                                                     {"pMontoApertura", cabecera["Monto_Apertura"]},
                                                     {"pMontoCierre", cabecera["Monto_Cierre"]}});
}

bool movimientos_fondos(const QString& id_fondo, QDate desde, QDate hasta)
{
    const auto in_period = [&](const record& row) {
        // With `desde` later than `hasta` no row passes, and the report goes to print with its
        // heading and no movements.
        return desde <= row.date("Fecha") && row.date("Fecha") <= hasta;
    };
    const result_set movimientos = operaciones::detalle_fondo_operaciones(id_fondo);
    // From any movement, since the period may have none.
    const record fondo = movimientos.first();
    return reportes().imprimir(
        movimientos.where(in_period), "rptmovfondoop",
        {{"pFondo", fondo["Desc_Fondo"]},
         {"pLocal", fondo["Desc_Local"]},
         {"pResponsable", fondo["Responsable"]},
         {"pPeriodo", "DESDE EL: " + date_text(desde) + " HASTA EL " + date_text(hasta)}});
}

} // namespace morvel
