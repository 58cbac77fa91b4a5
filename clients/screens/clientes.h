#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/lookups.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_clientes_listado : public catalogue_list {
public:
    frm_clientes_listado();
};

class frm_clientes_datos : public record_form<com_clientes> {
public:
    explicit frm_clientes_datos(const QString& id);

private:
    cntdocidentidad documento_;
};

/// The sites that serve a client.
class frm_locales_x_cliente : public frm_base {
public:
    explicit frm_locales_x_cliente(const QString& id_cliente);

private:
    bool prepare() override { return cliente_.Valido && reload(); }
    bool reload();

    com_clientes cliente_;
    lst locales_;
};

} // namespace morvel
