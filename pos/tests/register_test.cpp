#include "billing/data/operaciones.h"
#include "pos/tests/demo_sales.h"

namespace morvel {
namespace {

using namespace demo;

class cash_register : public database_test {
protected:
    cash_register() { log_in("US002", "LC001"); }
};

TEST_F(cash_register, opening_and_closing_refuse_what_would_break_the_fund)
{
    const decimal balance = balance_of(fund_ate);
    const auto open = [](const QString& cashier, const QString& fund, decimal amount) {
        return caja::aperturar_caja({"LC001", day_id(today()), "US002", cashier, fund, amount}).mensaje();
    };
    const auto close = [](const QString& fund, decimal amount) {
        return caja::cerrar_caja({open_register, "US002", amount, fund}).mensaje();
    };
    const QString bad_fund = "Seleccione un fondo de operaciones activo de este local";
    EXPECT_EQ(open("US002", "", 0), bad_fund);
    EXPECT_EQ(open("US002", fund_lurin, 1), bad_fund);
    EXPECT_EQ(open("US002", fund_ate, balance + 0.01_d),
              "El fondo de operaciones no cuenta con saldo suficiente");
    EXPECT_EQ(open("US001", fund_ate, 1), "El responsable ya tiene una caja abierta en este local");
    EXPECT_EQ(open("US003", fund_ate, 1),
              "El responsable no está habilitado para aperturar caja en este local");
    EXPECT_EQ(close(fund_lurin, 1), bad_fund);
    EXPECT_EQ(close(fund_ate, -1), "El monto no puede ser negativo");
    EXPECT_EQ(balance_of(fund_ate), balance);

    EXPECT_EQ(race(4, [](int) { return !open_another("LC001", 10).isEmpty(); }), 1);
    EXPECT_EQ(race(4,
                   [](int) {
                       return bool(caja::cerrar_caja({open_register, "US002", 130, fund_ate}));
                   }),
              1);
    EXPECT_EQ(balance_of(fund_ate), balance - 10 + 130);
    expect_books_balance();
}

TEST_F(cash_register, a_sale_racing_the_closing_is_counted_in_it_or_refused)
{
    decimal closed_with;
    const int sold = race(6, [&](int station) {
        if (station > 0)
            return sale_of("", {water}).registrar().has_value();
        itmvta delay(water);
        EXPECT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
        closed_with = caja::venta_items_x_caja(open_register).sum("Cantidad");
        return false;
    });
    EXPECT_EQ(closed_with, sold);
    EXPECT_EQ(messages(),
              QStringList(5 - sold, "No se pudo grabar la venta\rLa caja no está abierta en este local"));
}

TEST_F(cash_register, a_sale_cannot_be_collected_after_the_closing_and_shows_on_its_ticket)
{
    const QString id = sale_of("", {water}).registrar().value();
    ASSERT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
    EXPECT_FALSE(collect(id));
    EXPECT_EQ(message(), "No se pudo registrar el cobro\rLa caja de esta venta ya está cerrada");
    EXPECT_EQ(caja::rptcierre_caja(open_register).find("Seccion", "VENTAS SIN COBRO").number("Monto"), 2);
}

TEST_F(cash_register, two_stations_spending_the_same_balance_store_one_expense)
{
    ope_mov_fondo_operacion expense;
    expense.Id_Fondo = fund_ate;
    expense.Tipo_Movimiento = "E";
    expense.Monto = balance_of(fund_ate);
    EXPECT_EQ(race(2, [&](int) { return operaciones::registrar_movimiento(expense).has_value(); }), 1);
    EXPECT_EQ(message(), "no cuenta con saldo suficiente para esta operación");
    EXPECT_EQ(balance_of(fund_ate), 0);
    expect_books_balance();
}

} // namespace
} // namespace morvel
