#pragma once

#include "core/base/value.h"

namespace morvel {

/// A value as a layout's mask shows it. Null and the empty date show nothing; an unknown mask throws.
///
///     money      1,234.50                 quantity   1,234.5 (only the decimals that it needs)
///     #,##0.00## any number mask          time       08:30, from minutes since midnight
///     words      LUNES 05 DE ENERO DEL 2026          dddd dd/MM   any date mask, in Spanish
QString masked(const value& shown, const QString& mask);

} // namespace morvel
