/*
 * Declares the screen that opens a register for a chosen person and fund.
 */
#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

class frm_apertura_caja : public frm_base {
public:
    frm_apertura_caja();

private:
    bool prepare() override;
    void aperturar();

    cmb responsable_, fondo_;
    txtmonto monto_{"9,999.99"};
};

} // namespace morvel
