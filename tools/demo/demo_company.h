#pragma once

#include "tools/installer/installation.h"

namespace morvel {

inline const company demo_company{
    "20600000013", "SAZÓN ANDINA CONCESIONES S.A.C.", "AV. AREQUIPA 2450, LINCE", "150116", "LIMA", "LIMA",
    "LINCE"};

/// Fills a freshly installed database with a company at work, dated from today. Its users share the
/// administrator's password.
void install_demo();

} // namespace morvel
