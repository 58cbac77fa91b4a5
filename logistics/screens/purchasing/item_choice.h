#pragma once

#include "core/ui/picker_form.h"

namespace morvel {

/// Picks among the items that can be bought, all of them or those of one group.
class frm_sel_item : public picker_form {
public:
    frm_sel_item();

private:
    bool prepare() override;
    void show_group();

    result_set items_;
    cmb grupo_;
};

/// An item's id, typed or searched for.
class item_box : public cnt {
public:
    /// The handler gets the item loaded, which is not `Valido` when there is none any more.
    explicit item_box(std::function<void(const log_items&)> loaded);

    const log_items& item() const { return item_; }

private:
    void show_item(const log_items& item);
    bool look_up();
    void search();

    std::function<void(const log_items&)> loaded_;
    log_items item_;
    txt id_;
    btnimg buscar_{"buscar.png", "Buscar"};
};

} // namespace morvel
