#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/lookups.h"
#include "core/ui/record_form.h"

namespace morvel {

inline lookup_source suppliers() { return {"LOG04", "Id_Proveedor", "RazSocial"}; }

class frm_proveedores_listado : public catalogue_list {
public:
    frm_proveedores_listado();
};

class frm_proveedores_datos : public record_form<log_proveedores> {
public:
    explicit frm_proveedores_datos(const QString& id);

private:
    bool before_save() override;
};

/// Who supplies an item, and which of them is preferred. Each change is stored at once.
class frm_lista_prov_items : public frm_base {
public:
    frm_lista_prov_items(const QString& id_item, const QString& tipo);

private:
    bool prepare() override { return !id_item_.isEmpty() && !tipo_.isEmpty() && reload(); }
    bool reload(const QString& id_proveedor = {});
    void add();
    void remove();

    QString id_item_, tipo_;
    cnttabla proveedor_{suppliers()};
    grd grid_;
};

} // namespace morvel
