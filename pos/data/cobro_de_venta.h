#pragma once

#include "core/entities/entidades.h"

namespace morvel {

/// How a registered sale's total is split over the collection methods.
class cobro_de_venta {
public:
    struct pago {
        ctb_mpagcob medio;
        decimal monto = 0.00_d;
        QString id_entidad = {};
        QString cod_opera = {};

        /// Its amount is not the cashier's to change.
        bool es_subsidio() const;
    };

    /// Why it cannot be sent yet, and the box of `pagos` in which to mend that.
    struct falta {
        enum { monto, entidad, codigo } campo;
        qsizetype fila;
        QString mensaje;
    };

    /// Nothing, after a message, when the sale has no lines or a read failed.
    static std::optional<cobro_de_venta> abrir(const QString& id_venta);
    /// Collects a whole sale by the subsidy method, as the quick registration does. A refusal is shown.
    [[nodiscard]] static bool por_subsidio(const QString& id_venta, decimal total);

    /// One for each method on offer, with the subsidy already filled in.
    QList<pago> pagos;

    decimal total() const { return total_; }
    decimal subsidio() const { return subsidio_; }
    /// What the rows still lack to reach the total.
    decimal pendiente() const;

    std::optional<falta> revisar() const;
    document_text texto() const;
    /// False after showing what revisar() finds or what the database refused.
    [[nodiscard]] bool registrar() const;

private:
    QString id_venta_;
    decimal total_;
    decimal subsidio_;
};

} // namespace morvel
