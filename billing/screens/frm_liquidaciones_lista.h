#pragma once

#include "billing/screens/list_with_tools.h"

namespace morvel {

/// Where settlements are generated, printed, approved or annulled, and exported.
class frm_liquidaciones_lista : public list_with_tools {
public:
    frm_liquidaciones_lista();

private:
    void cerrar(const record& liquidacion);
};

} // namespace morvel
