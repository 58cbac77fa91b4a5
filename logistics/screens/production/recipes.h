#pragma once

#include "core/ui/catalogue_list.h"
#include "logistics/data/recipe.h"

namespace morvel {

class frm_panelrecetas : public catalogue_list {
public:
    frm_panelrecetas();
};

/// The editor of a recipe. Of a stored one, only the ingredients and "Activo" can change.
class frm_receta_detalle : public modal_form<> {
public:
    explicit frm_receta_detalle(const QString& id_receta);

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    void add_ingredient();
    void remove_ingredient(const record& line);
    void save();

    recipe recipe_;
    grd grid_;
};

} // namespace morvel
