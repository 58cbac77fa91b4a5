#pragma once

#include "pos/data/caja.h"
#include "pos/data/cobro_de_venta.h"
#include "pos/data/venta_en_curso.h"
#include "testing/books.h"
#include "testing/database_test.h"

// The demo company's rows, and short ways to sell them.
namespace morvel::demo {

inline const QString open_register = "LC0010000000001";
inline const QString fund_ate = "LC0010000000011", fund_lurin = "LC0020000000012";
inline const QString lunch = "00002", water = "00004", soda = "00005", coffee = "00007";
inline const QString starter = "LC0020000000001", main_course = "LC0020000000003";
inline const QString cash = "001", subsidy = "002", card = "003", payroll = "004";

/// One of each item for the diner with that worker code, or for a passer-by.
inline venta_en_curso sale_of(const QString& code, const QStringList& items,
                              const QString& id_caja = open_register)
{
    venta_en_curso venta(id_caja);
    venta.comensal = code.isEmpty() ? comensal_en_caja::no_registrado() : comensal_en_caja::por_codigo(code);
    for (const QString& item : items)
        EXPECT_TRUE(venta.agregar(itmvta(item), 1, [](auto) { return QStringList{starter, main_course}; }));
    return venta;
}

inline cobro_de_venta::pago& row_of(cobro_de_venta& cobro, const QString& id_medio)
{
    for (auto& pago : cobro.pagos)
        if (pago.medio.Id_Medio == id_medio)
            return pago;
    throw std::out_of_range("the method is not offered");
}

/// Pays what the subsidy does not by that method.
inline bool collect(const QString& id_venta, const QString& id_medio = cash)
{
    auto cobro = cobro_de_venta::abrir(id_venta).value();
    row_of(cobro, id_medio).monto = cobro.pendiente();
    return cobro.registrar();
}

/// Registers and collects, and gives the sale's id.
inline QString sell(const QString& code, const QStringList& items, const QString& id_caja = open_register)
{
    const QString id_venta = sale_of(code, items, id_caja).registrar().value();
    EXPECT_TRUE(collect(id_venta));
    return id_venta;
}

/// A register of SUPERVISORA at LC002, or of SUPERVISOR at LC001.
inline QString open_another(const QString& id_local, decimal monto = 0)
{
    const bool ate = id_local == "LC001";
    const QString user = ate ? "US002" : "US003";
    return caja::aperturar_caja({id_local, day_id(today()), user, user, ate ? fund_ate : fund_lurin, monto})
        .id("Id_Caja");
}

inline decimal balance_of(const QString& id_fondo)
{
    return caja::registro_a_objeto<ope_fondos>(id_fondo).Saldo;
}

} // namespace morvel::demo
