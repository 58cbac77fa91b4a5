#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// 1.18 when the tax is 18 %.
inline decimal tax_factor() { return (1 + oSet.number("CTB01") / 100).normalized(); }

} // namespace morvel
