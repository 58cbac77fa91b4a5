#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The current user changes their own password. Forced, it ends only with a change.
class frm_cambio_clave_user : public modal_form<bool> {
public:
    explicit frm_cambio_clave_user(bool forced = false);

private:
    void change();

    txt actual_, nueva_, repite_;
    chk visibles_{"Claves visibles"};
};

} // namespace morvel
