#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_docidentidad_listado : public catalogue_list {
public:
    frm_docidentidad_listado();
};

class frm_docidentidad_datos : public record_form<gen_docidentidad> {
public:
    explicit frm_docidentidad_datos(const QString& id);
};

} // namespace morvel
