/*
 * Declares the forms that edit a sheet's header, its sections and their criteria, the last two
 * opening only under a parent that has an id.
 */
#pragma once

#include "core/ui/record_form.h"

namespace morvel {

class frm_fichacab_datos : public record_form<cld_fichas_cabecera> {
public:
    explicit frm_fichacab_datos(const QString& id_ficha);

private:
    part bands();
    void show_bounds();

    spn no_aceptable_, regular_;
    txt regular_from_, aceptable_from_, aceptable_to_;
};

class frm_fichasec_datos : public record_form<cld_fichas_secciones> {
public:
    frm_fichasec_datos(const QString& id_ficha, const QString& id_seccion);

private:
    // The parent id is tested first, so without a sheet the base class prepares nothing.
    bool prepare() override { return !oreg.Id_Ficha.isEmpty() && record_form::prepare(); }
};

class frm_criterio : public record_form<cld_fichas_criterios> {
public:
    frm_criterio(const QString& id_seccion, const QString& id_criterio);

private:
    bool prepare() override { return !oreg.Id_Seccion.isEmpty() && record_form::prepare(); }
    // Also false while no type is chosen, which keeps the points of a new criterion disabled.
    bool is_scored() const { return oreg.Tipo_Opcion == "O"; }
    void follow_type();
};

} // namespace morvel
