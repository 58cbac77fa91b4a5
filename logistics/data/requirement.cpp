/*
 * Keeps a requirement as a header and a list with one line for each item, filled by hand through
 * add() or from the menu programming through add_programming(). A line's quantity is in the unit
 * it was asked in, and Fx_UMedida is the divisor that turns it into the purchase unit. Changes to
 * quantities stay in memory until save() sends the header and lines as one text; only remove()
 * touches a stored line directly.
 */
#include "logistics/data/requirement.h"

#include "logistics/data/produccion.h"

#include <QHash>

namespace morvel {

namespace {

// Answers a pointer into the list, or null when the item has no line. It holds only until the list
// grows or shrinks.
requirement_line* line_of(QList<requirement_line>& lines, const QString& id_item)
{
    const auto found = std::ranges::find(lines, id_item, &requirement_line::Id_Item);
    return found == lines.end() ? nullptr : &*found;
}

bool increase(requirement_line& line, decimal cantidad)
{
    // Ordered lines are refused as well, since is_approved() takes any state from approved
    // upwards.
    if (is_approved(line))
        return refuse("No se puede modificar un item que ya fue aprobado: " + line.Desc_Item);
    line.Cant_Solic += cantidad;
    return true;
}

/// Adds a quantity given in the item's consumption unit to its line, in whatever unit that is.
bool add_ingredient(QList<requirement_line>& lines, const log_items& item, decimal consumed,
                    const result_set& units)
{
    // The factor divides below, so zero must be stopped here.
    if (item.Fx_desglose <= 0)
        return refuse("El item no tiene factor de desglose: " + item.Desc_Larga);
    requirement_line* line = line_of(lines, item.Id_Item);
    if (!line) {
        const auto unit = entity_of<log_undmedida>(units.find("Id_UndMedida", item.Id_UM_Compra));
        // Starts at 0 in the purchase unit, and increase() then adds the quantity just as it does
        // for a line already listed. The pointer is taken from emplace_back() because growing the
        // list may move its elements.
        line = &lines.emplace_back(requirement_line::of(item, unit, 0));
        line->Tipo_Requerimiento = "P";
    }
    // For 500 consumed and an Fx_desglose of 1000, a line in the purchase unit (Fx_UMedida 1)
    // grows by 0.5, and one in the consumption unit (Fx_UMedida 1000) by 500.
    return increase(*line, (consumed * line->Fx_UMedida / item.Fx_desglose).rounded(6));
}

// One key may hold several rows, as a recipe does with its ingredients. It spares
// add_programming() a search through whole tables for each menu and ingredient.
QMultiHash<QString, record> indexed_by(const result_set& rows, QAnyStringView column)
{
    QMultiHash<QString, record> index;
    for (const record& row : rows)
        index.insert(row.text(column), row);
    return index;
}

} // namespace

requirement_line requirement_line::of(const log_items& item, const log_undmedida& unit, decimal cantidad)
{
    return {{.Id_Registro = no_id,
             .Tipo_Requerimiento = "C",
             .Id_Item = item.Id_Item,
             .Id_UndMed = unit.Id_UndMedida,
             .Cant_Solic = cantidad,
             .Estado = line_state::registered,
             .UndMed_Proceso = item.Id_UM_Compra,
             .Fx_UMedida = unit.Id_UndMedida == item.Id_UM_Compra ? decimal(1) : item.Fx_desglose},
            item.Desc_Larga,
            unit.Desc_Larga};
}

requirement::requirement(const QString& id_local, const QString& id_requerimiento)
    : is_new_(id_requerimiento.isEmpty())
{
    if (is_new_)
        header = {.Id_Local = id_local,
                  .Id_Personal = oUser.Id_Personal,
                  .Fec_Emision = today(),
                  .Estado = purchase_state::registered};
    else
        header = logistica::registro_a_objeto<log_requerimiento_cab>(id_requerimiento);

    // A new requirement runs the query with no_id, so loaded_ also depends on that query having
    // worked.
    const result_set stored = logistica::obtener_detalle_requerimiento(is_new_ ? no_id : id_requerimiento);
    for (const record& row : stored)
        lines_.append({entity_of<log_requerimiento_det>(row), row.text("Desc_Item"), row.text("UndMedida")});
    loaded_ = stored && (is_new_ || header.Valido);
}

result_set requirement::rows() const
{
    result_set rows({"Desc_Item", "UndMedida", "Cant_Solic", "Id_Item"});
    for (const requirement_line& line : lines_)
        rows.append({line.Desc_Item, line.Desc_UMed, line.Cant_Solic, line.Id_Item});
    return rows;
}

bool requirement::add(const requirement_line& line)
{
    // text() divides by Fx_UMedida, so a line without a positive one must not get into the list.
    if (line.Fx_UMedida <= 0)
        return refuse("El item no tiene factor de desglose: " + line.Desc_Item);
    requirement_line* listed = line_of(lines_, line.Id_Item);
    if (!listed) {
        lines_ += line;
        return true;
    }
    // Quantities in different units cannot be summed, and an item has only one line, so the second
    // unit is refused.
    if (listed->Id_UndMed != line.Id_UndMed || listed->UndMed_Proceso != line.UndMed_Proceso)
        return refuse("Las unidades de medidas no son iguales, no es posible agregar un item con diferentes "
                      "unidades de medida");
    return increase(*listed, line.Cant_Solic);
}

bool requirement::add_programming()
{
    result_set menus, items, recipes, units;
    if (!(menus = logistica::programacion_menus_requerimiento_compra(header.Id_Local, header.Fec_Desde,
                                                                     header.Fec_Hasta)) ||
        !(items = logistica::item_listado()) || !(recipes = produccion::recetadet_listado()) ||
        !(units = logistica::umedida_listado()))
        return false;

    const auto item_by_id = indexed_by(items, "Id_Item");
    const auto ingredients = indexed_by(recipes, "Id_Receta");
    // Ingredients are added to a copy. If one is refused halfway, lines_ still holds what it had
    // before the call.
    QList<requirement_line> lines = lines_;
    for (const record& menu : menus) {
        for (const record& ingredient : ingredients.values(menu.text("Id_Receta"))) {
            const auto item = entity_of<log_items>(item_by_id.value(ingredient.text("Id_Item")));
            // The recipe's quantity is per portion: 0.15 with a Porc_Solict of 40 consumes 6.
            if (!add_ingredient(lines, item, ingredient.number("Cantidad") * menu.number("Porc_Solict"),
                                units))
                return false;
        }
    }
    std::ranges::stable_sort(lines, {}, &requirement_line::Desc_Item);
    lines_ = lines;
    return true;
}

bool requirement::remove(const QString& id_item)
{
    const requirement_line* line = line_of(lines_, id_item);
    // A stored line leaves the database first, and if that fails it stays in the list. An added
    // line skips the call.
    if (!line || (line->Id_Registro != no_id &&
                  !logistica::quitar_linea_requerimiento(header.Id_Requerimiento, line->Id_Registro)))
        return false;
    // The distance from the start of the list is the line's index.
    lines_.removeAt(line - lines_.constData());
    return true;
}

document_text requirement::text() const
{
    const QString id = is_new_ ? no_id : header.Id_Requerimiento;
    document_text text;
    text.add({"C", id, header.Id_Local, id.mid(5), header.Id_Personal, header.Tipo_Requerimiento,
              header.Fec_Emision, header.Fec_Desde, header.Fec_Hasta, header.Fec_Atencion,
              on_one_line(header.Justifica), header.Estado, oLoc.Id_Local});
    // The quantity travels twice, as asked and in the purchase unit: 500 with an Fx_UMedida of
    // 1000 goes as 500 and 0.5. Fields are read by position, so the fixed values must keep their
    // places.
    for (const requirement_line& line : lines_)
        text.add({"D", line.Id_Registro, id, line.Tipo_Requerimiento, line.Id_Item, line.Id_UndMed,
                  line.Cant_Solic.rounded(6), line.Estado, "0.000000",
                  (line.Cant_Solic / line.Fx_UMedida).rounded(6), line.UndMed_Proceso,
                  line.Fx_UMedida.rounded(4), " ", QDate(), 0, " ", ""});
    return text;
}

bool requirement::save()
{
    const action_result answer = logistica::registrar_requerimiento(text());
    if (!accepted(answer))
        return refuse("No se pude registrar el requerimiento");
    header.Id_Requerimiento = answer.id("Id_Requerimiento");
    return true;
}

} // namespace morvel
