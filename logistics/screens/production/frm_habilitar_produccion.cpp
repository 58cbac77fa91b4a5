/*
 * Records the portions obtained from a programmed dish. Choices run downwards: the service loads
 * the waiting programmings for the date and site into waiting_, and the one chosen among them sets
 * both quantities. The rows are kept in waiting_ because the combo is given a text and an id,
 * while the quantity is looked up later by that id. Confirming stores the result and loads the
 * same service again.
 */
#include "logistics/screens/production/frm_habilitar_produccion.h"

#include "logistics/data/produccion.h"

namespace morvel {

frm_habilitar_produccion::frm_habilitar_produccion() : frm_base("Habilitar Producción para Punto de Venta")
{
    fecha_.set_value(today());
    set_layout(vbox{form{{"Fecha", fecha_},
                         {"Local", shown(oLoc.Desc_Larga)},
                         {"Servicio", servicio_.on_change([this] { load_waiting(); })},
                         {"Programación", programacion_.on_change([this] { show_quantities(); })},
                         {"Cantidad Programada", programada_.read_only()},
                         {"Cantidad Obtenido", obtenida_.chars(8)},
                         {"Tipo de Plato", tipo_}},
                    buttons({button("&Confirme", "dialog-ok-apply", [this] { confirm(); }).primary()})});
}

void frm_habilitar_produccion::load_waiting()
{
    waiting_ = servicio_.empty() ? result_set()
                                 : produccion::programaciones_x_habilitar(day_id(fecha_.value()),
                                                                          oLoc.Id_Local, servicio_.value());
    programacion_.set_options(options_of(waiting_, "Descripcion", "Id_Registro"));
    show_quantities();
    // The first test keeps a failed query from being reported as a service with nothing waiting.
    if (waiting_ && waiting_.empty())
        servicio_.ask_again("No existe items para habilitar en este servicio");
}

void frm_habilitar_produccion::show_quantities()
{
    const int programmed = waiting_.find("Id_Registro", programacion_.value()).integer("Cantd_Solic");
    programada_.set_value(programmed);
    // The obtained amount starts at the programmed one: with 40 programmed it reads 40, and the
    // user changes it if the count differed.
    obtenida_.set_value(programmed);
}

void frm_habilitar_produccion::confirm()
{
    if (programacion_.empty())
        return programacion_.object_to("Debe de seleccionar programación");
    // Zero is accepted as a result, since a whole batch can be lost, but the user has to confirm
    // it.
    if (obtenida_.empty() &&
        !pregunta(
            "La cantidad obtnida esta en 0, esto generará una perdida de mercaderia,¿Seguro de continuar?"))
        return;
    if (tipo_.empty())
        return tipo_.object_to("Seleccione tipo de plato");
    if (!produccion::habilitar_producccion(programacion_.value(), obtenida_.value(), tipo_.value()))
        return mensaje("No se ha podido habiliar el proceso");

    tipo_.clear_value();
    mensaje("Producción habilitada para despacho en punto de venta");
    programacion_.focus();
    load_waiting();
}

} // namespace morvel
