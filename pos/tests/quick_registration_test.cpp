/*
 * Drives the quick registration screen as a user at the keyboard would, and checks whom it charges
 * and what it prints. The fixture's open() starts the screen modally for one register with lunch
 * as the item, and the later keys and presses act on that screen. Sales are then read back from
 * the register's own data.
 */
#include "pos/screens/frm_regconsumo_rapido.h"
#include "pos/tests/demo_sales.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using namespace demo;

class quick_registration : public screen_test {
protected:
    void open(const QString& id_caja, int copies = 0)
    {
        user.start([=] { show_modal<frm_regconsumo_rapido>(id_caja, lunch, copies); });
    }

    const QString by_code = "Código de Trabajador / Fotocheck";
    const QString nobody = "No ha seleccionado registro de comensal";
};

TEST_F(quick_registration, a_failed_look_up_or_a_change_of_mode_never_charges_the_previous_diner)
{
    log_in("US001", "LC001");
    open(open_register);
    user.keys("4100\n");
    EXPECT_EQ(user.message(), "Falta caracteres en el documento");
    user.keys("41000001\n");
    EXPECT_EQ(user.shown("Nombres"), "TORRES VEGA\nANA");
    user.picture("quick_registration");
    user.press("Huella Digital");
    EXPECT_EQ(user.message(), "Configure el Lector de Huella Digital");
    // The failed fingerprint attempt has to clear the diner found just before, or Registrar would
    // charge ANA here.
    EXPECT_EQ(press_and_read("Registrar"), nobody);

    user.press(by_code);
    EXPECT_FALSE(user.has("Tipo de Documento"));
    user.keys("1002\n");
    user.enter("Valor de Busqueda", "0");
    EXPECT_EQ(user.message(), "Comensal no registrado");
    EXPECT_EQ(user.message(), "Registro no valido");
    EXPECT_EQ(user.shown("Nombres"), "");

    user.keys("1007\n\n");
    EXPECT_EQ(user.message(), "El comensal no se encuentra activo");
    EXPECT_TRUE(caja::ventas_x_cja(open_register).empty());
}

TEST_F(quick_registration, a_meal_is_sold_with_the_chosen_dishes_or_with_none)
{
    test_printers printers;
    log_in("US003", "LC002");
    const QString id_caja = open_another("LC002");
    open(id_caja, 2);
    user.keys("42000001\n\n");
    user.press("SOPA DE QUINUA");
    user.press("LOMO SALTADO");
    user.press("Registrar");
    // The screen was opened with two copies, so one sale gives two documents; the second names the
    // dish but no price.
    const auto tickets = printers.documents();
    ASSERT_EQ(tickets.size(), 2);
    EXPECT_TRUE(tickets[1].text().contains("LOMO SALTADO") && !tickets[1].text().contains("12.00"))
        << tickets[1].text();

    user.keys("42000002\n\n");
    user.close();
    user.keys("42000002\n\n");
    EXPECT_EQ(user.message(), "El comensal ya consumio el maximo permitido");
    // Two lunches at 12.00 were sold, one with dishes and one whose choice of dishes was closed;
    // the refused third attempt adds nothing, so 2 x 12 = 24.
    EXPECT_EQ(caja::resumen_mpagos_x_caja(id_caja).find("Id_Medio", subsidy).number("Monto"), 24);
}

} // namespace
} // namespace morvel
