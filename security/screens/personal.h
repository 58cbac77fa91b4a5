/*
 * Declares the list screen for staff records and the form that edits one rhs_personal record.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_personal : public catalogue_list {
public:
    frm_personal();
};

class frm_personal_datos : public record_form<rhs_personal> {
public:
    explicit frm_personal_datos(const QString& id);
};

} // namespace morvel
