/*
 * Drives the client screens as a user would, by button, key and row, and compares the messages and
 * lists shown with what the tables hold. The tests on client_test start from client 90001 and its
 * diner ANA. Several wrap a save in a block with failing_writes, expect the simulated failure on
 * screen, then repeat the save after the block, where writes work again. What was typed before the
 * failure must therefore still be there, or be entered anew where the test does so.
 */
#include "clients/data/diners.h"
#include "clients/screens/comensales.h"
#include "clients/tests/client_test.h"
#include "testing/test_reader.h"

namespace morvel {
namespace {

using namespace testing;

TEST_F(client_test, a_client_is_registered_with_a_document_of_its_kind_and_linked_to_a_site)
{
    on_client("Agregar Cliente");
    EXPECT_EQ(press_and_read(), "Seleccione tipo de personeria");
    user.choose("Tipo de Personeria", "Natural");
    user.pick("Tipo de Documento", "NACIONAL");
    user.keys("12345678\n");
    // Changing the kind of person drops the document already entered: the next saves ask for its
    // type and then for its number again, although 12345678 had been typed.
    user.choose("Tipo de Personeria", "Juridica");
    EXPECT_EQ(press_and_read(), "Seleccione documento de identidad");
    user.pick("Tipo de Documento", "CONTRIBUYENTES");
    EXPECT_EQ(press_and_read(), "Ingrese numero de documento de identidad");
    user.keys("20900000001\nomega\n");
    EXPECT_EQ(press_and_read(), "Datos del cliente grabado | actualizado");
    EXPECT_TRUE(user.current_row().endsWith("|RUC|20900000001|OMEGA|1"));

    // The listing's row starts with the five-character client id, which is the only way the test
    // learns it.
    const QString links =
        "SELECT Id_Local FROM com_local_cliente WHERE Id_Cliente = " + user.current_row().left(5);
    user.press("Locales de Atención");
    // Opening a row toggles its link. Return then acts on the row opened last and undoes that one,
    // so a single site is left of the two.
    user.open_row("ATE");
    user.open_row("LURÍN");
    user.key(Qt::Key_Return);
    EXPECT_EQ(sql_text(links), "LC001");
    user.close();

    // At this site the same client can be opened and read, but the save button is disabled.
    log_in("US000", "LC001");
    user.press("Editar Cliente");
    EXPECT_EQ(user.shown("Número de Documento"), "20900000001");
    EXPECT_FALSE(user.enabled("Grabar"));
}

TEST_F(client_test, a_new_diner_is_inactive_until_registered_and_again_once_removed)
{
    on_diner("Agregar");
    user.type("Código Trabajador", "z2");
    user.pick("Tipo de Documento", "NACIONAL");
    user.keys("09000002\nsoto\npaz\nluis\n");
    EXPECT_EQ(press_and_read(), "Ingrese fecha de nacimiento");
    user.keys("01021985");
    EXPECT_EQ(press_and_read(), "Seleccione sexo");
    user.choose("Sexo", "MASCULINO");
    EXPECT_EQ(press_and_read(), "Datos del comensal grabado / actualizado");
    // The final 0 is the state: saving a diner does not register it, and it becomes 1 only after
    // "Registrar Alta" below.
    EXPECT_EQ(user.current_row(), "DNI|09000002|SOTO PAZ, LUIS|0");

    user.press("Altas y Bajas");
    EXPECT_EQ(press_and_read("Registrar Alta"), "Debe de ingresar la: Fecha de Alta");
    user.keys("01032024");
    user.press("Registrar Alta");
    user.close();
    EXPECT_EQ(user.current_row(), "DNI|09000002|SOTO PAZ, LUIS|1");

    user.press("Altas y Bajas");
    user.type("Fecha de Baja", "31032024");
    EXPECT_EQ(press_and_read("Registrar Baja"), "Requiere ingreso de motivo de baja");
    user.keys("cese");
    {
        // The failed update must leave the form as it was, since the press after this block
        // succeeds without the date or the reason being typed again.
        const failing_writes broken("com_hist_alta_baja_comensal", "UPDATE");
        EXPECT_EQ(press_and_read("Registrar Baja"), "fallo simulado");
    }
    user.press("Registrar Baja");
    EXPECT_THAT(user.rows(), ElementsAre("01/03/2024|31/03/2024|0"));
    user.close();

    user.press("Configuración  Servicios");
    EXPECT_EQ(user.message(),
              "El comensal no se encuentra activo, por tal no puede configurarse sus consumos");
    EXPECT_FALSE(user.enabled("Registrar"));
}

TEST_F(database_test, stations_at_once_leave_a_diner_one_registration_and_one_setting_in_force)
{
    sql("INSERT INTO com_comensales_cllientes (Id_Registro) VALUES ('ANA')");
    // Four callers compete to register the same diner. Exactly one succeeds, and the other three
    // are told that the diner is already active.
    EXPECT_EQ(race(4, [](int) { return diners::registrar_alta("ANA", today()); }), 1);
    EXPECT_THAT(messages(), AllOf(SizeIs(3), Each("El comensal ya se encuentra activo")));

    const com_comensal_set_serv lunch{
        .Fec_Ini = today(), .Id_Comensal = "ANA", .Id_Servicio = "LC0000000000002"};
    // Settings behave differently from registrations: all four calls succeed, and each later one
    // closes the one before. That leaves four rows whose Estado adds up to 1.
    EXPECT_EQ(race(4, [&](int) { return diners::registrar_servicio(lunch).has_value(); }), 4);
    EXPECT_EQ(sql_text("SELECT COUNT(*), SUM(Estado) FROM com_comensal_set_serv WHERE Id_Comensal = 'ANA'"),
              "4|1");
}

TEST_F(client_test, editing_a_diner_keeps_a_name_longer_than_its_box)
{
    // The diner is opened and saved with nothing changed, so a box that cut the 60 letters would
    // shorten the stored name. LC000 is a value that the fixture did not give ANA, which shows
    // that the row really was written.
    const QString name(60, u'A');
    sql("UPDATE com_comensales_cllientes SET Nombres = ? WHERE Id_Registro = 'ANA'", {name});
    on_diner("Editar");
    press_and_read();
    EXPECT_EQ(
        sql_text("SELECT Nombres, Id_Local_Reg FROM com_comensales_cllientes WHERE Id_Registro = 'ANA'"),
        name + "|LC000");
}

TEST_F(client_test, a_new_setting_and_the_closing_of_the_old_one_are_stored_together)
{
    const QStringList before = settings_of("ANA");
    on_diner("Configuración  Servicios");
    EXPECT_EQ(press_and_read("Registrar"), "Seleccione servicio");
    user.pick("Servicio", "ALMUERZO");
    user.type("Inicio", "01032024");
    // Just over the upper limit, to show that the range is checked with its decimals.
    user.type("% Subsidio", "100.01");
    EXPECT_EQ(press_and_read("Registrar"), "El subsidio debe estar entre 0 y 100");
    user.type("% Subsidio", "75");
    {
        // Only the insert of the new setting fails, yet the old one must come out unchanged too:
        // closing it belongs to the same transaction.
        const failing_writes broken("com_comensal_set_serv", "INSERT");
        EXPECT_EQ(press_and_read("Registrar"), "fallo simulado");
        EXPECT_EQ(settings_of("ANA"), before);
    }
    user.press("Registrar");
    // The old setting ends on the day before the new one starts: a start of 01/03/2024 closes it
    // on 29/02/2024, 2024 being a leap year, and sets its state to 0.
    EXPECT_THAT(user.rows(),
                UnorderedElementsAre("01/01/2024|29/02/2024|50.00|1|0", "01/03/2024||75.00|1|1"));
    EXPECT_EQ(user.shown("Inicio"), "");
    // Exactly two log entries, one for each row touched, so the attempt that failed left none.
    EXPECT_THAT(sql_rows("SELECT Accion FROM seg_bitacora WHERE Id_Tabla = 'COM07' ORDER BY Id_Registro"),
                ElementsAre("E", "N"));
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.title(), "Comensales Registrados de ZETA S.A.");
}

TEST_F(client_test, the_diet_tick_shows_only_what_is_stored)
{
    user.run("frm_set_habil_dieta");
    user.choose("Seleccione Cliente", "ZETA");
    {
        const failing_writes broken("com_comensal_set_serv", "UPDATE");
        user.open_row("ALMUERZO", "Dieta");
        EXPECT_EQ(user.message(), "fallo simulado");
        // The tick may change only after the write went through. Here the update failed, so the
        // row still shows 1.
        EXPECT_THAT(user.rows("Dieta"), ElementsAre("1|ALMUERZO"));
    }
    user.open_row("ALMUERZO", "Dieta");
    EXPECT_THAT(user.rows("Dieta"), ElementsAre("0|ALMUERZO"));
    EXPECT_THAT(settings_of("ANA"), ElementsAre("2|01/01/2024||50.00|1|0|1"));

    // Closes the setting behind the open screen, as another station could. The next toggle must be
    // refused and the tick must stay at 0.
    sql("UPDATE com_comensal_set_serv SET Estado = 0 WHERE Id_Comensal = 'ANA'");
    user.open_row("ALMUERZO", "Dieta");
    EXPECT_TRUE(user.message().startsWith("La configuración del servicio ya no está vigente"));
    EXPECT_THAT(user.rows("Dieta"), ElementsAre("0|ALMUERZO"));
}

TEST_F(client_test, additional_values_are_stored_as_texts_of_their_type)
{
    on_client("Datos Adicionales Comensal");
    for (const char* type : {"Caracter", "Numerico", "Fecha"}) {
        user.press("Agregar");
        user.type("Nombre del Dato", type);
        user.choose("Tipo de Dato", type);
        EXPECT_EQ(press_and_read(), "Datos del dato grabado");
    }
    user.close();
    user.press("Personal  Comensal");
    user.press("Datos Adicionales");
    // Each case is field, typed text and stored text. With two decimals 12345678.96 would take
    // eleven characters; it is stored with one, and rounding .96 carries into the units, giving
    // 12345679.0. The shorter -1250.5 is filled up to two decimals.
    const std::tuple<QString, QString, QString> cases[] = {
        {"CARACTER", "x", "X"},
        {"NUMERICO", "-1250.5", "-1250.50"},
        {"NUMERICO", "12345678.96", "12345679.0"},
        {"FECHA", "05032024", "05/03/2024"},
    };
    for (const auto& [field, typed, stored] : cases) {
        user.open_row(field);
        user.type("Valor", typed);
        user.press("Registrar");
        EXPECT_EQ(user.current_row(), field + '|' + stored);
    }
    user.open_row("FECHA");
    EXPECT_EQ(user.shown("Valor"), "05/03/2024");
    {
        const failing_writes broken("com_datos_adicional_comensal", "UPDATE");
        user.type("Valor", "06032024");
        EXPECT_EQ(press_and_read("Registrar"), "fallo simulado");
    }
    user.press("Registrar");
    EXPECT_EQ(user.current_row(), "FECHA|06/03/2024");
    // Five values were stored for three fields, so a second value for a field replaces the first
    // instead of adding a row.
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM com_datos_adicional_comensal WHERE Id_Comensal = 'ANA'"), "3");
}

TEST_F(client_test, a_finger_is_enrolled_from_fresh_samples_and_a_failed_store_is_shown)
{
    test_reader reader(user);
    on_diner("Configuración  Biometrica");
    user.press("Escanear");
    reader.touch(1, 3);
    // Pressing again discards the three samples of finger 1. Five are needed, so two touches of
    // finger 2 leave three pending; had the old ones counted, none would be.
    user.press("Escanear");
    reader.touch(2, 2);
    EXPECT_EQ(user.shown("Estado"), "Coloque otra vez el mismo dedo. Lecturas pendientes: 3");
    user.picture("frm_reghuella_reading");
    {
        const failing_writes broken("com_huellas", "INSERT");
        // These three complete the five samples and set off the store, which fails.
        reader.touch(2, 3);
        EXPECT_EQ(user.message(), "fallo simulado");
    }
    user.press("Escanear");
    // A failed store does not keep the samples, so the full number is read again.
    reader.touch(2, test_reader::samples_to_enrol);
    EXPECT_EQ(user.message(), "La huella ha sido registrada / actualizada correctamente");

    user.press("Configuración  Biometrica");
    EXPECT_EQ(user.shown("Registra huella"), "1");
}

TEST_F(client_test, the_picker_finds_a_removed_diner_by_the_middle_of_a_surname_in_any_case)
{
    sql("UPDATE com_hist_alta_baja_comensal SET Estado = 0 WHERE Id_Comensal = 'ANA'");
    sql("UPDATE com_comensales_cllientes SET ApeMat = 'Ríos' WHERE Id_Registro = 'ANA'");
    std::optional<QString> picked;
    // show_modal returns its answer only once the picker closes, so it runs inside start while the
    // test goes on typing.
    user.start([&] { picked = show_modal<frm_seleccion_comensal_todos>(); });
    // The search text begins in the middle of ZAPATA, runs over the space into the second surname,
    // and differs in case from what is stored. The diner was removed above, and this picker must
    // list it all the same.
    user.keys("pata rí");
    user.open_row("ZAPATA Ríos, ANA");
    EXPECT_EQ(picked, "ANA");
}

} // namespace
} // namespace morvel
