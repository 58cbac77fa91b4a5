#pragma once

#include "core/base/decimal.h"

namespace morvel {

/// An item as the current site sells it.
struct itmvta {
    itmvta() = default;
    /// Not `Valido` when the site cannot sell it now. Says nothing.
    explicit itmvta(const QString& id_o_barras);

    /// The same, but telling the cashier when it does not load.
    static itmvta cargar(const QString& id_o_barras);

    bool es_servicio() const { return Tipo == "S"; }

    bool Valido = false;
    QString Id_Item;
    QString Descripcion;
    QString UndMedida;
    decimal Cantd_stk;
    /// Tax included.
    decimal Precio_Unit;
    QString Tipo;
    /// The meal service that it is linked to, if any.
    QString Id_Servicio;
};

} // namespace morvel
