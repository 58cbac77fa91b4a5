/*
 * Opens and closes cash registers through their screens and checks the messages, the stored rows
 * and the printed closing ticket. Each test logs in as the cashier US001 at LC001, where the demo
 * data already has an open register, and approve_as plays the supervisor who authorises the step.
 * Several tests change the sales behind an open closing screen, to prove that it refuses to close
 * on outdated figures and shows the new ones.
 */
#include "pos/tests/demo_sales.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"
#include "tools/installer/installation.h"

#include <thread>

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;
using register_screens = screen_test;

TEST_F(register_screens, a_cashier_opens_a_register_with_a_supervisors_approval)
{
    log_in("US001", "LC001");
    user.run("frm_apertura_caja");
    EXPECT_EQ(press_and_read("Aperturar"), "Seleccione el responsable de caja");
    user.choose("Resposable de Caja", "QUISPE");
    // The opening amount stays locked until a fund is chosen, which is why the question below
    // speaks of 0.00 and why 50.25 can be typed only after the fund.
    EXPECT_FALSE(user.enabled("Monto Apertura"));
    user.press("Aperturar");
    EXPECT_EQ(user.answer("Si"), "Esta seguro que quiere aperturar caja con 0.00?");
    // Closing the approval window counts as a refusal.
    user.close();
    EXPECT_EQ(user.message(), "No esta autorizado para aperaturar caja");

    user.choose("Fondo de Operaciones", "CAJA CHICA ATE");
    user.type("Monto Apertura", "50.25");
    const auto open = [&] {
        user.press("Aperturar");
        approve_as("SUPERVISOR");
        return user.message();
    };
    EXPECT_EQ(open(), "El responsable ya tiene una caja abierta en este local");
    // The first attempt fails because the demo register of the same cashier is still open at this
    // site. Closing it is all that changes before the second attempt.
    ASSERT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
    EXPECT_TRUE(open().endsWith("aperturada"));
    EXPECT_EQ(sql_text("SELECT Id_User, Id_User_Autoriza, Monto_Apertura FROM cja_caja_cabecera WHERE "
                       "Id_Local = 'LC001' AND Estado = 1"),
              "US001|US002|50.25");
}

TEST_F(register_screens, only_cash_goes_to_custody_and_the_ticket_can_be_printed_again)
{
    test_printers printers;
    log_in("US001", "LC001");
    open_another("LC001");
    user.run("frm_cierre_caja");
    EXPECT_FALSE(user.enabled("Seleccione Caja"));
    EXPECT_EQ(press_and_read("Cerrar Caja"), "No existe registro de cobro");
    user.close();

    // Gives the payroll method the type EF, yet its 12.00 must still stay out of the custody
    // amount: that figure follows the cash method and not Tipo_Medio.
    sql("UPDATE ctb_mpagcob SET Tipo_Medio = 'EF' WHERE Id_Medio = ?", {payroll});
    sell("1001", {lunch, soda});
    ASSERT_TRUE(collect(sale_of("1005", {lunch}).registrar().value(), payroll));
    ASSERT_TRUE(sale_of("", {water}).registrar());
    user.run("frm_cierre_caja");
    // The total is 12.00 + 3.50 for the first sale plus 12.00 by payroll; the uncollected water is
    // left out. Custody grows only by the 3.50 paid in cash for the soda.
    EXPECT_EQ(user.shown("Total Venta") + '|' + user.shown("Entregar a Custodia"), "27.50|103.50");
    // Sold while the closing screen is open, so its figures are 2.50 short. The first attempt is
    // refused and custody goes from 103.50 to 106.00.
    sell("", {coffee});
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    EXPECT_TRUE(user.message().startsWith("El efectivo de la caja ha cambiado"));
    EXPECT_EQ(user.shown("Entregar a Custodia"), "106.00");
    // An amount below the expected 106.00 is accepted, and the ticket prints what was typed.
    user.type("Entregar a Custodia", "103.40");
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    EXPECT_EQ(user.message(), "Caja LC001-0000000001 cerrada");
    const QString ticket = printers.document().text();
    for (const char* line : {"QUISPE MAMANI, ROSA", "ALMUERZO 2 24.00", "EFECTIVO 2 6.00", "VENTAS SIN COBRO",
                             "custodia 103.40"})
        EXPECT_TRUE(ticket.contains(line)) << ticket;

    user.run("frm_resumen_caja");
    EXPECT_FALSE(user.enabled("Imprimir Cierre"));
    user.select_row("LC001-0000000001 | CAJERA| " + date_text(today()));
    // The counts include the water that was never collected. The wildcard stands for the coffee's
    // row.
    EXPECT_THAT(user.rows("#3"), ElementsAre("AGUA MINERAL 625 ML|1|2.00", "ALMUERZO|2|24.00", testing::_,
                                             "GASEOSA 500 ML|1|3.50"));
    user.press("Imprimir Cierre");
    // The reprint must match the ticket of the closing word for word.
    EXPECT_EQ(printers.document().text(), ticket);
}

TEST_F(register_screens, a_register_whose_only_collection_was_annulled_meanwhile_stays_open)
{
    log_in("US001", "LC001");
    const QString id = sale_of("1005", {lunch}).registrar().value();
    ASSERT_TRUE(collect(id, payroll));
    user.run("frm_cierre_caja");
    // Makes sure the collection was on screen before it is annulled; otherwise the empty rows
    // checked at the end would prove nothing.
    ASSERT_FALSE(user.rows().empty());

    // No cash before or after, so only the emptied collections tell.
    ASSERT_TRUE(caja::anular_venta({id, "US002", "ERROR"}));
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    EXPECT_EQ(user.message(), "No existe registro de cobro");
    EXPECT_TRUE(user.rows().empty());
    EXPECT_TRUE(caja::cajas_abiertas_x_local("LC001").find("Id_Caja", open_register));
}

TEST_F(register_screens, a_collection_stored_while_the_closing_waited_for_the_register_is_shown_instead)
{
    test_printers printers;
    log_in("US001", "LC001");
    sell("", {coffee});
    const QString waiting = sale_of("", {coffee}).registrar().value();
    user.run("frm_cierre_caja");
    // A typed amount, so that the check after the refusal shows it being replaced by the new
    // figure.
    user.type("Entregar a Custodia", "102.00");

    // Another station is collecting the second sale: it holds the register until a moment after the closing
    // has been asked for, past the screen's own look at the figures.
    odbc::connection station = open_connection();
    station.run("START TRANSACTION");
    station.run("SELECT Estado FROM cja_caja_cabecera WHERE Id_Caja = ? FOR UPDATE", {open_register});
    station.run("INSERT INTO com_venta_cobros (Id_Registro, Id_Venta, Id_Caja, Id_Medio, Monto, Estado) "
                "VALUES ('LC001COBRO', ?, ?, ?, 2.50, 1)",
                {waiting, open_register, cash});
    // The commit comes from another thread because the closing below blocks this one while it
    // waits for the locked row. Declared after the connection, the thread is joined before the
    // connection is destroyed.
    std::jthread collecting([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        station.run("COMMIT");
    });
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    EXPECT_EQ(user.message(), "El efectivo de la caja ha cambiado. Revise el monto a entregar a custodia");
    // Two coffees of 2.50 make 5.00, and custody includes the second one although the screen was
    // opened before it was collected.
    EXPECT_EQ(user.shown("Total Venta") + '|' + user.shown("Entregar a Custodia"), "5.00|105.00");

    // Nothing is typed again: the refreshed 105.00 is accepted as it stands.
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    EXPECT_EQ(user.message(), "Caja LC001-0000000001 cerrada");
    EXPECT_TRUE(printers.document().text().contains("custodia 105.00"));
    expect_books_balance();
}

} // namespace
} // namespace morvel
