/*
 * Gathers in memory the lines that arrive with one invoice, each with its total after tax, and
 * turns them into the text document that registers them. send() first compares the sum of those
 * totals with the total typed from the invoice.
 */
#include "logistics/data/goods_receipt.h"

namespace morvel {

void goods_receipt::add(const received_line& line)
{
    // The total comes from the unrounded quantity and price and is rounded once, at the end.
    lines_.append({line.Id_Registro, line.Id_Item, line.Desc_Item, line.Desc_UndMedida,
                   line.Cantidad.rounded(6), line.Prec_Unit.rounded(4),
                   (line.Cantidad * line.Prec_Unit * tax_factor()).rounded(4)});
}

void goods_receipt::remove(const QString& id_item)
{
    lines_ = lines_.where([&](const record& line) { return line.text("Id_Item") != id_item; });
}

result_set goods_receipt::items() const
{
    // Lines of 4 and 6 of one item in the same unit give one row of 10; the same item in another
    // unit keeps its own row.
    result_set items({"Id_Item", "Descripcion", "UndMedida", "Cantidad"});
    for (const result_set& group : by_item_and_unit(lines_, "UndMedida"))
        items.append(
            {group[0]["Id_Item"], group[0]["Descripcion"], group[0]["UndMedida"], group.sum("Cantidad")});
    return items;
}

QStringList goods_receipt::order_line_ids() const
{
    QStringList ids;
    for (const record& line : lines_)
        ids += line.text("Id_Registro");
    return ids;
}

document_text goods_receipt::text() const
{
    document_text text;
    text.add({"F", invoice.Id_DocTrib, invoice.Id_Emisor, invoice.Serie, invoice.NumDoc, invoice.FecEmision,
              invoice.Id_CondPago, invoice.Fec_Vencim, invoice.Total.rounded(4), oUser.Id_User,
              oLoc.Id_Local});
    text.add({"C", id_almacen, oSet.text("LOG01")});
    for (const record& line : lines_)
        text.add({"D", line["Id_Registro"], line["Cantidad"], line["Prec_Unit"], serie_guia, numero_guia});
    return text;
}

std::optional<QString> goods_receipt::send() const
{
    // Zero covers the receipt without lines. After that a difference of up to 0.15 is let through:
    // an invoice of 100.15 passes against a valuation of 100.00, one of 100.16 does not.
    if (valuation().is_zero())
        mensaje("Debe de tener al menos un item por ingresar");
    else if ((invoice.Total - valuation()).abs() > 0.15_d)
        mensaje("Incoherencia entre el valor total del comprobante y a valorización del Ingreso");
    else if (const action_result answer = logistica::registrar_ingreso_x_compra(text()); accepted(answer))
        return answer.id("pIdMovimiento");
    return std::nullopt;
}

} // namespace morvel
