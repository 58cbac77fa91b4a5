/*
 * Gathers a print_choice from the user: the fields fill choice_, which answer() hands back once
 * the checks pass.
 */
#pragma once

#include "core/printing/print_choice.h"
#include "core/ui/frm_base.h"

namespace morvel {

class frm_imprimir : public modal_form<print_choice> {
public:
    frm_imprimir();

private:
    bool prepare() override;
    void set_up_printer();
    void answer();

    print_choice choice_;
    cmb impresora_;
    btnimg configurar_{"configure", "Configurar impresora"};
    chk vista_previa_{"&Vista Previa"};
    spn copias_{1, 999};
};

} // namespace morvel
