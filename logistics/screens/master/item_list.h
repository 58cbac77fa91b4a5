#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/picker_form.h"

namespace morvel {

/// The hub of the item master. Away from the office it can only be looked at.
class frm_listado_items : public catalogue_list {
public:
    frm_listado_items();

private:
    void edit_nutrients(const record& item);
    void edit_prices(const record& item);
    void search();
};

/// Finds an item, active or not, by part of its description. It lists nothing until something is typed.
class frn_selfiltro_items : public picker_form {
public:
    frn_selfiltro_items();

private:
    bool prepare() override;

    options items_;
};

} // namespace morvel
