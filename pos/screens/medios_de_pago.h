/*
 * Joins a catalogue list, its one-record form and a plain list of active payment methods; the form
 * adds its own rules to `record_form` by overriding `prepare` and `before_save`.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_mpagcob_listado : public catalogue_list {
public:
    frm_mpagcob_listado();
};

class frm_mpagcob_datos : public record_form<ctb_mpagcob> {
public:
    explicit frm_mpagcob_datos(const QString& id);

private:
    bool prepare() override;
    bool before_save() override;
};

/// Shows the active methods.
class frm_set_cobro_caja : public frm_base {
public:
    frm_set_cobro_caja() { set_layout(captioned("Medios de pago y cobro activos", medios_.lines(10))); }

private:
    bool prepare() override;

    lst medios_;
};

} // namespace morvel
