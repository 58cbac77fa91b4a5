/*
 * Declares the screen that closes a register, the one that reviews closed registers, and the grid
 * of collections they share.
 */
#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// What a register collected by each method.
class collections_grid : public grd {
public:
    collections_grid();
};

class frm_cierre_caja : public frm_base {
public:
    frm_cierre_caja();

private:
    bool prepare() override;
    void cargar_caja();
    bool cobros_al_dia();
    void cerrar();

    // Kept after prepare because cargar_caja looks up the chosen register's opening amount in it,
    // and caja_ takes its options from it.
    result_set abiertas_;
    cmb caja_, fondo_;
    txtmonto apertura_{"99,999.99"}, total_{"99,999.99"}, custodia_{"99,999.99"};
    txt efectivo_;
    collections_grid cobros_;
};

/// The closed registers of a site.
class frm_resumen_caja : public frm_base {
public:
    frm_resumen_caja();

private:
    bool prepare() override;
    void listar_cajas();
    void cargar_caja();

    cnttabla local_{sites()};
    lst cajas_;
    collections_grid cobros_;
    grd items_;
};

} // namespace morvel
