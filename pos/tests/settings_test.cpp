/*
 * Drives four settings screens the way a user would: open one by name, fill it in, press a button,
 * then compare the message, the row on show or the stored record. Refusals come first and the
 * accepted entry last, on the same open form, so a value typed before a refusal is still there for
 * the next try. Logging in at a site decides which screens and buttons answer.
 */
#include "testing/screen_test.h"

namespace morvel {
namespace {

using register_settings = screen_test;
using testing::Contains;

TEST_F(register_settings, a_meal_gets_its_button_back_and_no_item_gets_two)
{
    user.run("frm_lista_botonera_local");
    EXPECT_EQ(user.message(), "Esta opción solo es para punto de ventas");
    log_in("US002", "LC001");
    user.run("frm_lista_botonera_local");
    user.press("Agregar");
    EXPECT_EQ(press_and_read(), "Selecccione un item");
    user.pick("Seleccione Item", "GASEOSA");
    // The label outlives the refusal and the change of item, and is saved in capitals with
    // CHOCOLATE CON MANÍ.
    user.type("Etiqueta del Botón", "chocolate & maní");
    EXPECT_EQ(press_and_read(), "Este item ya se encuentra en la botonera");
    user.pick("Seleccione Item", "CHOCOLATE CON");
    EXPECT_EQ(press_and_read(), "Opción Agregada");
    EXPECT_EQ(user.current_row(), "CHOCOLATE CON MANÍ|CHOCOLATE & MANÍ");

    user.select_row("CENA");
    user.press("Quitar");
    EXPECT_EQ(user.answer("Si"), "Esta seguro de quitar esta opción");
    EXPECT_TRUE(user.rows().filter("CENA").isEmpty());
    user.close();
    // Reopening the screen brings the removed meal back, labelled from this name: its 26
    // characters are cut to the first 20, CENA DEL TURNO DE LA.
    sql("UPDATE log_items SET Desc_Corta = 'CENA DEL TURNO DE LA NOCHE' WHERE Id_Item = '00003'");
    user.run("frm_lista_botonera_local");
    EXPECT_THAT(user.rows(), Contains("CENA|CENA DEL TURNO DE LA"));
}

TEST_F(register_settings, a_service_and_an_item_are_linked_once)
{
    // Frees CENA while ALMUERZO stays linked, so each refusal below has one cause: first the
    // service is taken, then the item.
    sql("DELETE FROM log_item_servicio WHERE Id_Item = '00003'");
    user.run("frm_serv_item");
    const auto link = [&](const char* service, const char* item) {
        user.pick("Seleccione Servicio", service);
        user.pick("Seleccione Item", item);
        return press_and_read("Registrar");
    };
    EXPECT_EQ(link("ALMUERZO", "CENA"), "Este servicio ya esta vinculado");
    EXPECT_EQ(link("CENA", "ALMUERZO"), "Este item ya esta vinculado");
    EXPECT_EQ(link("CENA", "CENA"), "");
    // Joining both texts also proves the item box was emptied; a leftover CENA would give
    // CENA|CENACENA.
    EXPECT_EQ(user.current_row() + user.shown("Seleccione Item"), "CENA|CENA");
}

TEST_F(register_settings, only_an_electronic_method_asks_for_a_code)
{
    const auto stored = [] {
        return sql_text("SELECT Tipo_Medio, ReqCodigo, AnchoCod, DestCobro FROM ctb_mpagcob WHERE Desc_Corta "
                        "= 'BILLETERA'");
    };
    user.run("frm_mpagcob_listado");
    user.press("Agregar");
    user.type("Descripción Larga", "billetera");
    user.type("Descripción Corta", "billetera");
    EXPECT_EQ(press_and_read(), "Seleccioen tipo");
    user.choose("Tipo", "ELECTRÓNICO");
    user.type("Ancho Cód. Op.", "8");
    EXPECT_EQ(press_and_read(), "Debe de seleccionar un uso");
    user.tick("Medio de Cobro");
    user.tick("Se considera en la Liquidación");
    user.choose("Cargo", "Empleado");
    EXPECT_EQ(press_and_read(), "Medio de Pago | Cobro grabado / actualizado");
    EXPECT_EQ(stored(), "EL|1|8|T");

    user.press("Editar");
    user.choose("Tipo", "EFECTIVO");
    user.tick("Se considera en la Liquidación", false);
    press_and_read();
    // Switching to cash resets the code flag and the width of 8 to 0, and unticking the settlement
    // box empties DestCobro.
    EXPECT_EQ(stored(), "EF|0|0|");

    log_in("US002", "LC001");
    EXPECT_EQ(press_and_read("Editar"),
              "Esta opción solo es accesible desde modo de oficina de administración");
}

TEST_F(register_settings, a_fund_concept_takes_the_id_of_its_site)
{
    log_in("US002", "LC001");
    user.run("frm_concepfonope_listado");
    user.press("Agregar");
    EXPECT_EQ(press_and_read(), "Seleccione tipo de concepto");
    user.choose("Tipo", "EGRESO");
    user.type("Desc. Larga", "movilidad");
    user.type("Desc. Corta", "taxi");
    EXPECT_EQ(press_and_read().trimmed(), "Datos del concepto grabado o Actualizados");
    // The id is the site plus ten digits, 15 characters. The dots stand for the column separator,
    // since a bare | means alternation in a regex.
    EXPECT_THAT(user.current_row().toStdString(), testing::MatchesRegex("LC001[0-9]{10}.MOVILIDAD.1"));
}

} // namespace
} // namespace morvel
