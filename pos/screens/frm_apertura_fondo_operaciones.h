/*
 * Declares the screen that opens an operations fund.
 */
#pragma once

#include "security/screens/staff_lookups.h"

namespace morvel {

class frm_apertura_fondo_operaciones : public frm_base {
public:
    frm_apertura_fondo_operaciones();

private:
    bool prepare() override;
    void listar_responsables() { responsable_.set_datos(local_.value(), "OPE02"); }
    void aperturar();

    // Comes before the controls bound to it, so it is destroyed after them.
    ope_fondos oreg;
    cnttabla local_{sites()};
    txt denominacion_;
    cmbpersonal_cargo_accion responsable_;
};

} // namespace morvel
