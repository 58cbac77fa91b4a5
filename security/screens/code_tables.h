#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

// Many small catalogues share one table, each under its own table id: SUNAT's and the company's own.

namespace morvel {

/// A row of such a catalogue, which takes its `Codigo` from the catalogue's own counter.
template <entity E>
class code_row_form : public record_form<E> {
protected:
    code_row_form(typename record_form<E>::settings given, const QString& catalogue, const QString& id)
        : record_form<E>(std::move(given), id)
    {
        this->oreg.Id_Tabla = catalogue;
    }

private:
    // The record's own draw checks the texts first, so that a refused one moves neither counter.
    bool draw_id() override
    {
        if (!record_form<E>::draw_id())
            return false;
        const auto codigo = sistema::generar_indice(this->oreg.Id_Tabla);
        this->oreg.Codigo = codigo.value_or("");
        return codigo.has_value();
    }
};

class frm_sntparametrica_listado : public catalogue_list {
public:
    explicit frm_sntparametrica_listado(const QString& catalogue);
};

class frm_sntparametrica_datos : public code_row_form<snt_parametricas> {
public:
    frm_sntparametrica_datos(const QString& catalogue, const QString& id);
};

class frm_tcomun_listado : public catalogue_list {
public:
    explicit frm_tcomun_listado(const QString& catalogue);
};

class frm_tcomun_datos : public code_row_form<gen_tcomunes> {
public:
    frm_tcomun_datos(const QString& catalogue, const QString& id);

private:
    static settings settings_for(const QString& title);
};

} // namespace morvel
