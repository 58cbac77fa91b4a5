#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// A user's sessions, and what was written in each.
class frm_bitacora_x_usuario : public frm_base {
public:
    explicit frm_bitacora_x_usuario(const QString& id_user);

private:
    bool prepare() override;

    QString id_user_;
    result_set rows_;
    grd GrdSesiones, GrdDetalle;
};

} // namespace morvel
