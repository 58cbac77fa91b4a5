#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// Which positions may do each action.
class frm_set_acciones_cargos : public frm_base {
public:
    frm_set_acciones_cargos();

private:
    bool prepare() override;
    void show_action();
    void toggle();

    result_set rows_;
    lst actions_, positions_;
    txt description_;
};

} // namespace morvel
