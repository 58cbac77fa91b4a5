/*
 * Builds ready-made purchasing documents from fixed ids of the demo company, so a test can go
 * straight to the step it examines. Nothing is sent or saved here: each function hands back an
 * object that the caller may still change.
 */
#pragma once

#include "logistics/data/goods_receipt.h"
#include "logistics/data/purchase_order.h"
#include "logistics/data/requirement.h"
#include "logistics/data/requirement_approval.h"
#include "testing/database_test.h"

// The demo company's purchases under way, and short ways to carry them on.
namespace morvel::demo {

inline const QString kiosk = "LC0010000000002", water_line = "LC0010000000004";
inline const QString approved_rice = "LC0020000000002", ordered_chicken = "LC0000000000003";

inline requirement_line asked(const QString& id_item, const QString& id_unit, decimal cantidad)
{
    return requirement_line::of(logistica::registro_a_objeto<log_items>(id_item), {.Id_UndMedida = id_unit},
                                cantidad);
}

inline purchase_order order_of(const QString& id_line)
{
    purchase_order order({});
    order.header.Id_CondPago = "001";
    order.header.FecAtenc = today();
    order.header.Id_Proveedor = "00001";
    order.header.Id_LocAtenc = "LC002";
    // The header is complete before the line goes in, so a caller has nothing left to fill in for
    // a plain order.
    order.add_required(id_line, 10.1234_d);
    return order;
}

inline goods_receipt chicken_receipt(const QString& number, decimal kilos)
{
    goods_receipt receipt;
    receipt.id_almacen = "001";
    receipt.add({.Id_Registro = ordered_chicken, .Cantidad = kilos, .Prec_Unit = 10});
    // Total comes from the receipt's own valuation, so this must follow add(): the invoice then
    // agrees with the goods whatever kilos was given.
    receipt.invoice = {.Id_DocTrib = "001",
                       .Serie = "F001",
                       .NumDoc = number,
                       .FecEmision = today(),
                       .Id_CondPago = "001",
                       .Fec_Vencim = today(),
                       .Id_Emisor = "00002",
                       .Total = receipt.valuation().abs()};
    return receipt;
}

} // namespace morvel::demo
