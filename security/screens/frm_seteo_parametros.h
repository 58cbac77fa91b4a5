#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// Shows the parameters, each in the control that would choose it. It stores nothing.
class frm_seteo_parametros : public frm_base {
public:
    frm_seteo_parametros();

private:
    bool prepare() override;
    part company();
    void add_pages();
    part picker(const QString& id_parametro, const lookup_source& source);
    void edit_nutrient(const record& edited);

    imagen logo_{"flagts.png", {190, 130}};
    grd LstNutientes;
    pagopc pages_;
};

} // namespace morvel
