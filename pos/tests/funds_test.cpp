/*
 * Drives the screens of the operating funds: opening one, recording movements with their
 * supporting file, and printing a period. The fixture logs in as US002 at LC001, and tests that
 * need another user or site log in again. Messages are checked in the order in which the form
 * validates its fields, so the steps of a test cannot be swapped freely. Failed saves are followed
 * by checks that neither balances nor counters have moved.
 */
#include "pos/tests/demo_sales.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

class funds : public screen_test {
protected:
    funds() { log_in("US002", "LC001"); }
};

TEST_F(funds, an_expense_is_stored_with_its_balance_and_its_file_or_not_at_all)
{
    // Read from the database so that the amounts below follow the demo data: first one cent too
    // much, then exactly all of it.
    const decimal balance = balance_of(fund_ate);
    const QString pdf = program_path("boleta.pdf");
    ASSERT_TRUE(write_file(pdf, "%PDF recibo"));
    user.run("frm_fondos_detalle");
    user.open_row("APORTE INICIAL");
    EXPECT_EQ(user.message(), "No tiene cargada la versión digital del comprobante");

    user.press("Agregar Movimiento");
    EXPECT_EQ(press_and_read("Registrar"), "Seleccione tipo de movimiento");
    user.choose("Tipo", "INGRESO");
    user.pick("Concepto", "APORTE");
    // Changing the type drops the concept picked for the other type, so the form asks for one
    // again.
    user.choose("Tipo", "EGRESO");
    EXPECT_EQ(press_and_read("Registrar"), "Seleccione concepto");
    user.pick("Concepto", "GASTOS MENORES");
    user.type("Justifica", "escobas");
    EXPECT_EQ(press_and_read("Registrar"), "Ingrese monto");
    // One cent above the balance, but the missing document is reported first. The balance is
    // checked only once the form is complete.
    user.type("Monto", (balance + 0.01_d).text());
    EXPECT_EQ(press_and_read("Registrar"), "Seleccione documento de Sustento");
    user.pick("Documento", "BOLETA");
    // The series is stored in capitals and the number padded to eight digits: b001 and 123 become
    // B001 and 00000123.
    user.keys("b001\n123");
    user.search("Archivo");
    user.choose_file(pdf);
    EXPECT_EQ(press_and_read("Registrar"), "no cuenta con saldo suficiente para esta operación");
    user.type("Monto", balance.text());
    {
        // Only the insert of the file fails. The unchanged balance shows that the movement was
        // undone along with it, and the end of the block lets writes through again.
        const failing_writes broken("gen_archivos", "INSERT");
        EXPECT_TRUE(press_and_read("Registrar").contains("fallo simulado"));
        EXPECT_EQ(balance_of(fund_ate), balance);
    }
    // Answering No keeps the form and everything typed in it, so the next press registers without
    // filling it in again.
    user.key(Qt::Key_Escape);
    EXPECT_TRUE(user.answer("No").endsWith("¿Desea cerrar sin grabar?"));
    EXPECT_EQ(press_and_read("Registrar"), "Registro de movimiento correcto");

    EXPECT_EQ(user.shown("Saldo Actual"), "0.00");
    EXPECT_TRUE(
        user.current_row().contains("GASTOS MENORES|ESCOBAS|BOLETA|B001|00000123|" + balance.grouped()))
        << user.current_row();
    user.open_row("ESCOBAS");
    // Compares the content of the opened file, which proves that the document itself was stored
    // and not just its name.
    EXPECT_EQ(read_file(opened_files().value(0)), "%PDF recibo");
    expect_books_balance();
}

TEST_F(funds, the_office_opens_a_fund_for_a_site_and_sees_whose_it_is)
{
    log_in("US000", "LC000");
    user.run("frm_apertura_fondo_operaciones");
    EXPECT_EQ(user.focused(), "Denominación");
    EXPECT_EQ(press_and_read("Aperturar"), "Seleccione local");
    user.pick("Local o Sede", "ATE");
    user.type("Denominación", "eventos");
    user.choose("Responsable", "NÚÑEZ");
    // Picking another site clears the person chosen for the first one, hence the refusal that
    // follows.
    user.pick("Local o Sede", "LURÍN");
    EXPECT_EQ(press_and_read("Aperturar"), "Seleccione responsable del fondo");
    user.choose("Responsable", "HUAMÁN");
    EXPECT_EQ(press_and_read("Aperturar"), "El fondo de operaciones ha sido aperturado de forma correcta");
    // The id starts with LC000, the site of the user who opens the fund, while Id_Local holds
    // LC002, the site it is for.
    EXPECT_EQ(sql_text("SELECT LEFT(Id_Fondo, 5), Id_Local, Id_User_Resp, Estado FROM ope_fondos WHERE "
                       "Descripcion = 'EVENTOS'"),
              "LC000|LC002|00004|1");

    user.run("frm_fondos_detalle");
    EXPECT_EQ(press_and_read("Imprimir Movimientos"), "Seleccione Fondo de operaciones");
    user.pick("Seleccione Fondo", "EVENTOS");
    EXPECT_EQ(user.shown("Local:") + '|' + user.shown("Responsable"),
              "COMEDOR PLANTA LURÍN|HUAMÁN ROJAS, CARMEN");
    user.press("Agregar Movimiento");
    user.press("Imprimir Movimientos");
    EXPECT_EQ(user.title(), "Control de Fondo de Operaciones");
}

TEST_F(funds, the_report_holds_both_ends_of_its_period)
{
    test_printers printers;
    user.run("frm_fondos_detalle");
    user.press("Imprimir Movimientos");
    // A period of five days, from nine to five days ago with both dates included. The initial
    // contribution lies outside it and must not be printed.
    user.type("Inicio del Periodo", date_text(today().addDays(-9)));
    user.type("Fin del Periodo", date_text(today().addDays(-5)));
    user.press("Imprimir");
    const QString text = printers.print(user).text();
    EXPECT_TRUE(text.contains("BALÓN DE GAS BOLETA B015-00004821 45.50") &&
                text.contains("REPOSICIÓN DE GASTOS"))
        << text;
    EXPECT_FALSE(text.contains("APORTE INICIAL"));
}

// Runs the same check over several forms. Each entry names who logs in, how the form is filled,
// the button that saves, the counters that must not move, and the box with the text it must still
// show. The character 李 is what cannot be stored; the rest of each text is valid, and the boxes
// turn it into capitals.
TEST_F(funds, a_text_that_cannot_be_stored_moves_no_counter_and_stays_typed)
{
    const QString pdf = program_path("boleta.pdf");
    ASSERT_TRUE(write_file(pdf, "%PDF recibo"));
    const struct {
        const char* name;
        QString id_user, id_local;
        std::function<void(screen_driver&)> fill;
        QString button;
        QStringList counters;
        QString box, typed;
    } saves[] = {
        {"opening a fund",
         "US000",
         "LC000",
         [](screen_driver& user) {
             user.run("frm_apertura_fondo_operaciones");
             user.pick("Local o Sede", "ATE");
             user.type("Denominación", "eventos 李");
             user.choose("Responsable", "NÚÑEZ");
         },
         "Aperturar",
         {"OPE01"},
         "Denominación",
         "EVENTOS 李"},
        {"a fund's movement with its file",
         "US002",
         "LC001",
         [&](screen_driver& user) {
             // Lists two counters, as the file is saved together with the movement and neither may
             // use up a number.
             user.run("frm_registro_mov_fondo");
             user.choose("Tipo", "EGRESO");
             user.pick("Concepto", "GASTOS MENORES");
             user.type("Justifica", "escobas 李");
             user.type("Monto", "1.00");
             user.pick("Documento", "BOLETA");
             user.keys("b001\n123");
             user.search("Archivo");
             user.choose_file(pdf);
         },
         "Registrar",
         {"OPE03", "GEN03"},
         "Justifica",
         "ESCOBAS 李"},
        {"a register's button",
         "US002",
         "LC001",
         [](screen_driver& user) {
             user.run("frm_lista_botonera_local");
             user.press("Agregar");
             user.pick("Seleccione Item", "CHOCOLATE CON");
             user.type("Etiqueta del Botón", "choco 李");
         },
         "Grabar",
         {"PRG01"},
         "Etiqueta del Botón",
         "CHOCO 李"},
    };
    for (const auto& save : saves) {
        // Adds the entry's name to any failure inside the loop.
        SCOPED_TRACE(save.name);
        log_in(save.id_user, save.id_local);
        save.fill(user);
        expect_refused_before_any_id(save.button, save.counters, save.box, save.typed);
        user.picture(QString("%1 refused").arg(save.name));
        // Leaves no form behind for the next entry, which logs in as its own user.
        close_every_window();
    }
}

TEST_F(funds, a_cashier_without_a_fund_or_the_position_opens_none_of_these_screens)
{
    log_in("US001", "LC001");
    QStringList said;
    for (const char* screen :
         {"frm_apertura_fondo_operaciones", "frm_registro_mov_fondo", "frm_fondos_detalle"}) {
        // Each screen refuses with its own message, so the texts are gathered and compared
        // together, in the order the screens were run.
        user.run(screen);
        said += user.message();
    }
    EXPECT_THAT(said, ElementsAre("El usuario actual no es habilitado para esta acción",
                                  "El usuario actual no tiene fondo de operaciones activo asignado",
                                  "Este usuario no tiene fondo de operaciones apeturado o activo"));
    // Compares addresses: the main window is in front again, so none of the screens stayed open.
    EXPECT_EQ(&user.window(), &window);
}

} // namespace
} // namespace morvel
