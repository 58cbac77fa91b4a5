#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// An evaluation's header over its criteria. The first double click on the list stores a new one's header,
/// and from then on the screen answers its id however it is closed.
class frm_evaluacion_calidad : public modal_form<> {
public:
    explicit frm_evaluacion_calidad(const QString& id_evaluacion);

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    part header();
    bool load_criteria();
    bool save_header();
    void answer(const record& row);

    cld_evaluacion_cab oreg_;
    grd criteria_;
};

/// Asks for the answer to one criterion and stores it; answers the stored answer's id.
class frm_rpta_evaluacion : public modal_form<> {
public:
    frm_rpta_evaluacion(const QString& id_evaluacion, const QString& id_criterio);

private:
    bool prepare() override;
    part yes_or_no();
    part free_text();
    void store();

    cld_fichas_criterios criterion_;
    cld_evaluacion_det answer_;
};

} // namespace morvel
