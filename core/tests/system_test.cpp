/*
 * Checks the shared services of sistema and the parameters in oSet against a real test database.
 * Each test alters a few rows with sql, calls the service and looks at the answer or at the
 * message shown to the user. Tests that depend on a user log in first.
 */
#include "core/system/services.h"
#include "testing/database_test.h"

namespace morvel {
namespace {

using system_utilities = database_test;

TEST_F(system_utilities, a_counter_fails_when_it_is_unknown_or_full)
{
    // The table holds the last number given, so the next one is 999, the highest that fits the
    // three digits after US. The call after that must fail instead of giving a longer identifier.
    sql("UPDATE prg_tablas SET Valor_Indice = 998 WHERE Id_Tabla = 'SEG02'");
    EXPECT_EQ(sistema::generar_indice("SEG02"), "US999");
    EXPECT_FALSE(sistema::generar_indice("SEG02"));
    EXPECT_EQ(message(), "Se agotó la numeración de la tabla SEG02");
    for (const QString table : {"ZZZ99", "RHS05"}) {
        EXPECT_FALSE(sistema::generar_indice_local(table));
        EXPECT_EQ(message(), "No se pudo generar un identificador para la tabla " + table);
    }
}

TEST_F(system_utilities, an_attribute_asks_for_approval_unless_it_is_held_and_needs_no_password)
{
    // The hook captures this variable by reference, so the reset further down turns the same hook
    // into a refusal.
    std::optional<QString> approver = "US003";
    services.aprobar_atributo = [&](const QString&) { return approver; };
    log_in("US002", "LC001");
    // US002 holds 009 and 012 but not 014. Only 009 passes with the user's own identifier; 012 is
    // held but still needs a password, so it goes to the approver just as 014 does.
    // ver_atributo_user asks only whether it is held, and needs no approval.
    EXPECT_EQ(sistema::verificar_atributo_user("009"), "US002");
    EXPECT_EQ(sistema::verificar_atributo_user("012"), "US003");
    EXPECT_EQ(sistema::verificar_atributo_user("014"), "US003");
    approver.reset();
    EXPECT_FALSE(sistema::verificar_atributo_user("012"));
    EXPECT_TRUE(sistema::ver_atributo_user("012"));
    EXPECT_FALSE(sistema::ver_atributo_user("014"));
}

TEST_F(system_utilities, an_action_belongs_to_the_position_of_the_active_contract)
{
    log_in("US001", "LC001");
    EXPECT_TRUE(sistema::verificar_accion_cargo("CJA01"));
    EXPECT_FALSE(sistema::verificar_accion_cargo("LOG03"));
    // With no active contract left, the next login has no position, and the action allowed a
    // moment ago is denied.
    sql("UPDATE rhs_contratos SET Estado = 0");
    log_in("US001", "LC001");
    EXPECT_FALSE(sistema::verificar_accion_cargo("CJA01"));
}

TEST_F(system_utilities, parameters_and_the_company_address_are_read_as_stored)
{
    // The key is found although it is written in lower case; an unknown key throws instead of
    // giving an empty value.
    EXPECT_EQ(oSet.number("ctb01"), 18);
    EXPECT_THROW(oSet.text("ZZZ99"), std::out_of_range);
    EXPECT_EQ(sistema::obtener_cadena_ubigeo(), "LIMA|LIMA|LINCE");
    // With one level of the address gone the whole text is empty, not a shorter one with two
    // parts.
    sql("DELETE FROM gen_ubigeo WHERE Tipo = 'PV'");
    EXPECT_EQ(sistema::obtener_cadena_ubigeo(), "");
}

TEST_F(system_utilities, stations_complete_the_calendar_at_once_and_keep_its_holidays)
{
    // Leaves a calendar that ends 200 days ahead, with today marked as a holiday. Three
    // simultaneous calls must all succeed, fill the days up to a year ahead and leave the existing
    // mark alone.
    sql("DELETE FROM prg_calendario WHERE Fecha > CURDATE() + INTERVAL 200 DAY");
    sql("UPDATE prg_calendario SET Feriado = 1 WHERE Fecha = CURDATE()");
    EXPECT_EQ(race(3, [](int) { return sistema::generar_calendario(); }), 3);
    EXPECT_TRUE(sistema::dia(today().addYears(1)).Valido);
    EXPECT_EQ(sistema::dia(today()).Feriado, 1);
}

} // namespace
} // namespace morvel
