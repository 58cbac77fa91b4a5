#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_areasempresa_listado : public catalogue_list {
public:
    frm_areasempresa_listado();
};

class frm_areasempresa_datos : public record_form<rhs_areas> {
public:
    explicit frm_areasempresa_datos(const QString& id);
};

class frm_cargos_listado : public catalogue_list {
public:
    frm_cargos_listado();
};

class frm_cargos_datos : public record_form<rhs_cargos> {
public:
    explicit frm_cargos_datos(const QString& id);
};

} // namespace morvel
