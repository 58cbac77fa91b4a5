/*
 * Drives the administration screens as a user would, by typing, pressing and reading messages, and
 * then checks the rows on screen and the stored data. The fixture holds the steps of one long
 * story, in which an employee is registered, given a contract, a profile and a user, and then logs
 * in. The other tests each take a narrower rule, such as refused text, failed writes or empty
 * lists, and mostly compare table contents before and after.
 */
#include "core/ui/dialogs.h"
#include "core/ui/lookups.h"
#include "security/data/passwords.h"
#include "security/data/seguridad.h"
#include "security/data/user_accounts.h"
#include "testing/books.h"
#include "testing/screen_test.h"

#include <QRegularExpression>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The steps share one running application, so each begins on the window that the step before it
// left open.
class administration : public screen_test {
protected:
    // Leaves the panel on the users page of the given profile, ready for its buttons.
    void open_users_of(const QString& profile)
    {
        user.run("frm_panel_seguridad");
        user.select_row(profile, "Perfiles");
        user.open_page("Usuarios");
    }

    void type_password(const QString& clave, const QString& repetition)
    {
        user.type("Clave", clave);
        user.type("Repite Clave", repetition);
    }

    // Starts with a refused save, to show that the identity document is asked for first, and ends
    // on the new person's row, from which give_contract() goes on.
    void register_person()
    {
        user.run("frm_personal");
        user.press("Agregar Personal");
        EXPECT_EQ(press_and_read(), "Debe de seleccionar Documento y numero de identidad");
        user.pick("Tipo de Documento", "NACIONAL");
        user.enter("Número de Documento", "45678901");
        user.pick("Nacionalidad", "PERÚ");
        // Each newline moves on to the next box, so one string fills four. The apostrophe and the
        // ñ have to survive storage, and the row below shows the names in capitals.
        user.type("Apellido Paterno", "o'hara\npeña\nana\n01021990\n");
        user.choose("Sexo", "FEMENINO");
        EXPECT_EQ(press_and_read(), "Datos del Personal grabados / actualizados");
        EXPECT_TRUE(user.current_row().endsWith("|DNI|45678901|O'HARA PEÑA, ANA|0"));
    }

    // Needs the new person to be the current row. The last column of that row goes from 0 to 1
    // once the contract exists.
    void give_contract()
    {
        user.press("Contratos");
        user.press("Agregar nuevo contrato");
        user.enter("Desde", date_text(today()));
        EXPECT_EQ(press_and_read("Registrar"), "Ingrese fecha de final del contrato");
        // Without an end date the contract was just refused; an open-ended term lifts that demand.
        user.tick("Plazo Indeterminado");
        user.pick("Local Asignado", "ATE");
        user.pick("Area Asignada", "OPERACIONES");
        // Read after the area is picked. Further positions may be on the list, but these two must
        // be.
        EXPECT_THAT(user.entries("Cargo Asignado"),
                    testing::IsSupersetOf({"AUDITOR DE CALIDAD", "JEFE DE COCINA"}));
        user.choose("Cargo Asignado", "JEFE DE COCINA");
        for (const char* code :
             {"Regimen Laboral", "Tipo de Contrato", "Tipo Trabajador", "Cat. Ocupacional", "Regimen Salud"})
            user.pick(code, "E");
        EXPECT_EQ(press_and_read("Registrar"), "El contrato se ha generado satisfactoriamente");
        EXPECT_EQ(user.shown("Vigencia"), "VIGENCIA INDETERMINADA");
        user.close();
        EXPECT_TRUE(user.current_row().endsWith("ANA|1"));
    }

    void give_document()
    {
        user.press("Documentos Anexos");
        user.press("Agregar Documento");
        user.pick("Seleccione Documento", "VITAE");
        user.keys("cv-1\n01012026\n");
        // With expiry unticked, the third column of the row stays empty.
        user.tick("El Documento caduca", false);
        EXPECT_EQ(press_and_read("Registrar"), "Documento registrado");
        EXPECT_THAT(user.rows("#2"), ElementsAre("CV-1|01/01/2026||VIGENTE|0"));
        user.close();
    }

    // Creates a profile with a single permission, which the story later tells from the ones not
    // granted.
    void create_profile()
    {
        user.run("frm_panel_seguridad");
        user.press("Agregar Perfil");
        user.keys("cocina\ncocina\n");
        EXPECT_EQ(press_and_read("Grabar Registro de Perfil"), "Ingrese anotación");
        // Typed without naming a box: the refusal must have left the cursor in the note that was
        // missing.
        user.keys("solo cargos");
        user.press("Grabar Registro de Perfil");
        EXPECT_EQ(user.current_row("Perfiles"), "COCINA|1");
        // Opening a row switches its permission, seen as the leading 0 turning into 1.
        user.open_row("0|  Cargos", "Permisos");
        EXPECT_EQ(user.current_row("Permisos"), "1|  Cargos");
    }

    // Expects the new profile to be current, since the user is added to the profile on show.
    void create_user()
    {
        user.open_page("Usuarios");
        user.press("Agregar Usuario");
        user.type("Nombre de Usuario", "cajera");
        // The name is typed in small letters and still counts as the existing CAJERA.
        EXPECT_EQ(press_and_read(), "El nombre de usuario ya sido registrado");
        user.type("Nombre de Usuario", "ana");
        // The two differ only in the case of their first letter, which is enough to be refused.
        type_password("Inicial1", "inicial1");
        EXPECT_EQ(press_and_read(), "La confirmación de la nueva clave es incorrecto");
        // Goes into the box that has the cursor, so it passes only if the refusal put it in the
        // repetition and the old text gives way.
        user.keys("Inicial1");
        EXPECT_EQ(press_and_read(), "Nuevo usuario grabado");

        user.press("Vincular con Registro de Personal");
        // This person already belongs to CAJERA, so the picker must leave her out.
        EXPECT_THAT(user.rows(), Not(Contains("QUISPE MAMANI, ROSA")));
        user.open_row("O'HARA");
        user.open_row("LURÍN", "Acceso a Locales");
        EXPECT_EQ(user.answer("Si"), "¿Esta seguro de otorgar el acceso al local: COMEDOR PLANTA LURÍN?");
        // Granted sites come first, so the switched row moves to the top and must still be the
        // current one there.
        EXPECT_EQ(user.rows("Acceso a Locales").first(), user.current_row("Acceso a Locales"));
        user.choose("Grupo:", "LOGÍSTICA");
        // Attributes switch without a question, unlike sites.
        user.open_row("APROBAR ÓRDENES", "Atributos del Usuario");
        user.picture("users_page");
    }
};

// The order of the steps matters: the contract needs the person, the link needs both person and
// user, and the login at the end needs the site granted in create_user().
TEST_F(administration, a_new_employee_gets_exactly_the_rights_granted_and_shows_in_the_audit_log)
{
    register_person();
    give_contract();
    give_document();
    user.close();
    create_profile();
    create_user();
    user.close();
    user.run("frm_set_acciones_cargos");
    user.select_row("PROCESAR REQUERIMIENTOS", "Acciones");
    // The action is granted to a position, not to a person; ANA gains it through the position in
    // her contract.
    user.open_row("JEFE DE COCINA", "Cargos");
    user.close();

    log_in_by_screen("ANA", "LURÍN", "Inicial1");
    EXPECT_EQ(user.message(), "EL usuario debe de cambiar su clave de acceso, este proceso es obligatorio");
    // The current password, the new one and its repetition, one for each box.
    user.keys("Inicial1\nPropia2\nPropia2\n");
    EXPECT_EQ(press_and_read("Actualizar Clave"), "El usuario ha cambiado su clave correctamente");
    ASSERT_TRUE(session_started);

    EXPECT_EQ(oLoc.Id_Local, "LC002");
    // One attribute was switched on, so a count of exactly one also shows that none came with the
    // profile.
    EXPECT_EQ(seguridad::lista_atributos_x_usuario(oUser.Id_User).where("Permitido", 1).size(), 1);
    EXPECT_TRUE(sistema::ver_atributo_user("008"));
    EXPECT_TRUE(sistema::verificar_accion_cargo("LOG03"));
    EXPECT_FALSE(sistema::verificar_accion_cargo("CJA01"));
    // Only Cargos was granted to the profile, so this entry must not be within reach of the menu.
    EXPECT_ANY_THROW(user.menu("Áreas"));
    user.menu("Cargos");
    user.open_row("CAJERO");
    EXPECT_EQ(press_and_read(), "Datos del cargo grabados / actualizados");
    user.close();

    user.run("frm_bitacora_x_usuario");
    user.open_row("ANA");
    EXPECT_EQ(user.title(), "BITACORA DE SESIONES DEL USUARIO: ANA");
    EXPECT_EQ(user.rows("Sesiones").size(), 1);
    // The pattern cuts each row up to its first bar, leaving screen, action and id to compare.
    // What the administrator did earlier must not appear under ANA.
    EXPECT_THAT(user.rows("#2").replaceInStrings(QRegularExpression("^[^|]*"), ""),
                ElementsAre("|Usuarios|E|" + oUser.Id_User, "|Cargos|E|004"));
}

TEST_F(administration, an_edit_keeps_the_name_and_a_password_changed_meanwhile)
{
    open_users_of("CAJERO");
    user.press("Editar Usuario");
    EXPECT_FALSE(user.enabled("Nombre de Usuario") || user.has("Clave"));
    // Changes the password behind the open form, whose copy of the user is now out of date. If
    // saving wrote that whole copy, the old password would come back.
    ASSERT_TRUE(user_accounts::reset_password("US001", "Otra"));
    // Opening the search and closing it without a choice leaves the profile empty, so the save
    // that follows is refused.
    user.search("Perfil de Seguridad");
    user.close();
    EXPECT_EQ(press_and_read(), "Seleccione perfil de seguridad");
    user.pick("Perfil de Seguridad", "ADMINISTRADOR");
    EXPECT_EQ(press_and_read(), "Datos del usuario actualizados");

    const auto stored = seguridad::registro_a_objeto<seg_usuarios>("US001");
    EXPECT_EQ(stored.Id_Perfil, "001");
    // The new profile and the password set meanwhile must both be there after the save.
    EXPECT_TRUE(password_matches(stored, "Otra"));
}

// Tries the same rule on three screens: a user, a person and an area.
TEST_F(administration, a_name_that_the_database_cannot_store_is_refused_kept_on_screen_and_writes_nothing)
{
    const QString refused = "El texto contiene un carácter que no se puede grabar: ";
    open_users_of("CAJERO");
    user.press("Agregar Usuario");
    user.type("Nombre de Usuario", "Иван李");
    type_password("Inicial1", "Inicial1");
    // Taken once, with the first form filled in but not saved. All three refusals are compared
    // with it, so a write by any of them would show.
    const QString before = contents_of_every_table();
    // The message names the first character that cannot be stored, although 李 would be refused as
    // well.
    EXPECT_EQ(press_and_read(), refused + "И");
    EXPECT_EQ(user.shown("Nombre de Usuario"), "ИВАН李");
    EXPECT_EQ(contents_of_every_table(), before);
    user.key(Qt::Key_Escape);
    // The question about unsaved changes shows that the form still regards the typed text as
    // pending.
    EXPECT_TRUE(user.answer("Si").startsWith("Existen cambios"));
    user.close();

    user.run("frm_personal");
    user.select_row("NÚÑEZ");
    user.press("Editar Personal");
    user.type("Nombres", "Ñusta 😀");
    // Ñ passes and the emoji does not. In a QString the emoji takes two code units, and the
    // message must quote both together.
    EXPECT_EQ(press_and_read(), refused + "😀");
    EXPECT_EQ(user.shown("Nombres"), "ÑUSTA 😀");
    EXPECT_EQ(contents_of_every_table(), before);
    user.key(Qt::Key_Escape);
    EXPECT_TRUE(user.answer("Si").startsWith("Existen cambios"));
    user.close();

    // A new record is refused before its id is drawn, so no counter moves either.
    user.run("frm_areasempresa_listado");
    user.press("Agregar");
    user.keys("cocina 李\ncocina\n");
    user.press("Grabar");
    // It is a refusal of what was typed, told as the screen's own are.
    EXPECT_EQ(user.title(), message_title);
    EXPECT_EQ(user.message(), refused + "李");
    EXPECT_EQ(user.shown("Desc. Larga"), "COCINA 李");
    EXPECT_EQ(contents_of_every_table(), before);
}

TEST_F(administration, a_new_profile_or_code_that_cannot_be_stored_moves_no_counter_and_stays_typed)
{
    // Each case gives the site to log in at, the steps that fill the form, the button that saves
    // and the counters that must stay put.
    const struct {
        const char* name;
        QString id_local;
        std::function<void(screen_driver&)> fill;
        QString button;
        QStringList counters;
    } saves[] = {
        {"a profile",
         "LC000",
         [](screen_driver& user) {
             user.run("frm_panel_seguridad");
             user.press("Agregar Perfil");
             user.type("Desc. Larga", "cocina 李");
             user.type("Desc. Corta", "cocina");
             user.type("Anotación", "cocina");
         },
         "Grabar Registro de Perfil",
         {"SEG01"}},
        {"a catalogue's code",
         "LC001",
         [](screen_driver& user) {
             user.run("frm_tcomun_listado PRD04");
             user.press("Agregar");
             user.keys("cocina 李\ncocina");
         },
         "Grabar",
         {"PRD04", "GEN00"}},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        // Each case logs in afresh and closes its windows at the end, so neither depends on what
        // the other left open.
        log_in("US000", save.id_local);
        save.fill(user);
        expect_refused_before_any_id(save.button, save.counters, "Desc. Larga", "COCINA 李");
        user.picture(QString("%1 refused").arg(save.name));
        close_every_window();
    }
}

TEST_F(administration, a_password_is_reset_and_a_person_unlinked_only_after_a_question)
{
    // Puts the date at today for everyone, so that the 45 days checked below can only come from
    // the reset.
    sql("UPDATE seg_usuarios SET FecClaveCaduca = CURDATE()");
    open_users_of("CAJERO");
    user.select_row("CAJERA", "Usuarios");
    user.press("Resetear password usuario");
    EXPECT_EQ(user.answer("Si"), "¿Esta seguro de que quiere resetear el usuario: CAJERA?");
    EXPECT_EQ(press_and_read(), "Ingrese nueva clave");
    // The blanks around the first entry are dropped: it matches the plain repetition, and
    // "Temporal" is what ends up stored.
    type_password(" Temporal ", "Temporal");
    EXPECT_TRUE(press_and_read().startsWith("La clave fue reseteada"));
    const auto stored = seguridad::registro_a_objeto<seg_usuarios>("US001");
    EXPECT_TRUE(password_matches(stored, "Temporal") && stored.Cambia_Clave == 1);
    EXPECT_EQ(stored.FecClaveCaduca, today().addDays(45));

    for (const auto& [answer, row] :
         {std::pair{"No", "CAJERA|QUISPE MAMANI, ROSA|US001"}, {"Si", "CAJERA||US001"}}) {
        user.press("Vincular con Registro de Personal");
        EXPECT_EQ(user.answer(answer), "¿Esta seguro de desvincular a: QUISPE MAMANI, ROSA de CAJERA?");
        EXPECT_EQ(user.current_row("Usuarios"), row);
    }

    user.press("Vincular con Registro de Personal");
    // Links the person to another user while the picker is open. The picker still offers her, so
    // the refusal has to come when the link is stored.
    ASSERT_TRUE(user_accounts::link_person("US003", "00002"));
    user.open_row("QUISPE");
    EXPECT_EQ(user.message(), "El personal ya está vinculado a un usuario");
}

TEST_F(administration, the_profile_editor_survives_a_failed_save_and_an_empty_list)
{
    user.run("frm_panel_seguridad");
    user.open_row("Acerca de", "Permisos");
    EXPECT_EQ(user.message(), "La opción seleccionada es de libre acceso, no es posible quitarle el acceso");
    user.press("Editar Perfil");
    user.type("Desc. Corta", "otra");
    {
        // The simulated failure lasts only for this block; the statements after it write normally
        // again.
        const failing_writes broken("seg_perfiles", "UPDATE");
        EXPECT_EQ(press_and_read("Grabar Registro de Perfil"), "fallo simulado");
    }
    EXPECT_EQ(user.shown("Desc. Corta"), "OTRA");
    // A failed save must leave the form in editing, with the typed text kept and both lists still
    // locked.
    EXPECT_FALSE(user.enabled("Perfiles") || user.enabled("Permisos"));

    // Empties the table behind the screen, so that the buttons below act with no current profile.
    sql("DELETE FROM seg_perfiles");
    user.press("Cancelar Ingres de Registro");
    user.press("Editar Nuevo Perfil");
    EXPECT_TRUE(user.enabled("Perfiles") && !user.enabled("Desc. Corta") && user.rows("Permisos").isEmpty());
    user.open_page("Usuarios");
    // Without a profile or a user each button must do nothing. For the first, the form gets an
    // empty id, counts as new with no profile, and its prepare() returns false.
    for (const char* button : {"Agregar Usuario", "Editar Usuario", "Resetear password usuario",
                               "Vincular con Registro de Personal"})
        user.press(button);
    user.open_row("CAJA", "Atributos del Usuario");
    // The panel's own title shows that no dialog or message opened over it.
    EXPECT_EQ(user.title(), "Panel de Seguridad del Sistema");
}

TEST_F(administration, headings_switch_nothing_and_entries_switch_their_own_right)
{
    const QString grants = "SELECT * FROM prg_acciones_cargo_det";
    const QString before = sql_text(grants);
    user.run("frm_set_acciones_cargos");
    user.open_row("OPERACIONES", "Cargos");
    // Opening an area's heading must not grant the action to the positions below it.
    EXPECT_EQ(sql_text(grants), before);
    user.close();

    // Makes one entry a permanent part of the bar, so that trying to switch it brings the message
    // instead.
    sql("UPDATE prg_menu SET BSuperior = 1 WHERE Id_Menu = 'M0302'");
    user.run("frm_set_bsuperior");
    user.open_row("Personal");
    user.open_row("  Áreas");
    EXPECT_EQ(user.message(),
              "La opcion seleccionada esta configurada para siempre estar presente en la barrra superior");
    user.open_row("  Cargos");
    EXPECT_EQ(user.current_row(), "  Cargos");
    // Of the heading, the permanent entry and the ordinary one, only the last may have left a row.
    EXPECT_EQ(sql_text("SELECT Id_Menu FROM prg_bsup_x_user WHERE Id_Menu LIKE 'M03%'"), "M0303");
    user.close();

    user.run("frm_local_user_asigna US001");
    // This form lists sites by id, so the row begins with the id and not with the name.
    user.open_row("LC001 - ");
    EXPECT_EQ(user.answer("Si"), "¿Esta seguro de denegar el acceso al local: COMEDOR PLANTA ATE?");
    // The user had this one site, so denying it leaves none.
    EXPECT_TRUE(seguridad::locales_x_usuario("US001").empty());
}

TEST_F(administration, the_parameters_screen_shows_every_value_and_stores_none)
{
    // Only two of the values are given, so the remaining columns of the row start out blank.
    set_parameter("NUT02", "10.9|20");
    const QString parameters = "SELECT * FROM prg_parametros", before = sql_text(parameters);
    user.run("frm_seteo_parametros");
    EXPECT_EQ(user.title(), "Parámetros");
    for (const QWidget* each : user.window().findChildren<QWidget*>()) {
        // The cast gives null for widgets that are not lookups, and those pass; a lookup left
        // empty fails and is named by its accessible name.
        const auto* picker = dynamic_cast<const lookup*>(each);
        EXPECT_FALSE(picker && picker->empty()) << each->accessibleName();
    }

    for (const QString page : {"Contabilidad", "Logística", "Caja", "Rec. Humanos", "Operaciones"}) {
        user.open_page(page);
        user.picture("parameters_" + page);
    }
    user.open_page("Nutrición");
    user.open_row("Proteínas|10.9|20||");
    user.type("Alto", "75");
    user.press("Actualziar");
    // The update turns the row into whole numbers: 10.9 becomes 10, the blank becomes 0 and the
    // typed 75 fills the last column.
    EXPECT_EQ(user.current_row(), "Proteínas|10|20|0|75");
    // The change stays on screen; the stored parameters must equal the copy taken before the
    // screen opened.
    EXPECT_EQ(sql_text(parameters), before);
}

} // namespace
} // namespace morvel
