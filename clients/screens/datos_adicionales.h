#pragma once

#include "clients/screens/diner_form.h"
#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

/// The fields that a client defines for its diners.
class frm_datosadicionales_cliente : public catalogue_list {
public:
    explicit frm_datosadicionales_cliente(const QString& id_cliente);

private:
    bool prepare() override { return cliente_.Valido && reload(); }

    com_clientes cliente_;
};

class frm_datoadicional_dato : public record_form<com_datos_adicional_clientes> {
public:
    frm_datoadicional_dato(const QString& id_cliente, const QString& id);
};

/// A diner's values of those fields.
class frm_datos_adiciona_comensal : public diner_form {
public:
    explicit frm_datos_adiciona_comensal(const QString& id_comensal);

private:
    bool load() override;
    void edit(const record& field);

    grd datos_;
};

/// Asks for a text, a number or a date, by the field's type, and stays open until `store` has taken it.
class frm_regdatoadicional : public modal_form<value> {
public:
    frm_regdatoadicional(const QString& id_campo, const QString& id_dato,
                         std::function<bool(const value&)> store);

private:
    bool prepare() override { return readable_; }

    template <class Box, class T>
    void ask_with(Box& box, const T& stored);

    com_datos_adicional_clientes campo_;
    std::function<bool(const value&)> store_;
    bool readable_;
};

} // namespace morvel
