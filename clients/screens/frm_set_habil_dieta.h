#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// Switches the diet flag of the settings in force, client by client and diner by diner.
class frm_set_habil_dieta : public frm_base {
public:
    frm_set_habil_dieta();

private:
    bool prepare() override;
    void show_diners();
    void show_services();
    void toggle(const record& service);

    result_set settings_;
    /// The flags stored since the settings were read, by setting.
    QMap<QString, int> changed_;
    cmb cliente_;
    lst comensales_;
    grd servicios_;
};

} // namespace morvel
