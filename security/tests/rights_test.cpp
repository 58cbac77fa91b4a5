/*
 * Checks who may do what: the menu, the top bar, the sites offered at log-in, the end of contracts
 * and the refusal of approvers. Most tests set up rows with sql, call the seguridad functions or
 * the stored procedures and compare the answer. The procesar functions used here are switches that
 * grant a right on one call and take it back on the next, which the test with several stations
 * relies on.
 */
#include "core/ui/dialogs.h"
#include "security/data/seguridad.h"
#include "testing/approvers.h"
#include "testing/screen_test.h"

namespace morvel {
namespace {

using rights = database_test;

TEST_F(rights, the_menu_and_the_top_bar_follow_the_profile_and_ignore_the_super_user_flag)
{
    // Four backslashes in the source are two in the statement and one in the stored text. The top
    // bar gives the name as Una, without the backslash and the bracket after it.
    sql("INSERT INTO prg_menu (Id_Menu, Tipo_Menu, Texto_Mostrar) VALUES "
        "('M0180', 'S', 'Grupo'), ('M018007', 'E', 'U\\\\<na')");
    sql("UPDATE seg_usuarios SET Super_Usuario = 1 WHERE Id_User = 'US001'");
    // Reads as right, parent and option number: 0|M0180|7 is an entry without permission, below
    // M0180, with option 7.
    const auto entry = [](const QString& id) {
        const record row = sql("CALL seg_menu_x_usuario('US001')").find("Id_Menu", id);
        return QStringList{row.text("Permiso"), row.text("MPadre"), row.text("Opcion")}.join('|');
    };
    const auto button = [] {
        return sql("CALL prg_bsuperior_x_usuario('US001')").find("Texto_Mostrar", "Una");
    };
    EXPECT_EQ(entry("M01"), "1||1");
    EXPECT_EQ(entry("M0180"), "1|M01|80");
    EXPECT_EQ(entry("M0191"), "1|M01|91");
    EXPECT_EQ(entry("M018007"), "0|M0180|7");
    EXPECT_FALSE(button());

    ASSERT_TRUE(seguridad::procesar_bsup_x_user("US001", "M018007"));
    // A button can be on the bar without the right to use it. Acceso follows the profile and turns
    // to 1 once the profile has the entry.
    EXPECT_EQ(button().text("Acceso"), "0");
    ASSERT_TRUE(seguridad::procesar_permiso_perfil("002", "M018007"));
    EXPECT_EQ(entry("M018007"), "1|M0180|7");
    EXPECT_EQ(button().text("Acceso"), "1");
}

TEST_F(rights, stations_that_switch_one_right_at_once_all_count)
{
    const std::pair<std::function<bool()>, const char*> switches[] = {
        {[] { return seguridad::procesa_acceso_local("LC002", "US001"); }, "seg_user_local"},
        {[] { return seguridad::procesar_permiso_perfil("002", "M0191"); }, "seg_permiso_perfil"},
        {[] { return seguridad::procesar_bsup_x_user("US001", "M0191"); }, "prg_bsup_x_user"},
        {[] { return seguridad::procesar_acciones_cargo("LOG03", "004"); }, "prg_acciones_cargo_det"},
        {[] { return seguridad::procesar_atrib_user("014", "US001"); }, "seg_atributos_user_det"},
    };
    for (const auto& [toggle, table] : switches) {
        const auto stored = [&] { return sql(QString("SELECT * FROM ") + table).size(); };
        const auto before = stored();
        // The number is odd on purpose: seven switches of a right that is not there leave one row
        // more. If one were lost, six would count and the table would end as it began.
        EXPECT_EQ(race(7, [&](int) { return toggle(); }), 7) << table;
        EXPECT_EQ(stored(), before + 1) << table;
    }
}

TEST_F(rights, only_granted_and_active_sites_are_offered_at_log_in)
{
    ASSERT_TRUE(seguridad::procesa_acceso_local("LC002", "US001"));
    sql("UPDATE gen_locales SET Estado = 0 WHERE Id_Local = 'LC001'");
    const result_set sites = seguridad::locales_x_usuario("US001");
    ASSERT_EQ(sites.size(), 1);
    EXPECT_EQ(sites[0].text("Id_Local"), "LC002");
}

TEST_F(rights, only_fixed_term_contracts_past_their_last_day_are_ended)
{
    // Person 00002 ended yesterday and 00003 ends today, while 00001 is left as it was. The last
    // day still counts as worked, so just the first of these is ended, with reason 001.
    sql("UPDATE rhs_contratos SET SinFIn = 0, Fec_Final = CURDATE() - INTERVAL 1 DAY WHERE Id_Personal = "
        "'00002'");
    sql("UPDATE rhs_contratos SET SinFIn = 0, Fec_Final = CURDATE() WHERE Id_Personal = '00003'");
    sql("CALL rhs_actualizar_fin_contratos()");
    EXPECT_EQ(
        sql_rows(
            "SELECT Estado, Id_MotBaja FROM rhs_contratos WHERE Id_Personal <= '00003' ORDER BY Id_Personal"),
        QStringList({"1|", "0|001", "1|"}));
    EXPECT_EQ(seguridad::datos_usuario_actual("US001").Est_Contrato, 0);
    EXPECT_FALSE(seguridad::personal_accion_en_local("LC001", "CJA01").find("Id_Personal", "00002"));
    EXPECT_TRUE(seguridad::personal_accion_en_local("LC001", "CJA01").find("Id_Personal", "00003"));
}

using approvals = screen_test;

TEST_F(approvals, an_approver_whom_the_database_refuses_is_told_so_in_a_notice_and_not_as_an_error)
{
    for (const auto& [id_user, refusal] : false_approvers("008")) {
        // The check must answer false, and the title tells a notice from an error window.
        user.start([&] { EXPECT_FALSE(sistema::exigir_atributo(id_user, "008")); });
        EXPECT_EQ(user.title(), message_title) << id_user;
        EXPECT_EQ(user.message(), refusal);
    }
}

} // namespace
} // namespace morvel
