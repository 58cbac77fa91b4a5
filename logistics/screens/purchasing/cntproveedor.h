#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// Finds a registered supplier, active or not, by its identity document, and shows how to reach it.
class cntproveedor : public cnt {
public:
    cntproveedor();

    void cargar_datos(const QString& id_documento, const QString& numero);
    /// Empty when none is shown.
    QString id_proveedor() const { return id_proveedor_; }

    cntdocidentidad CntDocumento{"J"};

private:
    void show_supplier(const record& supplier);
    void search();

    QString id_proveedor_;
    btnimg Btnimg1{"buscar.png", "Buscar Proveedor"};
    edt EdtRazSocial, EdtDireccion;
    txt txtTelef, TxtCorreo01, TxtCorreo02;
};

} // namespace morvel
