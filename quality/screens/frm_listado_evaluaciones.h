#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// Where evaluations are started, continued, closed and printed.
class frm_listado_evaluaciones : public frm_base {
public:
    frm_listado_evaluaciones();

private:
    bool prepare() override { return load(); }
    bool load(const QString& id_evaluacion = {});
    void evaluate(const QString& id_evaluacion);
    void edit(const record& row);
    void close_evaluation(const record& row);

    grd grid_;
};

} // namespace morvel
