/*
 * Loads an item by id, barcode or picker into `item_`, shows its price, and hands it with a
 * quantity to the callback that puts it on the sale. All three ways go through `cargar_item`,
 * which replaces `item_` and the boxes together. `add` then relies on `item_.Valido` and not on
 * the text in the value box. A change of criterion clears the whole entry.
 */
#include "pos/screens/item_entry.h"

#include "pos/screens/pickers.h"

namespace morvel {

item_entry::item_entry(condition allowed, adder cargar_detalle)
    : allowed_(std::move(allowed)), cargar_detalle_(std::move(cargar_detalle))
{
    criterio_.chars(12).on_change([this] { clear_entry(); });
    valor_.chars(16).enabled_when([this] { return !criterio_.empty(); }).on_leave([this] {
        return cargar_item();
    });
    cantidad_.on_change([this] {
        // An emptied quantity becomes 1. At a unit price of 2.50, a quantity of 3 gives a subtotal
        // of 7.50.
        if (cantidad_.empty())
            cantidad_.set_value(1);
        subtotal_.set_value(item_.Precio_Unit * cantidad_.value());
    });
    agregar_.on_click([this] { add(); });
    limpiar_.ignoring_entry().on_click([this] { clear_entry(); });
    buscar_.ignoring_entry().on_click([this] { search(); });

    set_layout(vbox{hbox{captioned("Criterio", criterio_), captioned("Valor a Buscar", valor_),
                         grow(captioned("Descrripción", descripcion_.read_only()))},
                    hbox{captioned("U.M.", unidad_.read_only().chars(12)),
                         captioned("Prec. Unit", precio_.read_only()), captioned("Cantd.", cantidad_),
                         captioned("SubTotal", subtotal_.read_only()), spring(),
                         vbox{spring(), hbox{agregar_, buscar_, limpiar_}}}});
}

void item_entry::reset(const QString& criterio)
{
    criterio_.set_value(criterio);
    valor_.clear_value();
    // An id takes at most 5 characters, the width `cargar_item` pads to; a barcode may have 60.
    valor_.max(criterio == "I" ? 5 : 60);
    show_item({});
}

void item_entry::clear_entry()
{
    reset(criterio_.value());
    focus_entry();
}

void item_entry::focus_entry() { criterio_.empty() ? criterio_.focus() : valor_.focus(); }

void item_entry::show_item(const itmvta& item)
{
    item_ = item;
    descripcion_.set_value(item.Descripcion);
    unidad_.set_value(item.UndMedida);
    precio_.set_value(item.Precio_Unit);
    cantidad_.set_value(item.Valido ? 1 : 0);
    subtotal_.set_value(item.Precio_Unit);
}

bool item_entry::cargar_item()
{
    // An empty box counts as success, so that the cashier can leave it; a caller that needs an
    // item must also look at `item_.Valido`.
    if (valor_.empty())
        return true;
    // Id 42 is looked up as 00042; a barcode is used as typed.
    show_item(itmvta::cargar(criterio_.value() == "I" ? zero_padded(valor_.value(), 5) : valor_.value()));
    if (!item_.Valido)
        valor_.clear_value();
    return item_.Valido;
}

void item_entry::search()
{
    if (!allowed_())
        return;
    reset("I");
    valor_.set_value(show_modal<frm_selitem_para_venta>().value_or(""));
    // A picker closed without a choice leaves the value empty, for which `cargar_item` answers
    // true; the second test then sends the focus back to the value.
    cargar_item() && item_.Valido ? cantidad_.focus() : valor_.focus();
}

void item_entry::add_one(const QString& id_item)
{
    // A panel button takes no keys: after it, sold or refused, the cashier types on in an empty entry.
    if (!allowed_())
        return focus_entry();
    reset("I");
    valor_.set_value(id_item);
    if (cargar_item())
        add();
    clear_entry();
}

void item_entry::add()
{
    if (!allowed_())
        return;
    if (criterio_.empty())
        return criterio_.object_to("Seleccione tipo de item");
    if (!item_.Valido)
        return valor_.object_to("Seleccione un Item");
    // A refused item stays in the entry for another try, unless its subtotal is empty.
    if (cargar_detalle_(item_, cantidad_.value()) || subtotal_.empty())
        clear_entry();
}

} // namespace morvel
