/*
 * Checks that a dispatch takes stock once and only for valid programming, even when several
 * stations send at the same moment. The tests prepare dispatches through the data classes, race
 * them, then compare stock, messages and books. One test skips those classes and hands the stored
 * procedure its text directly, to show that the database refuses bad input by itself.
 */
#include "logistics/data/dispatch.h"
#include "testing/books.h"
#include "testing/database_test.h"

namespace morvel {
namespace {

using testing::Each;

class dispatching : public database_test {
protected:
    dispatching() { log_in("US003", "LC002"); }

    /// Today's dinner: its soup (0) or its chicken and rice (1).
    static dispatch dinner(int dish)
    {
        // The index counts pending dishes at the time of the call, so once one dinner dish is
        // dispatched the other one moves to 0.
        dispatch made;
        made.load(today());
        made.set_warehouse("001");
        made.toggle(made.pending()[dish]);
        return made;
    }
};

TEST_F(dispatching, two_stations_dispatch_the_same_programming_once)
{
    // Prepared once before the race, so all four stations send the same programming while
    // believing it is still pending.
    const dispatch soup = dinner(0);
    const decimal before = stock_of("LC002", "00013");
    EXPECT_EQ(race(4, [&](int) { return soup.send().has_value(); }), 1);
    EXPECT_THAT(messages(), Each("No se pudo procesar el despacho"));
    // 25 portions at 40 each take 1000 off the stock, once and not four times.
    EXPECT_EQ(stock_of("LC002", "00013"), before - 25 * 40);
    expect_books_balance();
}

TEST_F(dispatching, the_last_stock_goes_to_one_of_two_dispatches)
{
    // Each dish then needs exactly the potatoes that are left.
    const decimal per_portion = stock_of("LC002", "00010") / 25;
    sql("UPDATE prd_recetas_det SET Id_Item = '00010', Cantidad = ? WHERE Id_Registro IN ('0000000004', "
        "'0000000005')",
        {per_portion});
    // Both are prepared before either is sent, so each was made while the stock still sufficed for
    // it.
    const std::array dishes{dinner(0), dinner(1)};
    EXPECT_EQ(race(2, [&](int station) { return dishes[station].send().has_value(); }), 1);
    EXPECT_EQ(message(), "No se pudo procesar el despacho");
    EXPECT_EQ(stock_of("LC002", "00010"), 0);
    expect_books_balance();

    // The dish that lost is now at index 0. Prepared with the stock already at zero, it is refused
    // with a different message from the one in the race.
    EXPECT_FALSE(dinner(0).send());
    EXPECT_TRUE(message().startsWith("En la lista de items existen cantidades requeridas mayores"));
}

TEST_F(dispatching, the_database_takes_only_todays_approved_programming_with_its_own_ingredients)
{
    // The text has one C row for the heading, a P row for each programming and a D row for each
    // ingredient with its quantity.
    const auto answer = [](QDate day, const QString& site, const QStringList& rows, decimal quinua) {
        document_text text;
        text.add({"C", site, "001", day, "US003"});
        for (const QString& id : rows)
            text.add({"P", id});
        return produccion::despachar_produccion(text.add({"D", "00010", 1250}).add({"D", "00013", quinua}))
            .mensaje();
    };
    const QString soup = "LC0020000000005",
                  not_for_today = "Solo se despacha la programación aprobada para hoy";
    EXPECT_EQ(answer(today().addDays(1), "LC002", {soup}, 1000), "Solo se despacha para la fecha de hoy");
    EXPECT_EQ(answer(today(), "LC001", {soup}, 1000), not_for_today);
    // The same row given twice is refused just like a row of another site.
    EXPECT_EQ(answer(today(), "LC002", {soup, soup}, 1000), not_for_today);
    EXPECT_EQ(answer(today(), "LC002", {"LC0020000000007"}, 1000), not_for_today);
    EXPECT_EQ(answer(today(), "LC002", {}, 1000), not_for_today);
    EXPECT_EQ(answer(today(), "LC002", {"LC0020000000002"}, 1000), "La programación ya fue despachada");
    EXPECT_EQ(answer(today(), "LC002", {soup}, 999), "Los items no corresponden a las recetas");
    // The valid request goes last because it uses up the programming; its success also shows that
    // the refusals before it changed nothing.
    EXPECT_EQ(answer(today(), "LC002", {soup}, 1000), "Despacho registrado");
}

TEST_F(dispatching, a_dish_is_enabled_once)
{
    ASSERT_TRUE(dinner(0).send());
    const QString id = produccion::programaciones_x_habilitar(day_id(today()), "LC002", "LC0000000000003")
                           .first()
                           .text("Id_Registro");
    // A wrong state and a negative quantity are tried before the race, so a wrongly accepted one
    // would leave no winner there.
    EXPECT_FALSE(produccion::habilitar_producccion(id, 20, "X"));
    EXPECT_FALSE(produccion::habilitar_producccion(id, -1, "E"));
    EXPECT_EQ(race(4, [&](int) { return bool(produccion::habilitar_producccion(id, 20, "E")); }), 1);
    EXPECT_EQ(
        sql_text("SELECT Porc_Resulta FROM prd_programacion_menu WHERE Id_Programacion = 'LC0020000000005'"),
        "20");
}

} // namespace
} // namespace morvel
