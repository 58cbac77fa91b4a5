/*
 * Holds a hand-written document while it is composed and turns it into the text that is
 * registered. Lines get their amounts from calcular_importe(), enter through agregar(), which
 * checks them against the document's limits, and are kept in a map by line number. total() sums
 * any one amount over that map and serves both the limit checks and the header record of texto().
 * guardar_cliente() belongs before texto(), because it may replace the buyer's id that texto()
 * writes.
 */
#include "billing/data/documento_manual.h"

#include "clients/data/comercial.h"

namespace morvel {
namespace {

using linea = linea_de_comprobante;

constexpr int max_lines = 99;

// Measures the written text, so the decimal point takes a place too: 999999999.99 fills the 12
// places exactly.
bool fits(decimal amount, int places = 12) { return amount.text(2).size() <= places; }

} // namespace

void linea_de_comprobante::calcular_importe()
{
    if (Cantidad <= 0 || Precio_Unitario <= 0)
        return;
    const decimal rate = Porcentaje_IGV / 100;
    // Later amounts build on rounded ones, so that the printed figures agree. Three units at 10.00
    // with a rate of 18 give a unit value of 8.47, a sale value of 25.41, a tax of 4.57 and a
    // total of 29.98.
    Valor_Unitario = (Precio_Unitario / (1 + rate)).rounded(2);
    Valor_Venta = (Cantidad * Valor_Unitario).rounded(2);
    // A discount larger than the sale value gives a base of 0, never a negative one.
    Base_IGV = std::max(Valor_Venta - Descuento, decimal()).rounded(2);
    Importe_IGV = (Base_IGV * rate).rounded(2);
    Importe_Total = Base_IGV + Importe_IGV + Importe_ISC + Importe_ICBPER;
}

bool documento_manual::agregar(const linea& nueva)
{
    if (std::ranges::any_of(lineas_, [&](const linea& each) { return each.Id_Item == nueva.Id_Item; }))
        return refuse("El item ya existe en este comprobante");
    // This counts the numbers handed out, not the lines present, so removing a line does not make
    // room for another.
    if (ultima_linea_ == max_lines)
        return refuse("El comprobante no admite más de 99 líneas");
    // The sums are tested as they would be with the new line, before anything is stored, so a
    // refusal leaves the document unchanged.
    const auto sum_fits = [&](decimal linea::*importe) { return fits(total(importe) + nueva.*importe); };
    if (!fits(nueva.Valor_Unitario, 10) || !fits(nueva.Cantidad) || !sum_fits(&linea::Descuento) ||
        !sum_fits(&linea::Valor_Venta) || !sum_fits(&linea::Importe_Total))
        return refuse("Los importes del item exceden el máximo de un comprobante");
    lineas_[++ultima_linea_] = nueva;
    return true;
}

result_set documento_manual::filas() const
{
    result_set rows(
        {"NumLinea", "Id_Item", "Descripcion", "UndMed", "Cantidad", "Val_Unitario", "Importe_Total"});
    for (const auto& [number, each] : lineas_.toStdMap())
        rows.append({number, each.Id_Item, QString(each.Descripcion + ' ' + each.Desc_Adicional),
                     each.Id_UM_Desc, each.Cantidad, each.Valor_Unitario, each.Importe_Total});
    return rows;
}

decimal documento_manual::total(decimal linea::*importe) const
{
    decimal sum;
    for (const linea& each : lineas_)
        sum += each.*importe;
    return sum.rounded(2);
}

bool documento_manual::guardar_cliente()
{
    if (comprador.Id_Cliente != "X") {
        auto stored = comercial::registro_a_objeto<com_clientes>(comprador.Id_Cliente);
        // std::exchange puts the new address into the record and yields the old one, so the update
        // runs only when they differ.
        if (stored.Valido && std::exchange(stored.Direccion, comprador.Direccion) != comprador.Direccion)
            return comercial::cliente_modificar(stored);
        return true;
    }
    com_clientes nuevo = comprador;
    nuevo.Tipo_Personeria = nuevo.Id_DocIdentidad == oSet.text("GEN01") ? "J" : "N";
    nuevo.Estado = 1;
    // Refused later, the buyer would leave its id unused; and there is no point in asking.
    if (!mysql::storable(com_clientes::table.arguments_of(nuevo)))
        return false;
    if (!pregunta("El cliente al que quiere emitir este documento no se encuentra grabado,"
                  "¿Desea argregarlo a la base de datos?"))
        return true;
    nuevo.Id_Cliente = sistema::generar_indice("COM02").value_or("");
    if (nuevo.Id_Cliente.isEmpty() || !comercial::cliente_insertar(nuevo))
        return false;
    // The buyer takes the new id only after the insertion succeeded; until then it stays "X".
    comprador = nuevo;
    return true;
}

document_text documento_manual::texto() const
{
    const QString none = "0.00";
    document_text text;
    // clang-format off
    text.add({"C", oLoc.Id_Local, Id_TipoOperacion, Id_DocTrib, Id_Serie, Serie, Fec_Emision,
              comprador.Id_Cliente, comprador.Id_DocIdentidad, comprador.NumDocumento, comprador.RazSocial,
              comprador.Direccion, total(&linea::Valor_Venta), total(&linea::Descuento), none, none, none,
              total(&linea::Base_IGV), total(&linea::Importe_IGV), none, none, total(&linea::Importe_Total),
              Id_Cond_Pago, FecVenc, oUser.Id_User, Observacion});
    for (const auto& [number, each] : lineas_.toStdMap()) {
        // The identifier holds three parts separated by bars; value() yields an empty string for a
        // part that is absent.
        const QStringList link = each.Identificador.split(u'|');
        text.add({"D", number, each.Id_Item, each.Desc_Adicional, each.Cantidad.rounded(2),
                  each.Valor_Unitario.rounded(2), each.Precio_Unitario.rounded(2), each.Descuento.rounded(2),
                  each.Valor_Venta.rounded(2), each.Tipo_Afectacion, each.Base_IGV.rounded(2),
                  each.Porcentaje_IGV.rounded(2), each.Importe_IGV.rounded(2), each.Importe_ISC.rounded(2),
                  each.Importe_ICBPER.rounded(2), each.Importe_Total.rounded(2),
                  link.value(0), link.value(1), link.value(2), each.Origen});
    }
    // clang-format on
    return text;
}

} // namespace morvel
