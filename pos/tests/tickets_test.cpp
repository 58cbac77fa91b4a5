/*
 * Prints the same sale twice, first without prices and then with them, and reads the text that
 * reached the test printer after each print.
 */
#include "pos/screens/reports.h"
#include "pos/tests/demo_sales.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using namespace demo;
using tickets = screen_test;

TEST_F(tickets, a_sale_ticket_shows_dishes_and_diet_and_can_hide_the_prices)
{
    test_printers printers;
    log_in("US003", "LC002");
    const QString id = sell("1004", {lunch, soda}, open_another("LC002"));

    ASSERT_TRUE(tik_venta(id, true));
    const QString hidden = printers.document().text();
    EXPECT_TRUE(hidden.contains("1 ALMUERZO (DIETA)\nPAPA A LA HUANCAÍNA\nARROZ CON POLLO")) << hidden;
    EXPECT_FALSE(hidden.contains("12.00") || hidden.contains("15.50")) << hidden;

    // Without the second argument the prices appear: lunch 12.00 plus soda 3.50 makes 15.50, of
    // which the subsidy covers the 12.00.
    ASSERT_TRUE(tik_venta(id));
    const QString priced = printers.document().text();
    for (const char* line :
         {"PEDRO CASTILLO RÍOS", "1 GASEOSA 500 ML 3.50 3.50", "TOTAL S/. 15.50", "SUBSIDIO: 12.00"})
        EXPECT_TRUE(priced.contains(line)) << priced;
}

} // namespace
} // namespace morvel
