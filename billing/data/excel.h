#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The exports: each fills a copy of its template and hands it to the desktop's spreadsheet program.
class excel : public aa_clase_base_datos_aa {
public:
    /// Every sale line of a register.
    static void ventas_en_caja(const QString& id_caja);
};

} // namespace morvel
