/*
 * Declares a window whose constructor does all of its work.
 */
#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

class frm_acercade : public frm_base {
public:
    frm_acercade();
};

} // namespace morvel
