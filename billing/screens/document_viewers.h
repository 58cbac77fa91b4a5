#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The amounts of an issued document and what SUNAT answered.
class frm_detalle_docemitido : public frm_base {
public:
    explicit frm_detalle_docemitido(const QString& id_documento);

private:
    bool prepare() override { return bool(documento_); }

    record documento_;
};

class frm_verqr : public frm_base {
public:
    explicit frm_verqr(const QString& ruta) : frm_base("Ver código QR"), ruta_(ruta)
    {
        set_layout(make<imagen>(ruta, QSize(360, 360)));
    }

private:
    bool prepare() override { return !ruta_.isEmpty(); }

    QString ruta_;
};

} // namespace morvel
