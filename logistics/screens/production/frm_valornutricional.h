#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The nutrients in one portion of a recipe, each as a number and as a bar coloured by its band.
class frm_valornutricional : public frm_base {
public:
    explicit frm_valornutricional(const QString& id_receta) : id_receta_(id_receta) {}

private:
    bool prepare() override;

    QString id_receta_;
};

} // namespace morvel
