#pragma once

#include "core/ui/lookups.h"

namespace morvel {

/// The active rows of one catalogue of a code table; answers a row's `Id_Registro`.
class code_picker : public frm_listaregistros {
public:
    explicit code_picker(const QString& id_tabla)
        : frm_listaregistros({id_tabla, "Id_Registro", "Desc_Larga", "Id_Tabla", id_tabla})
    {
    }
};

using frm_listado_registros_snt = code_picker;
using frm_listado_registros_tcomun = code_picker;

/// A row of a SUNAT catalogue; its value is the row's id, not its SUNAT code.
class cnttabsnt : public lookup {
public:
    explicit cnttabsnt(const QString& id_tabla) : id_tabla_(id_tabla) {}

private:
    std::optional<QString> search() override { return show_modal<frm_listado_registros_snt>(id_tabla_); }
    QString describe(const QString& id) override;

    QString id_tabla_;
};

/// A row of one of the company's own catalogues.
class cnttcomun : public lookup {
public:
    explicit cnttcomun(const QString& id_tabla) : id_tabla_(id_tabla) {}

private:
    std::optional<QString> search() override { return show_modal<frm_listado_registros_tcomun>(id_tabla_); }
    QString describe(const QString& id) override;

    QString id_tabla_;
};

} // namespace morvel
