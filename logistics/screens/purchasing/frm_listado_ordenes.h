#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The office's orders, where each is closed or annulled, and a closed one approved.
class frm_listado_ordenes : public frm_base {
public:
    frm_listado_ordenes();

private:
    bool prepare() override;
    bool reload(const QString& id_orden = {});
    void open(const QString& id_orden);
    void terminate(const record& order);
    void approve(const record& order);

    grd grid_;
};

} // namespace morvel
