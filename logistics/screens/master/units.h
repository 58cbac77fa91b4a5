/*
 * Declares the list of units of measure and the form that edits one of them.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_undmed_listado : public catalogue_list {
public:
    frm_undmed_listado();
};

class frm_undmed_datos : public record_form<log_undmedida> {
public:
    explicit frm_undmed_datos(const QString& id);
};

} // namespace morvel
