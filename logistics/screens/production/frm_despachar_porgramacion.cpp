/*
 * Lets the user tick programmed dishes for a date and send their ingredients out of a chosen
 * warehouse. The ticks, the warehouse and the resulting items live in dispatch_, and the two grids
 * display them. A handler that changes dispatch_ must therefore call show_items afterwards, or the
 * lower grid keeps stale quantities.
 */
#include "logistics/screens/production/frm_despachar_porgramacion.h"

namespace morvel {

frm_despachar_porgramacion::frm_despachar_porgramacion()
    : frm_base("Registro de Despacho para produccion"),
      programacion_({col::ticks("", [this](const record& row) { return dispatch_.is_ticked(row); }),
                     col("Servicio", "Desc_Servicio").chars(14), col("Descripción", "Desc_Receta").wide(),
                     col("Cantidad", "Porc_Solict")}),
      items_({col("Descripción", "Desc_Larga").wide(), col("Und. Medida", "UndMed"),
              col("Cantidad", "Cant_Requerida").amount(6), col("Stock Actual", "Stock_Actual").amount(6)})
{
    // Leaving an empty date makes load_day return false, and the day already loaded stays as it
    // was.
    fecha_.on_leave([this] { return load_day(); });
    almacen_.on_change([this] {
        dispatch_.set_warehouse(almacen_.value());
        show_items();
    });
    programacion_.lines(6)
        .enabled_when([this] { return !almacen_.empty(); })
        .on_click([this](const record& row) {
            dispatch_.toggle(row);
            show_items();
        })
        .on_title(0, [this] {
            dispatch_.tick_all();
            show_items();
        });
    items_.lines(9).row_colour(
        [](const record& item) { return dispatch::is_short(item) ? QColor("#fbd9d4") : QColor(); });

    set_layout(vbox{form{{"Local", shown(oLoc.Desc_Larga), "Fecha", fecha_}, {"Almacen", almacen_}},
                    group("Programación", programacion_), group("Items", items_),
                    buttons({button("&Despachar", "dialog-ok-apply", [this] { send(); }).primary()})});
}

bool frm_despachar_porgramacion::prepare()
{
    // The permission is tested first, so a refused user causes no load.
    if (!sistema::verificar_accion_cargo("LOG04"))
        return refuse("El usaurio actual no tiene el cargo para esta opcion");
    fecha_.set_value(today());
    almacen_.focus();
    return load_day();
}

bool frm_despachar_porgramacion::load_day()
{
    if (fecha_.empty())
        return false;
    // The order matters: load fills dispatch_, and pending and items then read from it.
    dispatch_.load(fecha_.value());
    programacion_.set_rows(dispatch_.pending());
    show_items();
    return true;
}

void frm_despachar_porgramacion::send()
{
    // The window closes when a movement id comes back; otherwise it stays open.
    if (const auto id_movimiento = dispatch_.send()) {
        mensaje("Se ha generado el despacho con movimiemiento " + *id_movimiento);
        accept();
    }
}

} // namespace morvel
