/*
 * Drives the catalogue and approval screens as a user at the keyboard would, and checks both the
 * text on screen and the rows in the tables. A test opens a listing with user.run, fills in a
 * form, saves it through press_and_read and compares the message. It then reads the stored row
 * with sql_text and the log with audit(). Saves are also made to fail, through failing_writes, a
 * trigger or a switched-off counter, and are then repeated on the same open form. The approval
 * test starts one check and answers its dialog several times before it returns a user.
 */
#include "testing/screen_test.h"
#include "testing/text_matchers.h"

namespace morvel {
namespace {

using testing::Contains;

class catalogues : public screen_test {
protected:
    // Gives the whole log as one text, a line per entry in the order of Id_Registro. Comparing all
    // of it also proves that nothing further was logged, and an empty text means that the log has
    // no rows.
    static QString audit()
    {
        return sql_text("SELECT Id_Tabla, Accion, Id_RegTabla FROM seg_bitacora ORDER BY Id_Registro");
    }
};

TEST_F(catalogues, a_new_site_is_checked_in_order_stored_listed_and_audited)
{
    user.run("frm_locales_listado");
    user.press("Agregar");
    EXPECT_FALSE(user.enabled("Activo"));
    EXPECT_EQ(press_and_read(), "Seleccione tipo de local");
    user.choose("Tipo de Local", "Comedor");
    // The list follows the order of the form's checks. Each refusal must move the focus to the box
    // it names, because user.keys types into whatever has the focus.
    for (const auto& [box, message] : {std::pair{"Desc. Larga", "Ingrese descripción larga"},
                                       {"Desc. Corta", "Ingrese descripción corta"},
                                       {"Dirección", "Ingrese dirección del local"}}) {
        EXPECT_EQ(press_and_read(), message);
        EXPECT_EQ(user.focused(), box);
        // The blanks, lower case and angle brackets are deliberate: the row must be stored as PEÑA
        // <B>, trimmed and in capitals, with the brackets kept as text.
        user.keys(" peña <b> ");
    }
    user.choose("Crit. Busq Item", "Barra");

    {
        // The trigger lives as long as this block. The same press succeeds after it, so the failed
        // save must have left the form open and filled in.
        const failing_writes broken("gen_locales", "INSERT");
        EXPECT_EQ(press_and_read(), "fallo simulado");
        EXPECT_EQ(audit(), "");
    }
    EXPECT_EQ(press_and_read(), "Datos de local grabados");
    EXPECT_EQ(user.current_row(), "LC004|PEÑA <B>|1");
    // The choice Barra is stored as the code B.
    EXPECT_EQ(sql_text("SELECT Desc_Corta, CritBusItem, NumImpTk FROM gen_locales WHERE Id_Local = 'LC004'"),
              "PEÑA <B>|B|1");
    EXPECT_EQ(audit(), "GEN01|N|LC004");
}

// The server's own words would mean nothing to the user, who is told in Spanish what was not done.
TEST_F(catalogues, a_site_that_the_server_cannot_store_is_told_in_spanish_and_stays_as_typed)
{
    user.run("frm_locales_listado");
    user.press("Agregar");
    user.choose("Tipo de Local", "Comedor");
    user.type("Desc. Larga", "comedor norte");
    user.type("Desc. Corta", "norte");
    user.type("Dirección", "av. los olivos 120");
    // The id is drawn before the row is sent, and only its counter moves.
    const QStringList tables =
        sql_rows("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                 "DATABASE() AND TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME <> 'prg_tablas'");
    const QString before = contents_of(tables);

    // The form's own checks have nothing to object to, since the value grows to 46 characters
    // inside the server. That is what brings out the server's refusal.
    sql("CREATE TRIGGER demasiado_largo BEFORE INSERT ON gen_locales FOR EACH ROW "
        "SET NEW.Desc_Corta = REPEAT('X', 46)");
    const QString told = press_and_read();
    // Dropped before the expectations, because the last save of this test repeats the same values
    // and must succeed.
    sql("DROP TRIGGER demasiado_largo");
    EXPECT_TRUE(
        told.startsWith("La operación no se realizó porque la base de datos no pudo guardar uno de los "
                        "valores: es demasiado largo, está fuera de rango o falta. Corríjalo y vuelva "
                        "a intentarlo.\nDetalle: "))
        << told;
    EXPECT_THAT(told, Says("Desc_Corta"));
    EXPECT_EQ(contents_of(tables), before);
    EXPECT_EQ(user.title(), "Registro de nuevo local");
    for (const auto& [box, typed] : {std::pair{"Desc. Larga", "COMEDOR NORTE"},
                                     {"Desc. Corta", "NORTE"},
                                     {"Dirección", "AV. LOS OLIVOS 120"}})
        EXPECT_EQ(user.shown(box), typed) << box;

    EXPECT_EQ(press_and_read(), "Datos de local grabados");
    EXPECT_EQ(sql_text("SELECT Desc_Corta, Direccion FROM gen_locales WHERE Desc_Larga = 'COMEDOR NORTE'"),
              "NORTE|AV. LOS OLIVOS 120");
}

TEST_F(catalogues, editing_a_site_keeps_its_printer_until_it_becomes_an_office)
{
    const QString settings =
        "SELECT ImpTiket, NomImpresora, CritBusComensal FROM gen_locales WHERE Id_Local = 'LC001'";
    user.run("frm_locales_listado");
    user.open_row("LC001");
    // Saving without a change must leave the three settings as they were, 1|Tickets|C.
    EXPECT_EQ(press_and_read(), "Datos de local actualizado");
    EXPECT_EQ(sql_text(settings), "1|Tickets|C");

    user.press("Editar");
    user.choose("Tipo de Local", "Oficina");
    EXPECT_FALSE(user.enabled("Impresión de Tiket"));
    user.close();
    user.answer("Si");
    // The abandoned change to Oficina adds no entry: the log still has just the E of the first
    // save.
    EXPECT_EQ(audit(), "GEN01|E|LC001");

    user.press("Editar");
    user.choose("Tipo de Local", "Oficina");
    press_and_read();
    // Once the new type is saved, 1|Tickets|C becomes 0||, so the printer flag, its name and the
    // search setting are all cleared.
    EXPECT_EQ(sql_text(settings), "0||");

    log_in("US000", "LC002");
    user.press("Editar");
    EXPECT_FALSE(user.enabled("Grabar"));
}

TEST_F(catalogues, an_identity_type_is_entered_by_keyboard_and_needs_an_id)
{
    user.run("frm_docidentidad_listado");
    user.key(Qt::Key_A, Qt::AltModifier);
    // A newline moves on to the next box. The second value is longer than its box takes:
    // ptp-demasiado is stored as its first 8 characters, PTP-DEMA.
    user.keys("permiso temporal\nptp-demasiado\nA\n12\n");
    user.key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(user.message(), "Debe de seleccionar al menos un tipo de persona a identificar");
    // Space acts on whatever the refusal left focused. No later step chooses a type of person, so
    // the focus has to be on one of those choices.
    user.key(Qt::Key_Space);

    // With Genera_Indice at 0 no id can be drawn for GEN02. Setting it back to 1 lets the same
    // form be saved.
    sql("UPDATE prg_tablas SET Genera_Indice = 0 WHERE Id_Tabla = 'GEN02'");
    EXPECT_EQ(press_and_read(), "No se pudo generar un identificador para la tabla GEN02");
    sql("UPDATE prg_tablas SET Genera_Indice = 1 WHERE Id_Tabla = 'GEN02'");
    EXPECT_EQ(press_and_read(), "Registro de documento grabado / actualizado");
    EXPECT_EQ(sql_text("SELECT * FROM gen_docidentidad WHERE Cod_Sunat = 'A'"),
              "011|PERMISO TEMPORAL|PTP-DEMA|A|12|0|1|1");
}

TEST_F(catalogues, code_rows_take_two_counters)
{
    log_in("US000", "LC001");
    user.run("frm_tcomun_listado PRD04");
    user.press("Agregar");
    user.keys("lonche\nlonche");
    EXPECT_EQ(press_and_read(), "Servicios de Alimentación - Dato grabado / actualizado");
    EXPECT_EQ(user.current_row(), "021|LONCHE|1");

    user.run("frm_sntparametrica_listado SNT15");
    user.press("Agregar");
    user.keys("049\nmibanco\nmibanco");
    EXPECT_EQ(press_and_read(), "Registro grabado / actualizado");
    EXPECT_THAT(user.rows(), Contains("051|049|MIBANCO|1"));
    // The rows listed as 021 and 051 are logged under other numbers, LC0010000000101 and 20001.
    EXPECT_EQ(audit(), "GEN00|N|LC0010000000101\nSNT15|N|20001");
}

class approval : public screen_test {};

TEST_F(approval, takes_only_a_working_holder_of_the_attribute)
{
    log_in("US001", "LC001");
    std::optional<QString> approver;
    // Started rather than called, because the check stays open over several attempts. The approver
    // is still empty after four refusals and is set by the fifth attempt.
    user.start([&] { approver = sistema::verificar_atributo_user("009"); });

    approve_as("cajera");
    EXPECT_EQ(user.message(), "El usuario validado no tiene habilitado este atributo");
    sql("UPDATE seg_usuarios SET Estado = 0 WHERE Id_User = 'US003'");
    approve_as("supervisora");
    EXPECT_EQ(user.message(), "El Usuario no esta activo");
    sql("UPDATE rhs_contratos SET Estado = 0 WHERE Id_Personal = '00001'");
    approve_as("admin");
    EXPECT_EQ(user.message(), "El usuario registrado no tiene contrato activo");
    user.enter("Usuario", "supervisor");
    // This account is accepted right afterwards, so the password is the one reason for the
    // refusal.
    user.keys("otra\n\n");
    EXPECT_EQ(user.message(), "La clave ingresada no es correcta");
    EXPECT_FALSE(approver);

    approve_as("supervisor");
    EXPECT_EQ(approver, "US002");
}

} // namespace
} // namespace morvel
