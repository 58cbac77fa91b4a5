#pragma once

#include "core/platform/printers.h"

namespace morvel {

/// What the print dialog answers.
struct print_choice {
    QString impresora;
    bool vprevia = false;
    int copias = 1;
    /// From the printer's own setup.
    print_options options;
};

} // namespace morvel
