/*
 * Lets the user name an item by typing its id or by picking it from a list filtered by group. Both
 * routes end in item_box::look_up, which loads the item and passes it to the form's handler
 * through show_item.
 */
#include "logistics/screens/purchasing/item_choice.h"

#include "logistics/data/logistica.h"

namespace morvel {

namespace {

// Key of the option that stands for no group filter; show_group compares against it, so it must
// differ from every real Id_Grupo.
const QString all_groups = "XXXXXXXXXX";

} // namespace

frm_sel_item::frm_sel_item() : picker_form("Selección de Item")
{
    TxtFiltro.named("Filtro de Busqueda").setPlaceholderText("Filtro de Busqueda");
    add_heading(form{{"Grupo", grupo_.on_change([this] { show_group(); })}});
}

bool frm_sel_item::prepare()
{
    items_ = logistica::listado_selecccion_item();
    grupo_.set_options(
        options{{"TODOS LOS AGRUPADORES", all_groups}} +
        options_of(items_.distinct("Id_Grupo").sorted_by("Desc_Grupo"), "Desc_Grupo", "Id_Grupo"));
    grupo_.set_value(all_groups);
    show_group();
    return bool(items_);
}

void frm_sel_item::show_group()
{
    const auto entry = [](const record& item) {
        const QString name = item.text("Desc_Larga");
        return option{
            .text = name + " - " + item.text("Und_Medida"), .key = item.text("Id_Item"), .searched = name};
    };
    const QString group = grupo_.value();
    TxtFiltro.clear_value();
    LstResultado
        .set_options(options_of(group == all_groups ? items_ : items_.where("Id_Grupo", group), entry))
        .set_filter({});
    TxtFiltro.focus();
}

item_box::item_box(std::function<void(const log_items&)> loaded) : loaded_(std::move(loaded))
{
    id_.named("Id. Item").max(5).on_leave([this] { return look_up(); });
    buscar_.ignoring_entry().on_click([this] { search(); });
    set_layout(hbox{id_, buscar_, spring()});
}

void item_box::show_item(const log_items& item)
{
    // Stored before the handler runs, so a handler that reads item() already sees the new one.
    item_ = item;
    id_.set_value(item.Id_Item);
    loaded_(item);
}

bool item_box::look_up()
{
    if (id_.empty()) {
        show_item({});
        return true;
    }
    // A short id is filled with zeros, so 42 is looked up as 00042. The result is shown even when
    // it is not Valido, which replaces the item loaded before.
    show_item(logistica::registro_a_objeto<log_items>(zero_padded(id_.value(), 5)));
    return item_.Valido || refuse("El código ingresado no esta registrado");
}

void item_box::search()
{
    // Dropping the old item first means that leaving the picker without a choice ends with an
    // empty box and a blank item.
    show_item({});
    id_.set_value(show_modal<frm_sel_item>().value_or(""));
    // Focus is set before look_up because the form's handler may move it on to the next field.
    id_.focus();
    look_up();
}

} // namespace morvel
