#pragma once

#include "core/ui/lookups.h"
#include "logistics/data/dispatch.h"

namespace morvel {

/// Takes the ingredients of today's approved programming out of a warehouse.
class frm_despachar_porgramacion : public frm_base {
public:
    frm_despachar_porgramacion();

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    bool load_day();
    void show_items() { items_.set_rows(dispatch_.items()); }
    void send();

    dispatch dispatch_;
    txtfecha fecha_;
    cnttabla almacen_{{"LOG06", "Id_Almacen", "Desc_Larga"}};
    grd programacion_, items_;
};

} // namespace morvel
