#pragma once

#include "pos/data/cobro_de_venta.h"
#include "pos/screens/sale_controls.h"

namespace morvel {

/// Splits a registered sale's total over the collection methods. Answers whether the database took it.
class frm_cobro_venta : public modal_form<bool> {
public:
    explicit frm_cobro_venta(const QString& id_venta) : modal_form("Registro de Cobro"), id_venta_(id_venta)
    {
    }

private:
    bool prepare() override;
    void collect();

    QString id_venta_;
    std::optional<cobro_de_venta> cobro_;
    QList<cntmpago*> lines_;
    txtmonto total_{"99,999.99"};
    btn registrar_{"&Registrar", "dialog-ok-apply"};
};

} // namespace morvel
