#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// Takes "name|low|medium|target|high" and answers the four limits in the same form.
class frm_setvalornut : public modal_form<> {
public:
    explicit frm_setvalornut(const QString& rango);

private:
    std::array<int, 4> limits_{};
};

} // namespace morvel
