/*
 * Holds one day's pending programming rows, the set of ticked ids and the items that the ticked
 * rows take from the chosen warehouse. Each change of day, warehouse or ticks ends in
 * load_items(), which keeps the items in step with the selection. send() judges those items and
 * hands the whole dispatch over as one text document.
 */
#include "logistics/data/dispatch.h"

namespace morvel {

void dispatch::load(QDate fecha)
{
    fecha_ = fecha;
    pending_ = produccion::programacion_pendientes(day_id(fecha));
    // The ticks are ids of the former day's rows; they go before load_items() runs, which then has
    // nothing to ask for.
    ticked_.clear();
    load_items();
}

void dispatch::set_warehouse(const QString& id_almacen)
{
    id_almacen_ = id_almacen;
    load_items();
}

void dispatch::toggle(const record& programming)
{
    // remove() tells whether the id was in the set: a ticked row is unticked here, and only an id
    // that was not there gets added.
    if (const QString id = programming.text("Id_Programacion"); !ticked_.remove(id))
        ticked_ += id;
    load_items();
}

void dispatch::tick_all()
{
    for (const record& row : pending_)
        ticked_ += row.text("Id_Programacion");
    load_items();
}

bool dispatch::is_short(const record& item)
{
    return !item["Stock_Actual"].is_null() && item.number("Stock_Actual") < item.number("Cant_Requerida");
}

QStringList dispatch::ticked_ids() const
{
    // Walks pending_ and not the set, because a QSet has no dependable order; the ids come out in
    // the order of the rows.
    QStringList ids;
    for (const record& row : pending_)
        if (is_ticked(row))
            ids += row.text("Id_Programacion");
    return ids;
}

void dispatch::load_items()
{
    const bool wanted = !id_almacen_.isEmpty() && !ticked_.isEmpty();
    items_ = wanted ? produccion::items_despacho_x_programacion(id_almacen_, ticked_ids()) : result_set();
}

document_text dispatch::text() const
{
    document_text text;
    text.add({"C", oLoc.Id_Local, id_almacen_, fecha_, oUser.Id_User});
    for (const QString& id : ticked_ids())
        text.add({"P", id});
    for (const record& item : items_)
        text.add({"D", item.text("Id_Item"), item.number("Cant_Requerida").rounded(6)});
    return text;
}

std::optional<QString> dispatch::send() const
{
    if (items_.empty())
        mensaje("debe de seleccionar al menos un item de programacion");
    else if (std::ranges::any_of(items_, is_short))
        mensaje("En la lista de items existen cantidades requeridas mayores a lo que se tiene en stock, no "
                "es posible procesar esta produccion");
    else if (fecha_ != today())
        mensaje("No puede despachar para una fecha distinta a la de hoy");
    else if (const action_result answer = produccion::despachar_produccion(text()))
        return answer.id("Id_Movimiento");
    else
        mensaje("No se pudo procesar el despacho");
    return std::nullopt;
}

} // namespace morvel
