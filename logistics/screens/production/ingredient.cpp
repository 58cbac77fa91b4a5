/*
 * Asks for one recipe ingredient and its quantity, and returns both when registered. An item can
 * be typed by code or picked from a list, and both routes end in look_up, which puts the result in
 * chosen_ through show_item. An item that may not go into a recipe is replaced by a blank one, so
 * the check on chosen_ refuses to register it.
 */
#include "logistics/screens/production/ingredient.h"

#include "logistics/data/produccion.h"
#include "logistics/screens/master/item_record.h"

namespace morvel {

frm_addingrediente_receta::frm_addingrediente_receta() : modal_form("Agregar Ingrediente")
{
    id_item_.max(5)
        .digits_only()
        .on_leave([this] { return look_up(); })
        .check([this] { return chosen_.item.Valido; }, "Seleccione un ingrediente");
    cantidad_.bind(chosen_.Cantidad).check([this] { return chosen_.Cantidad > 0; }, "Ingrese cantidad");
    btn& registrar = button("&Registrar", "dialog-ok-apply", [this] {
        if (passes_checks())
            finish(chosen_);
    });
    btn& buscar = make<btnimg>("buscar.png", "Buscar").ignoring_entry().on_click([this] { search(); });
    set_layout(vbox{form{{"Id. Ingrediente", hbox{id_item_, buscar}},
                         {"Descripción del Ingrediente", descripcion_.read_only()},
                         {"Und. Medida", unidad_.read_only()},
                         {"Cantidad", cantidad_}},
                    buttons({registrar.primary()})});
}

// Given a blank item, this also clears the form. The quantity is emptied because it was meant for
// the previous item and its unit.
void frm_addingrediente_receta::show_item(const log_items& item)
{
    chosen_.item = item;
    id_item_.set_value(item.Id_Item);
    descripcion_.set_value(item.Desc_Larga);
    unidad_.set_value(consumption_unit(item));
    cantidad_.clear_value();
}

bool frm_addingrediente_receta::look_up()
{
    if (id_item_.empty())
        return true;
    // The code is padded to five digits, so a typed 12 is looked up as 00012.
    const auto item = produccion::registro_a_objeto<log_items>(zero_padded(id_item_.value(), 5));
    show_item(item.Receta == 1 ? item : log_items());
    if (!item.Valido)
        return refuse("El codigo de item ingresado no se encuentra registardo");
    if (item.Receta != 1)
        return refuse("El item ingresado no esta habilitado para incluirse en una receta");
    cantidad_.focus();
    return true;
}

void frm_addingrediente_receta::search()
{
    show_item({});
    // Closing the picker without a choice leaves the code empty, and look_up then changes nothing.
    // Focus is set first because look_up moves it on to the quantity when the item is usable.
    id_item_.set_value(show_modal<frm_selec_item_x_campo>("Receta", 1).value_or(""));
    id_item_.focus();
    look_up();
}

bool frm_selec_item_x_campo::prepare()
{
    const auto entry = [](const record& item) {
        // The text shown ends with the unit in brackets, while searched holds the name alone.
        const QString name = item.text("Desc_Larga");
        return option{.text = name + " [" + item.text("UndMedida") + ']',
                      .key = item.text("Id_Item"),
                      .searched = name};
    };
    return offer(produccion::items_x_campo(campo_, valor_), entry, "No existen datos para mostrar");
}

} // namespace morvel
