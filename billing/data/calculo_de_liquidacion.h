#pragma once

#include "core/system/sistema.h"

#include <array>

namespace morvel {

/// The meals that a client has still to settle in a period, each split between employer and worker.
class calculo_de_liquidacion {
public:
    /// The employer's base, tax and total, and then the worker's.
    static constexpr std::array importes{"CrgEmpleador_Afecto", "CrgEmpleador_Impuesto", "CrgEmpleador_Total",
                                         "CrgDscTrab_Afecto",   "CrgDscTrab_Impuesto",   "CrgDscTrab_Total"};

    /// Nothing calculated.
    calculo_de_liquidacion() = default;
    calculo_de_liquidacion(const QString& id_cliente, QDate desde, QDate hasta, const QStringList& items);

    /// False when the read failed.
    const result_set& lineas() const { return lineas_; }
    /// `Apenom_Comensal` and the six sums of each diner, by name.
    result_set por_comensal() const;
    decimal total() const { return lineas_.sum("CrgEmpleador_Total") + lineas_.sum("CrgDscTrab_Total"); }

    document_text texto() const;

private:
    QString id_cliente_;
    QDate desde_, hasta_;
    result_set lineas_;
};

} // namespace morvel
