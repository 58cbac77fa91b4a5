/*
 * Drives the log-in window and the main menu through a scripted user, then checks the messages
 * shown and the rows left in the database. The fixture starts the session on the local server, and
 * the result of start_session() lands in session_started, which the tests set against the rows
 * that sessions() reads from seg_sesiones. Several tests change users, contracts or parameters by
 * SQL first, because the log-in reads them as it goes. The later tests cover the menu, an
 * exception inside an action and the screens of the installed menu.
 */
#include "core/ui/pictures.h"
#include "testing/screen_test.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class session : public screen_test {
protected:
    void open_log_in()
    {
        // start_session() is still running when this helper returns, so session_started gets its
        // value when the log-in ends and not before.
        user.start([this] { session_started = window.start_session(); });
        user.choose("Base de Datos", "Servidor Local");
    }

    static QString sessions()
    {
        return sql_text("SELECT Id_User, Estado FROM seg_sesiones WHERE Id_Sesion LIKE 'LC%'");
    }
};

TEST_F(session, opens_at_the_chosen_site_and_closes_only_when_confirmed)
{
    log_in_by_screen("admin", "ATE");
    ASSERT_TRUE(session_started);
    EXPECT_EQ(user.shown("Local"), "LC001\nCOMEDOR PLANTA ATE");
    EXPECT_EQ(sessions(), "US000|1");

    user.close();
    EXPECT_EQ(user.answer("No"), "¿Esta seguro de cerrar el Morvel 5.0?");
    EXPECT_EQ(sessions(), "US000|1");
    user.close();
    user.answer("Si");
    EXPECT_EQ(sessions(), "US000|0");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(session, log_in_refuses_wrong_names_and_passwords)
{
    sql("UPDATE seg_usuarios SET Estado = 0 WHERE User_Nombre = 'SUPERVISORA'");
    // This stored text is later typed as the password itself, to show that the log-in does not
    // simply compare the raw column with what is typed.
    sql("UPDATE seg_usuarios SET User_Clave = 'not enciphered' WHERE User_Nombre = 'SUPERVISOR'");
    open_log_in();
    user.enter("Usuario", "nadie");
    EXPECT_EQ(user.message(), "El usuario ingresado no es valido");
    user.enter("Usuario", "supervisora");
    EXPECT_EQ(user.message(), "El Usuario no esta activo");
    EXPECT_EQ(user.focused(), "Usuario");
    // A letter that the database lacks is told once, as such.
    user.enter("Usuario", "łucia");
    EXPECT_EQ(user.message(), "El texto contiene un carácter que no se puede grabar: Ł");
    EXPECT_EQ(user.title(), "Acceso al Sistema");
    EXPECT_EQ(user.focused(), "Usuario");

    for (const auto& [name, password] :
         {std::pair{"cajera", test_password + "x"}, std::pair{"cajera", test_password.toUpper()},
          std::pair{"supervisor", QString("not enciphered")}}) {
        user.enter("Usuario", name);
        user.enter("Clave", password);
        EXPECT_EQ(user.message(), "La clave ingresada no es correcta");
        EXPECT_FALSE(user.enabled("Acceder al Sistema"));
    }

    // A half-typed box does not keep the window open.
    user.type("Clave", "x");
    user.close();
    EXPECT_EQ(&user.window(), &window);
    EXPECT_FALSE(session_started);
    EXPECT_EQ(sessions(), "");
}

TEST_F(session, a_verified_password_serves_only_its_user_and_its_server)
{
    open_log_in();
    user.enter("Usuario", "cajera");
    user.enter("Clave", test_password);
    EXPECT_EQ(user.focused(), "Acceder al Sistema");

    // The password of cajera has just been verified. Pressing the button under another name, with
    // the password box cleared, must not make use of that result.
    user.enter("Usuario", "admin");
    user.type("Clave", "");
    user.press("Acceder al Sistema");
    EXPECT_EQ(user.message(), "El usuario no es valido");

    user.enter("Clave", test_password);
    EXPECT_EQ(user.entries("Local - Sucursal - Sede").size(), 3);
    user.choose("Base de Datos", "Servidor en Nube");
    EXPECT_EQ(user.shown("Usuario"), "");
    EXPECT_FALSE(user.enabled("Acceder al Sistema"));
}

TEST_F(session, an_old_station_cannot_log_in)
{
    set_parameter("PRG02", "2026.07.19");
    open_log_in();
    EXPECT_TRUE(user.message().startsWith(
        "Esta estación requiere actualización de la Versión: 2026.07.18 a la 2026.07.19"));
    EXPECT_FALSE(user.enabled("Usuario"));

    set_parameter("PRG02", "2026.07");
    // Choosing the server again makes the screen repeat the version check, this time against a
    // parameter that is not above the program's own version.
    user.choose("Base de Datos", "Servidor Local");
    EXPECT_TRUE(user.enabled("Usuario"));
}

TEST_F(session, a_contract_that_ran_out_yesterday_ends_the_start)
{
    sql("UPDATE rhs_contratos SET SinFIn = 0, Fec_Final = CURDATE() - INTERVAL 1 DAY WHERE Id_Personal = "
        "'00002'");
    log_in_by_screen("cajera", "ATE");
    EXPECT_EQ(user.message(), "El usuario registrado no tiene contrato activo");
    EXPECT_FALSE(session_started);
    EXPECT_EQ(sessions(), "");
}

TEST_F(session, does_not_start_without_its_row)
{
    // The failure lasts as long as this object lives. An unnamed temporary would be gone before
    // the log-in began, and the INSERT would succeed.
    const failing_writes broken("seg_sesiones", "INSERT");
    log_in_by_screen("cajera", "ATE");
    EXPECT_EQ(user.message(), "fallo simulado");
    EXPECT_FALSE(session_started);
}

TEST_F(session, an_expired_password_must_be_changed_once_and_nothing_else_is_written)
{
    sql("UPDATE seg_usuarios SET Cambia_Clave = 1, FecClaveCaduca = CURDATE() WHERE Id_User = 'US001'");
    log_in_by_screen("cajera", "ATE");
    EXPECT_TRUE(user.message().startsWith("EL usuario debe de cambiar"));
    user.close();
    user.key(Qt::Key_Escape);
    // The user is switched off behind the open window. Estado is read back as 0 at the end, so the
    // change of password must write its own columns and not put back a whole record read earlier.
    sql("UPDATE seg_usuarios SET Estado = 0 WHERE Id_User = 'US001'");

    const auto change = [this](const QString& current, const QString& wanted, const QString& repeated) {
        user.type("Clave Actual", current);
        user.type("Nueva Clave", wanted);
        user.type("Repite Clave", repeated);
        user.press("Actualizar Clave");
        return user.message();
    };
    EXPECT_EQ(change("otra", "Nueva", "Nueva"), "La Clave actual no es correcta");
    EXPECT_EQ(change(test_password, "Nueva", "Nuev"), "La confirmación de la nueva clave es incorrecto");
    EXPECT_EQ(change(test_password, test_password, test_password),
              "La nueva clave no puede ser igual a la anterior");
    // The spaces around the new password do not make it differ from its repetition, so the two are
    // compared without them.
    EXPECT_EQ(change(test_password, " Nueva ", "Nueva"), "El usuario ha cambiado su clave correctamente");

    EXPECT_TRUE(session_started);
    EXPECT_EQ(sql_text("SELECT Cambia_Clave, DATEDIFF(FecClaveCaduca, CURDATE()), Estado FROM seg_usuarios "
                       "WHERE Id_User = 'US001'"),
              "0|45|0");
    EXPECT_EQ(
        sql_text(
            "SELECT LENGTH(Id_Registro), Id_Tabla, Accion FROM seg_bitacora WHERE Id_RegTabla = 'US001'"),
        "10|SEG02|E");
}

TEST_F(session, the_menu_follows_the_rights_and_survives_its_own_commands)
{
    log_in_by_screen("cajera", "ATE");
    EXPECT_THROW(user.menu("Locales"), std::runtime_error);

    for (const char* entry : {"Acerca de", "Limpiar Archivos Temporales", "Acerca de"}) {
        // An entry that opens no window leaves the main window on top, and closing that one would
        // begin to end the program.
        user.menu(entry);
        if (&user.window() != &window)
            user.close();
    }
    user.run("system rm -rf");
    EXPECT_EQ(user.message(), "La opción \"system rm -rf\" no existe en esta versión del sistema");
}

TEST_F(session, a_fault_ends_the_action_and_the_program_goes_on)
{
    bool went_on = false;
    user.start([&] {
        // The missing parameter throws before the commit is reached, so went_on is not assigned
        // and tx is destroyed uncommitted. The index drawn inside it is not kept, and the call
        // after the fault gets 011.
        transaction tx;
        sistema::generar_indice("GEN02");
        went_on = !oSet.text("NADA").isEmpty() || tx.commit();
    });
    EXPECT_EQ(user.message(), "La acción no se completó por un error inesperado:\nFalta el parámetro NADA");
    EXPECT_FALSE(went_on);
    EXPECT_EQ(sistema::generar_indice("GEN02"), "011");
}

/// Some screens open only at the office and some only at a dining hall, but each opens at one of them.
TEST_F(session, every_entry_of_the_installed_menu_opens)
{
    for (const record& entry : sql("SELECT * FROM prg_menu WHERE Tipo_Menu <> 'M'")) {
        const QString comando = entry.text("Comando");
        SCOPED_TRACE(entry.text("Texto_Mostrar"));
        EXPECT_FALSE(load_icon(entry.text("Icono")).isNull());
        if (!comando.startsWith("frm_"))
            continue;

        QStringList refusals;
        bool opened = false;
        // The pairs are tried in turn until one of them gets a window. The refusals are collected,
        // so that a screen which opens for nobody fails with its reasons.
        for (const auto& [id_user, id_local] :
             {std::pair{"US000", "LC000"}, {"US000", "LC001"}, {"US002", "LC001"}}) {
            log_in(id_user, id_local);
            user.run(comando);
            for (QString said; !(said = user.message()).isEmpty();)
                refusals += said;
            if ((opened = &user.window() != &window))
                break;
        }
        ASSERT_TRUE(opened) << refusals.join('\n');
        // It is not enough that the screen opened in the end: an earlier refusal that speaks of an
        // unexpected error or a database procedure still fails the entry.
        EXPECT_THAT(refusals.filter("inesperado") + refusals.filter("PROCEDURE"), ElementsAre());
        for (const QPushButton* button : user.window().findChildren<QPushButton*>())
            EXPECT_FALSE(button->text().isEmpty() && button->icon().isNull() && button->isVisible());
        user.close();
        ASSERT_EQ(&user.window(), &window);
    }
}

} // namespace
} // namespace morvel
