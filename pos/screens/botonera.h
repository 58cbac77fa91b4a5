#pragma once

#include "core/ui/lookups.h"
#include "pos/screens/sale_controls.h"

namespace morvel {

/// The item buttons of the current site's point of sale.
class frm_lista_botonera_local : public frm_base {
public:
    frm_lista_botonera_local();

private:
    bool prepare() override;
    bool listar(const QString& id_registro = {});
    void agregar_servicios();

    grd grid_;
};

/// Adds one button and answers its id.
class frm_setbotonera : public modal_form<> {
public:
    frm_setbotonera();

private:
    void grabar();

    cnttabla item_{{"LOG03", "Id_Item", "Desc_Larga", "Comercial", "1"}};
    txt etiqueta_;
    btnitm muestra_;
};

/// Links each meal service to the item that is sold for it.
class frm_serv_item : public frm_base {
public:
    frm_serv_item();

private:
    bool prepare() override { return listar(); }
    bool listar();
    void registrar();

    grd grid_;
    cnttcomun servicio_{"PRD04"};
    cnttabla item_{{"LOG03", "Id_Item", "Desc_Larga", "SrvAlim", "1"}};
};

} // namespace morvel
