#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The current user chooses which menu entries stand on the top bar.
class frm_set_bsuperior : public frm_base {
public:
    frm_set_bsuperior();

    void done(int result) override;

private:
    bool prepare() override { return load(); }
    bool load();
    void toggle();

    result_set rows_;
    lst LstOpciones;
};

} // namespace morvel
