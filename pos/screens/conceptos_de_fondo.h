/*
 * Declares the list of fund concepts and the form for one ope_conceptos_fondo_operacion, opened by
 * its id.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_concepfonope_listado : public catalogue_list {
public:
    frm_concepfonope_listado();
};

class frm_concepfonope_datos : public record_form<ope_conceptos_fondo_operacion> {
public:
    explicit frm_concepfonope_datos(const QString& id);
};

} // namespace morvel
