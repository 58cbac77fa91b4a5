/*
 * Checks personnel records, their documents and their contracts, first through the screens and
 * then by direct calls from several threads. The screen tests start from the personnel listing or
 * from those of areas and positions, act through the user object and read the tables back. Some of
 * them change the database behind an open window, to see how the screen takes a state it did not
 * load. The last test runs personnel_file through race, where one station may win and the others
 * must be refused or queue up behind it.
 */
#include "security/data/personnel_file.h"
#include "security/screens/staff_lookups.h"
#include "testing/screen_test.h"

namespace morvel {
namespace {

using testing::ElementsAre;

const QString health_card = "LC0000000000031";

class personnel : public screen_test {
protected:
    void open_for(const QString& person, const QString& button)
    {
        user.run("frm_personal");
        user.select_row(person);
        user.press(button);
    }

    // The expiry is read as days from today, so the expected texts hold on whatever day the test
    // runs. CS-099871|-10|0||1 is a document that expired ten days ago, is no renewal, has no
    // predecessor and is active.
    static QStringList documents_of(const QString& id_personal)
    {
        return sql_rows(
            "SELECT CodDocumento, DATEDIFF(Fec_Vencim, CURDATE()), Renovacion, Id_RegAnterior, Estado "
            "FROM rhs_doc_adjuntos WHERE Id_Personal = ? ORDER BY Id_Registro",
            {id_personal});
    }
};

TEST_F(personnel, a_renewal_and_its_file_are_stored_together_or_not_at_all)
{
    // The length is given because the bytes contain a NUL, at which a plain string would end. The
    // quote, backslash, line break and 0xFF are bytes that a careless store or conversion would
    // change.
    const QByteArray scan("%PDF\0\xFF\r\n'\\", 10);
    ASSERT_TRUE(write_file(program_path("carné.pdf"), scan));
    open_for("NÚÑEZ", "Documentos Anexos");
    user.open_row("CS-099871|", "#2");
    EXPECT_EQ(user.message(), "No tiene cargada la versión digital del documento");
    user.press("Agregar Documento");
    EXPECT_FALSE(user.enabled("Registrar") || user.enabled("Código de Documento"));
    user.pick("Seleccione Documento", "SANIDAD");
    user.keys("cs-2\n" + date_text(today()) + '\n');
    EXPECT_EQ(press_and_read("Registrar"), "Ingrese fecha de vencimiento");
    user.enter("Fecha de Venc.", date_text(today().addDays(90)));
    user.type("Anotación", "apto");
    user.search("Archivo");
    user.choose_file(program_path("carné.pdf"));

    // First the document row fails, then the file row. Both times the old document must be found
    // unchanged, so its closing is undone along with the rest.
    for (const char* table : {"rhs_doc_adjuntos", "gen_archivos"}) {
        const failing_writes broken(table, "INSERT");
        EXPECT_EQ(press_and_read("Registrar"), "fallo simulado");
        EXPECT_THAT(documents_of("00003"), ElementsAre("CS-099871|-10|0||1"));
    }
    EXPECT_EQ(press_and_read("Registrar"), "Documento registrado");
    // The renewal is issued today, so its predecessor now ends yesterday: -10 becomes -1 and its
    // state 0. The new row has the 90 days entered above and names the row it replaces.
    EXPECT_THAT(documents_of("00003"), ElementsAre("CS-099871|-1|0||0", "CS-2|90|1|LC0000000000003|1"));
    EXPECT_EQ(sql_text("SELECT Id_Tabla, Accion FROM seg_bitacora WHERE Id_Sesion = 'SES0000000'"),
              "GEN03|R");
    EXPECT_EQ(user.shown("Anotación"), "APTO");

    user.open_row("CS-2", "#2");
    // The stored file must come back byte for byte. When nothing was opened, value(0) is an empty
    // path and the comparison fails.
    EXPECT_EQ(read_file(opened_files().value(0)), scan);
}

TEST_F(personnel, a_contract_ends_once_and_never_in_the_future)
{
    const QString stored =
        "SELECT DATEDIFF(Fec_Final, CURDATE()), Id_MotBaja, Estado FROM rhs_contratos WHERE Id_Personal = ?";
    open_for("QUISPE", "Contratos");
    user.press("Terminar contrato vigente");
    EXPECT_EQ(user.title(), "CONTRATO:0000000002 - ROSA QUISPE MAMANI");
    user.enter("Fecha de Termino", date_text(today().addDays(1)));
    // The date is already wrong here, yet the reason is asked for first: the missing reason is
    // checked before the date.
    EXPECT_EQ(press_and_read("Terminar Contrato"), "Seleccione motivo de Baja");
    user.pick("Motivo de Termino", "RENUNCIA");
    EXPECT_EQ(press_and_read("Terminar Contrato"), "No puede terminar un contrato con fecha a futuro");
    user.enter("Fecha de Termino", date_text(today().addDays(-2)));
    user.press("Terminar Contrato");
    EXPECT_EQ(sql_text(stored, {"00002"}), "-2|002|0");
    EXPECT_TRUE(user.shown("Estado Actual") == "TERMINADO" && user.has("Agregar nuevo contrato"));
    user.close();

    // This contract has a last day that is past but is still marked as active, so the screen
    // offers to end it with the date locked.
    sql("UPDATE rhs_contratos SET SinFIn = 0, Fec_Final = CURDATE() - INTERVAL 5 DAY WHERE Id_Personal = "
        "'00003'");
    user.select_row("NÚÑEZ");
    user.press("Contratos");
    user.press("Terminar contrato vigente");
    EXPECT_FALSE(user.enabled("Fecha de Termino"));
    user.pick("Motivo de Termino", "RENUNCIA");
    // Ends the contract while the form is still open, as another station could. The form must then
    // be refused, and the row keeps the procedure's reason 001 instead of the 002 that RENUNCIA
    // stored above.
    sql("CALL rhs_actualizar_fin_contratos()");
    EXPECT_EQ(press_and_read("Terminar Contrato"), "El contrato ya está terminado");
    EXPECT_EQ(sql_text(stored, {"00003"}), "-5|001|0");
}

TEST_F(personnel, contracts_that_cannot_be_read_do_not_count_as_none)
{
    open_for("QUISPE", "Contratos");
    user.press("Terminar contrato vigente");
    // The contracts are read again when the window closes, and that reading now fails. The table
    // gets its name back before the expectations, so a failed one does not leave it hidden.
    sql("RENAME TABLE rhs_areas TO hidden_areas");
    user.close();
    sql("RENAME TABLE hidden_areas TO rhs_areas");
    EXPECT_TRUE(user.message().contains("rhs_areas"));
    EXPECT_FALSE(user.enabled("Agregar nuevo contrato"));
}

TEST_F(personnel, a_new_position_is_listed_under_its_new_area)
{
    user.run("frm_areasempresa_listado");
    user.press("Agregar");
    user.keys("mantenimiento\nmant\n");
    EXPECT_EQ(press_and_read(), "Datos del area grabados / actualizados");
    // The id is drawn on saving, so it is taken from the first cell of the row that the listing
    // then selects.
    const QString id_area = user.current_row().section(u'|', 0, 0);
    user.run("frm_cargos_listado");
    user.press("Agregar");
    EXPECT_EQ(press_and_read(), "Seleccione Area");
    user.pick("Area", "MANTENIMIENTO");
    user.type("Desc. Larga", "técnico\ntec\n");
    EXPECT_EQ(press_and_read(), "Datos del cargo grabados / actualizados");
    EXPECT_TRUE(rechum::cargos_x_area(id_area).find("Desc_Larga", "TÉCNICO"));
    EXPECT_FALSE(rechum::cargos_x_area(id_area).find("Desc_Larga", "CAJERO"));

    const cmbpersonal_cargo_accion staff("LC002", "OPE02");
    EXPECT_EQ(staff.itemText(staff.findData("00004")), "HUAMÁN ROJAS, CARMEN - RESPONSABLE DE LOCAL");
    // findData gives -1 for a person whom the list does not offer.
    EXPECT_EQ(staff.findData("00003"), -1);
}

TEST_F(personnel, closing_asks_only_when_the_record_differs_from_what_was_loaded)
{
    const QString question = "Existen cambios que no se han grabado, ¿Desea cerrar sin grabar?";
    open_for("NÚÑEZ", "Editar Personal");
    user.type("Apellido Paterno", "NÚÑEZ DEL PRADO");
    user.close();
    EXPECT_EQ(user.answer("No"), question);
    EXPECT_EQ(user.shown("Apellido Paterno"), "NÚÑEZ DEL PRADO");
    // Typed in lower case, the name becomes NÚÑEZ again and equals the loaded one. Escape then
    // closes without a question: values are compared, not whether something was typed.
    user.type("Apellido Paterno", "núñez");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.title(), "Listado de Personal");

    user.press("Agregar Personal");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.title(), "Listado de Personal");
    user.press("Agregar Personal");
    // One choice is enough to make a new record differ, whereas the untouched form above closed at
    // once.
    user.choose("Sexo", "FEMENINO");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.answer("Si"), question);
    EXPECT_EQ(user.title(), "Listado de Personal");
    EXPECT_EQ(sql_text("SELECT ApePat FROM rhs_personal WHERE Id_Personal = '00003'"), "NÚÑEZ");
}

using personnel_data = database_test;

TEST_F(personnel_data, stations_at_once_leave_one_active_contract_and_one_current_document)
{
    // Ends the contract that 00005 already has, since otherwise no station could win.
    ASSERT_TRUE(personnel_file::end_contract("0000000005", today(), "002"));
    // The ids differ from station to station, so a duplicate key cannot be what turns the losers
    // away.
    EXPECT_EQ(race(4,
                   [](int station) {
                       return personnel_file::add_contract({.Id_Contrato = "C" + QString::number(station),
                                                            .Id_Personal = "00005",
                                                            .Estado = 1});
                   }),
              1);
    // Collects the three refusals, one for each losing station. Left uncollected, they would fail
    // the test when the fixture is destroyed.
    EXPECT_EQ(messages(), QStringList(3, QString("El personal ya tiene un contrato vigente")));

    const auto add = [](int number) {
        return personnel_file::add_document({.Id_Registro = "D" + QString::number(number),
                                             .Id_Personal = "00005",
                                             .Id_Documento = health_card,
                                             .Fec_Emision = today()},
                                            {});
    };
    EXPECT_EQ(race(4, [&](int station) { return add(station) == "N"; }), 1);
    // Four different predecessors among four additions mean that no two of them renewed the same
    // document. The sum of 1 means that one is current.
    EXPECT_EQ(sql_text("SELECT SUM(Estado), COUNT(DISTINCT Id_RegAnterior) FROM rhs_doc_adjuntos WHERE "
                       "Id_Personal = '00005'"),
              "1|4");
    sql("UPDATE rhs_doc_adjuntos SET Estado = 0");
    // With no current document left, the answer is A and not N, as it was for the very first one.
    EXPECT_EQ(add(9), "A");
}

} // namespace
} // namespace morvel
