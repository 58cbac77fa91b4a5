#pragma once

#include "security/screens/code_lookups.h"

namespace morvel {

/// Records how many portions of a dispatched dish were obtained, which offers it at the point of sale.
class frm_habilitar_produccion : public frm_base {
public:
    frm_habilitar_produccion();

private:
    void load_waiting();
    void show_quantities();
    void confirm();

    result_set waiting_;
    txtfecha fecha_;
    cnttcomun servicio_{"PRD04"};
    cmb programacion_;
    txtmonto programada_{"999"};
    spn obtenida_{0, 999};
    cmb tipo_{{{"ENTRADA / PLATO 01", "E"}, {"FONDO / PLATO 02", "F"}}};
};

} // namespace morvel
