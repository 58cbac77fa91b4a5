/*
 * Declares the form that asks for a recipe ingredient, the item and quantity it returns, and the
 * list to pick an item from.
 */
#pragma once

#include "core/ui/picker_form.h"

namespace morvel {

struct ingredient {
    log_items item;
    decimal Cantidad;
};

class frm_addingrediente_receta : public modal_form<ingredient> {
public:
    frm_addingrediente_receta();

private:
    void show_item(const log_items& item);
    bool look_up();
    void search();

    // The result being built: show_item sets its item, and cantidad_ is bound to its amount.
    ingredient chosen_;
    txt id_item_, unidad_;
    edt descripcion_;
    txtmonto cantidad_{"999,999.9999"};
};

/// Picks among the items whose column holds the value.
class frm_selec_item_x_campo : public picker_form {
public:
    frm_selec_item_x_campo(const QString& campo, const value& valor)
        : picker_form("Seleccione un Item"), campo_(campo), valor_(valor)
    {
    }

private:
    bool prepare() override;

    QString campo_;
    value valor_;
};

} // namespace morvel
