/*
 * Shows one issued document read-only, from a record that is read once when the form is
 * constructed. Small helpers turn a column name into a filled control, and the layout is then put
 * together from them.
 */
#include "billing/screens/document_viewers.h"

#include "billing/data/contabilidad.h"

namespace morvel {

// The layout is built even when no document was found; prepare() tests the record afterwards and
// keeps an empty one from being shown.
frm_detalle_docemitido::frm_detalle_docemitido(const QString& id_documento)
    : frm_base("Datos detalle del Comprobante"),
      documento_(contabilidad::obtener_documento_emitido(id_documento).first())
{
    const auto line = [this](const char* column) -> part { return shown(documento_.text(column)); };
    const auto money = [this](const char* column) -> part {
        txtmonto& box = make<txtmonto>().read_only();
        box.set_value(documento_.number(column));
        return box;
    };
    const auto paragraph = [this](const char* column, int lines) -> part {
        edt& box = make<edt>().lines(lines).read_only();
        box.set_value(documento_.text(column));
        return box;
    };
    // Joins a date column and its time column in one row. The time is left blank when the date is
    // not valid, as for a document with no sending date, so that an empty number does not appear
    // as an hour.
    const auto moment = [this](const char* day, const char* minutes) -> part {
        const QString time =
            documento_.date(day).isValid() ? numeros_a_hora(documento_.integer(minutes)) : "";
        return hbox{shown(documento_.text(day)).chars(11), shown(time).chars(6), spring()};
    };

    // The names are columns of the query behind obtener_documento_emitido(), so renaming one there
    // means changing it here.
    set_layout(vbox{
        form{{"Documento Tributario", line("Dl_DocTributario")},
             {"Serie y Numero", line("SerNum")},
             {"Fecha y Hora de Emisión", moment("Fec_Emision", "Hor_Emision")}},
        group("Importes", form{{"V. Venta", money("Valor_Venta"), "Descuento", money("Total_Descuento"),
                                "Exonerado", money("Total_Exonerado")},
                               {"Inafecto", money("Total_Inafecto"), "Gratuito", money("Total_Gratuito"),
                                "Gravado", money("Total_Gravado")},
                               {"I.G.V.", money("Total_Igv"), "Total", money("Importe_Total"), "Saldo",
                                money("Saldo_Documento")}}),
        group("Sunat", form{{"Fecha de Envio", moment("Fec_Envio", "Hor_Envio")},
                            {"Est. Actual", line("Desc_Estado_Snt")},
                            {"Respuesta de la Sunat", paragraph("Msg_RptaSunat", 3)},
                            {"Código Hash Generado", paragraph("CodHash", 2)}}),
    });
}

} // namespace morvel
