#pragma once

#include "core/ui/frm_base.h"
#include "pos/data/itmvta.h"

namespace morvel {

/// Where the cashier loads an item, by id, barcode or picker, and says how many.
class item_entry : public cnt {
public:
    using adder = std::function<bool(const itmvta& item, int cantidad)>;

    /// `cargar_detalle` puts the item on the sale, and is used only while `allowed` holds.
    item_entry(condition allowed, adder cargar_detalle);

    /// Empties the entry and sets its criterion.
    void reset(const QString& criterio);
    /// One of that item, as from a panel button.
    void add_one(const QString& id_item);

private:
    void show_item(const itmvta& item);
    bool cargar_item();
    void clear_entry();
    /// The keys go to the value to look for, or to the criterion while there is none.
    void focus_entry();
    void search();
    void add();

    condition allowed_;
    adder cargar_detalle_;
    itmvta item_;
    cmb criterio_{{{"Id. Item", "I"}, {"Cód. Barra", "B"}}};
    txt valor_, descripcion_, unidad_;
    txtmonto precio_{"99,999.99"}, subtotal_{"99,999.99"};
    spn cantidad_{0, 99};
    btn agregar_{"&Agregar", "list-add"}, limpiar_{"&Limpiar", "edit-clear"},
        buscar_{"&Buscar", "buscar.png"};
};

} // namespace morvel
