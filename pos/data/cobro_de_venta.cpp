/*
 * Splits a stored sale's total over the collection methods and sends the split to the database as
 * text records. abrir() reads lines and methods and fills in the subsidy, the caller edits pagos,
 * and registrar() checks the rows before sending them. por_subsidio() skips those steps and pays
 * everything with one method.
 */
#include "pos/data/cobro_de_venta.h"

#include "pos/data/caja.h"

namespace morvel {
namespace {

/// The method of the parameter, or else the first of its type.
QString subsidy_method(const result_set& medios)
{
    const record named = medios.find("Id_Medio", oSet.text("CJA03"));
    return (named ? named : medios.find("Tipo_Medio", "SB")).text("Id_Medio");
}

bool send(const document_text& text)
{
    const action_result answer = caja::registrar_cobro(text);
    // Only a refusal is worded here; an answer that failed otherwise gives false without this
    // message.
    if (answer.refused())
        mensaje("No se pudo registrar el cobro\r" + answer.mensaje());
    return bool(answer);
}

} // namespace

bool cobro_de_venta::pago::es_subsidio() const
{
    return medio.Tipo_Medio == "SB" || medio.Id_Medio == oSet.text("CJA03");
}

std::optional<cobro_de_venta> cobro_de_venta::abrir(const QString& id_venta)
{
    const result_set lineas = caja::obtener_detalle_venta_x_cobro(id_venta);
    if (lineas && lineas.empty())
        mensaje("La venta no tiene detalle por cobrar");
    // A default result_set tests false, so the one check below covers a sale without lines as well
    // as a failed read.
    const result_set medios = lineas.empty() ? result_set() : caja::medios_de_cobro();
    if (!medios)
        return std::nullopt;

    cobro_de_venta cobro;
    cobro.id_venta_ = id_venta;
    cobro.total_ = lineas.sum("Total");
    cobro.subsidio_ = lineas.where("Subsidio", 1).sum("Total");
    const QString id_subsidio = subsidy_method(medios);
    for (const record& row : medios) {
        // With lines of 10.00 subsidised and 5.00 not, the subsidy row opens at 10.00 and
        // pendiente() gives 5.00. Subsidy methods left at zero are dropped, so they are not
        // offered.
        pago fila{entity_of<ctb_mpagcob>(row)};
        if (fila.medio.Id_Medio == id_subsidio)
            fila.monto += cobro.subsidio_;
        if (!fila.es_subsidio() || fila.monto > 0)
            cobro.pagos += fila;
    }
    return cobro;
}

bool cobro_de_venta::por_subsidio(const QString& id_venta, decimal total)
{
    document_text text(document_text::line_ends::between_records);
    // The method comes straight from the parameter, without the fallback of subsidy_method(), and
    // a single LP record carries the whole total.
    return send(text.add({"CV", id_venta}).add({"LP", oSet.text("CJA03"), total.rounded(2), " ", " ", ""}));
}

decimal cobro_de_venta::pendiente() const
{
    // Goes below zero when the rows exceed the total: 15.00 less 20.00 leaves -5.00.
    decimal rest = total_;
    for (const pago& each : pagos)
        rest -= each.monto;
    return rest;
}

std::optional<cobro_de_venta::falta> cobro_de_venta::revisar() const
{
    for (qsizetype fila = 0; fila < pagos.size(); ++fila) {
        // The names bind to the fields of pago in their declared order, so reordering that struct
        // changes what is tested here.
        const auto& [medio, monto, id_entidad, cod_opera] = pagos[fila];
        // Without this test, rows of 20.00 and -5.00 would match a total of 15.00.
        if (monto < 0)
            return falta{falta::monto, fila, "El monto no puede ser negativo para: " + medio.Desc_Corta};
        if (monto > 0 && medio.ReqEntidad == 1 && id_entidad.isEmpty())
            return falta{falta::entidad, fila,
                         "Debe de Selecionar la Entidad Financiera para: " + medio.Desc_Corta};
        if (monto > 0 && medio.ReqCodigo == 1 && cod_opera.trimmed().isEmpty())
            return falta{falta::codigo, fila,
                         "Debe de ingresar el numero de operación para: " + medio.Desc_Corta};
    }
    // Rejects an excess as well as a shortfall. No single row is to blame, so the first one is
    // named.
    if (!pendiente().is_zero())
        return falta{falta::monto, 0, "El prorrateo de pago no coincide con el total a cobrar"};
    return std::nullopt;
}

document_text cobro_de_venta::texto() const
{
    document_text text;
    text.add({"CV", id_venta_});
    for (const pago& each : pagos)
        if (each.monto > 0)
            text.add({"LP", each.medio.Id_Medio, each.monto.rounded(2), each.id_entidad,
                      each.cod_opera.trimmed()});
    return text;
}

bool cobro_de_venta::registrar() const
{
    const auto problema = revisar();
    return problema ? refuse(problema->mensaje) : send(texto());
}

} // namespace morvel
