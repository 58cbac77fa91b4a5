/*
 * Holds an order as a header and a table of lines laid out like the stored detail, so that stored
 * and added lines are summed, grouped and sent alike. Both ways of adding a line end in add(),
 * which works out its amounts in memory. remove() changes the table only after the database has
 * dropped the item's stored lines. save() sends what is left as one text, built by text().
 */
#include "logistics/data/purchase_order.h"

namespace morvel {

// is_new_, lines_ and had_lines_ are initialised in the order the class declares them, and each
// reads the one before, so that order must stay. A new order runs the query too, with no_id.
purchase_order::purchase_order(const QString& id_orden)
    : is_new_(id_orden.isEmpty()),
      lines_(logistica::detalle_ordencompra_x_ocompra(is_new_ ? no_id : id_orden)),
      had_lines_(!lines_.empty())
{
    if (is_new_)
        header = {.Tipo_Orden = "C", .Fec_Emision = today(), .Estado = purchase_state::registered};
    else
        header = logistica::registro_a_objeto<log_orden_cabecera>(id_orden);
}

result_set purchase_order::items() const
{
    result_set items({"Id_Item", "Desc_Item", "Desc_UndMedida", "Cantidad", "Prec_Unit", "Valor_Compra",
                      "Valor_Impuesto", "Total_Compra"});
    for (const result_set& group : by_item_and_unit(lines_, "Desc_UndMedida")) {
        // The price is the group's highest but the amounts are sums: 10 at 2.00 and 5 at 3.00 show
        // 15 at 3.00 with a Valor_Compra of 35, not 45.
        const record dearest = group.sorted_by("Prec_Unit", Qt::DescendingOrder).first();
        items.append({dearest["Id_Item"], dearest["Desc_Item"], dearest["Desc_UndMedida"],
                      group.sum("Cantidad"), dearest["Prec_Unit"], group.sum("Valor_Compra"),
                      group.sum("Valor_Impuesto"), group.sum("Total_Compra")});
    }
    return items;
}

QStringList purchase_order::required_ids() const
{
    QStringList ids;
    for (const record& line : lines_)
        ids += line.text("Id_DetRequer");
    return ids;
}

bool purchase_order::add_required(const QString& id_det_requer, decimal precio)
{
    const auto required = logistica::registro_a_objeto<log_requerimiento_det>(id_det_requer);
    return add({.Id_Item = required.Id_Item,
                .Id_UndMedida = required.UndMed_Proceso,
                .Cantidad = required.Cantd_Aprobada,
                .Prec_Unit = precio,
                .Id_DetRequer = id_det_requer,
                .Id_User = oUser.Id_User});
}

bool purchase_order::add_unrequired(const QString& id_item, decimal cantidad, decimal precio,
                                    const QString& id_user)
{
    return add({.Id_Item = id_item,
                .Id_UndMedida = logistica::registro_a_objeto<log_items>(id_item).Id_UM_Compra,
                .Cantidad = cantidad,
                .Prec_Unit = precio,
                .Id_DetRequer = no_id,
                .Id_User = id_user});
}

bool purchase_order::add(const log_orden_detalle& line)
{
    const auto item = logistica::registro_a_objeto<log_items>(line.Id_Item);
    const auto unit = logistica::registro_a_objeto<log_undmedida>(line.Id_UndMedida);
    if (!item.Valido || !unit.Valido)
        return refuse("No se pudo leer el item");
    const decimal valor = line.Cantidad * line.Prec_Unit;
    // With 10 at 5.00 and a factor of 1.18, valor is 50, total 59 and the tax 9. Subtracting makes
    // valor and tax add up to total.
    const decimal total = valor * tax_factor();
    // Values go in by position, so they must follow the detail query's columns. The no_id lands in
    // Id_Registro and marks the line as not stored.
    lines_.append({item.Desc_Larga, unit.Desc_Larga, line.Cantidad, line.Prec_Unit, valor, total - valor,
                   total, no_id, line.Id_DetRequer, line.Id_Item, line.Id_User});
    return had_lines_ = true;
}

bool purchase_order::remove(const QString& id_item)
{
    const auto is_stored = [](const record& line) { return line.text("Id_Registro") != no_id; };
    // One stored line is enough to need the database call; an item with only added lines is
    // dropped from memory alone.
    if (std::ranges::any_of(lines_.where("Id_Item", id_item), is_stored)) {
        if (!logistica::quitar_item_orden(header.Id_Orden, id_item))
            return false;
        obliga_grabar_ = true;
    }
    lines_ = lines_.where([&](const record& line) { return line.text("Id_Item") != id_item; });
    return true;
}

document_text purchase_order::text() const
{
    const QString id = is_new_ ? no_id : header.Id_Orden;
    document_text text(document_text::line_ends::between_records);
    // Totals are summed first and rounded after: three lines of 0.00004 send 0.0001, where
    // rounding each line would send 0.
    text.add({"C", id, oLoc.Id_Local, id.mid(5), header.Tipo_Orden, header.Fec_Emision, header.Id_CondPago,
              header.FecAtenc, header.Id_Proveedor, header.Id_LocAtenc, on_one_line(header.Justifica),
              lines_.sum("Valor_Compra").rounded(4), lines_.sum("Valor_Impuesto").rounded(4),
              lines_.sum("Total_Compra").rounded(4), purchase_state::registered, oUser.Id_User});
    for (const record& line : lines_)
        text.add({"D", line.text("Id_Registro"), line.text("Id_Item"), line.number("Cantidad").rounded(6),
                  line.number("Prec_Unit").rounded(6), line.text("Id_DetRequer"), line.text("Id_User")});
    return text;
}

bool purchase_order::save()
{
    const record stored = logistica::grabar_ocompra(text()).first();
    if (stored)
        header.Id_Orden = stored.text("Id_Orden");
    return bool(stored);
}

} // namespace morvel
