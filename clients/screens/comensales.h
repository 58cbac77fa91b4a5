#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/lookups.h"
#include "core/ui/picker_form.h"
#include "core/ui/record_form.h"

namespace morvel {

/// A client's diners, and the way to everything that is kept about each.
class frm_listado_comensales_x_cliente : public catalogue_list {
public:
    explicit frm_listado_comensales_x_cliente(const QString& id_cliente);

private:
    bool prepare() override { return cliente_.Valido && reload(); }
    void crear_plantilla();
    void subir_plantilla();

    com_clientes cliente_;
};

class frm_comensal_datos : public record_form<com_comensales_cllientes> {
public:
    frm_comensal_datos(const QString& id_cliente, const QString& id);

private:
    bool before_save() override;

    cntdocidentidad documento_{"N"};
};

/// Any diner ever registered, of any client and in any state.
class frm_seleccion_comensal_todos : public picker_form {
public:
    frm_seleccion_comensal_todos() : picker_form("Selección de Comensal Registrado") {}

private:
    bool prepare() override;
};

} // namespace morvel
