/*
 * Declares the screens as thin subclasses of generic list and record forms: the constructors
 * supply the configuration, while prepare() and before_save() are where a screen can refuse to
 * open or to store.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/lookups.h"
#include "core/ui/record_form.h"

// Payment conditions, tax document types and the series of each site.

namespace morvel {

class frm_condpago_listado : public catalogue_list {
public:
    frm_condpago_listado();
};

class frm_condpago_datos : public record_form<ctb_condiciones_pago> {
public:
    explicit frm_condpago_datos(const QString& id);
};

class frm_doctrib_lista : public catalogue_list {
public:
    frm_doctrib_lista();

private:
    bool prepare() override;
};

class frm_doctrib_datos : public record_form<ctb_doctributario> {
public:
    explicit frm_doctrib_datos(const QString& id);
};

class frm_control_series : public frm_base {
public:
    frm_control_series();

private:
    bool prepare() override;
    // `id_serie` is the row to select once loaded; empty asks for none.
    void cargar_series(const QString& id_serie = {});

    lstlistado locales_{sites()};
    grd series_;
};

/// A series is never edited.
class frm_add_serie : public record_form<ctb_series> {
public:
    explicit frm_add_serie(const QString& id_local);

private:
    // Without a site the series would belong to nowhere, so the form does not open.
    bool prepare() override { return !oreg.Id_Local.isEmpty(); }
    bool before_save() override;
};

} // namespace morvel
