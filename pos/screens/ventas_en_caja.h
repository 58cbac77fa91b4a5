#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The sales of a register, to print again, export, annul or invoice.
class frm_ventas_en_caja : public frm_base {
public:
    explicit frm_ventas_en_caja(const QString& id_caja);

private:
    bool prepare() override { return !id_caja_.isEmpty() && listar(); }
    bool listar(const QString& id_venta = {});
    void cargar_venta(const record& venta);
    btn& action(const QString& picture, const QString& tip,
                void (frm_ventas_en_caja::*on_sale)(const record&));
    void imprimir(const record& venta);
    void anular(const record& venta);
    void emitir(const record& venta);

    QString id_caja_;
    grd ventas_, lineas_, platos_, cobros_;
};

/// Answers the sale's id once it is annulled.
class frm_anular_venta : public modal_form<> {
public:
    explicit frm_anular_venta(const QString& id_venta);

private:
    bool prepare() override { return oventa_.Valido; }
    void anular();

    com_venta_cab oventa_;
    edt justifica_;
};

/// How many of each item a register has sold.
class frm_resumen_servicio_dia_local : public frm_base {
public:
    explicit frm_resumen_servicio_dia_local(const QString& id_caja);

private:
    bool prepare() override;

    QString id_caja_;
    grd grid_;
};

} // namespace morvel
