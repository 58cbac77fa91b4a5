/*
 * Declares the list of sites and the form that edits one, with private helpers for its point of
 * sale settings.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_locales_listado : public catalogue_list {
public:
    frm_locales_listado();
};

class frm_locales_datos : public record_form<gen_locales> {
public:
    explicit frm_locales_datos(const QString& id);

private:
    part point_of_sale_settings();
    void drop_unused_settings();
};

} // namespace morvel
