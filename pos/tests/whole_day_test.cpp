/*
 * Plays a cashier's day through the screens and checks it against printed text, an exported
 * workbook and the database. The first test follows money from a new fund into a register, through
 * sales, an annulment and an invoice, and back at closing; its steps build on each other and
 * cannot be reordered. The other two sell one soda and make its later invoice fail in different
 * ways, checking what the user is told and what is left stored. The fixture shares the fund and
 * invoice steps and holds the test printers.
 */
#include "billing/tests/demo_documents.h"
#include "pos/screens/ventas_en_caja.h"
#include "pos/tests/demo_sales.h"
#include "testing/read_workbook.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

class whole_day : public screen_test {
protected:
    // Leaves a fund named TURNO DÍA holding 300.10, the starting figure for the closing sums. It
    // asserts the movement's message because the later amounts mean nothing without that money.
    void open_and_feed_a_fund()
    {
        user.run("frm_apertura_fondo_operaciones");
        user.type("Denominación", "turno día");
        user.choose("Responsable", "NÚÑEZ");
        press_and_read("Aperturar");

        user.run("frm_registro_mov_fondo");
        user.choose("Id. Fondo", "TURNO DÍA");
        user.choose("Tipo", "INGRESO");
        user.pick("Concepto", "APORTE");
        user.type("Justifica", "sencillo");
        user.type("Monto", "300.10");
        user.tick("Este registro no tiene documento de Sustento");
        ASSERT_EQ(press_and_read("Registrar"), "Registro de movimiento correcto");
    }

    // Needs a sale selected whose buyer's document type does not allow a FACTURA: the first Emitir
    // must be refused, and the same dialog is then completed with a RUC. The result of the last
    // press is left unread, so each caller can expect success, a failed write or a rejection.
    void ask_for_an_invoice()
    {
        user.press("Emitir Comprobante de la Venta");
        user.choose("Comprobante a Emitir", "FACTURA");
        EXPECT_EQ(press_and_read("Emitir"),
                  "Documento de identidad no permitido para el documento tributario");
        user.pick("Tipo de Documento", "CONTRIBUYENTES");
        user.type("Número de Documento", "20500000016");
        user.type("Razón Social /  Nombres y Apellidos", "textiles del sur s.a.c.");
        user.press("Emitir");
    }

    test_printers printers;
};

TEST_F(whole_day, from_a_new_fund_to_the_closing_the_balance_is_right_to_the_cent)
{
    log_in("US002", "LC001");
    // The demo register has to be closed first, because the id is later taken from the first open
    // register of LC001.
    ASSERT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
    open_and_feed_a_fund();
    user.run("frm_apertura_caja");
    user.choose("Resposable de Caja", "QUISPE");
    user.choose("Fondo de Operaciones", "TURNO DÍA");
    user.type("Monto Apertura", "80.05");
    press_and_read("Aperturar");

    log_in("US001", "LC001");
    const QString id_caja = caja::cajas_abiertas_x_local("LC001").first().text("Id_Caja");
    user.run("frm_caja");
    user.choose("Registro Rápido", "ALMUERZO");
    user.press("Registro Rápido de Servicios");
    for (const char* document : {"41000001", "41000002", "41000003"})
        user.keys(QString(document) + "\n\n");
    user.close();
    // One ticket for each of the three documents keyed in.
    EXPECT_EQ(printers.documents().size(), 3);
    sell("1004", {lunch, soda}, id_caja);
    sell("1005", {lunch, water}, id_caja);

    user.press("Gestión de Ventas registradas en esta caja");
    user.select_row("PEDRO");
    // The two payments add up to the sale: 3.50 in cash and 12.00 of subsidy make 15.50.
    EXPECT_THAT(user.rows("#4"), ElementsAre("EFECTIVO|3.50||", "SUBSIDIO|12.00||"));
    user.press("Anular Venta");
    user.type("Justifiación | Motivo de Anulación", "se equivocó de cola");
    user.press("Anular Venta");
    user.answer("Si");
    approve_as("SUPERVISOR");
    EXPECT_EQ(user.message(), "La venta ha sido anulada");
    EXPECT_TRUE(user.current_row().endsWith("PEDRO CASTILLO RÍOS|15.50|0"));

    // ANA's sale is one of the quick lunches, which leaves nothing to put on a tax document.
    user.select_row("ANA");
    EXPECT_EQ(press_and_read("Emitir Comprobante de la Venta"),
              "Esta venta no tiene items que pueden incluirse en un documento tributario");
    user.select_row("JULIA");
    ask_for_an_invoice();
    EXPECT_EQ(user.answer("Si"), "Se ha emitido el documento correctamente, ¿Desea imprimir?");
    EXPECT_TRUE(user.answer("Si").startsWith("Desea imprimir la: FACTURA F002-"));
    EXPECT_TRUE(printers.document().text().contains("20500000016"));
    // Once an invoice exists the sale can no longer be annulled, unlike PEDRO's above.
    EXPECT_EQ(press_and_read("Anular Venta"), "No es posible anular esta venta");

    user.press("Exportar Data a Excel");
    const QString book = opened_files().value(0);
    const QStringList lines = workbook_rows(book, 12);
    // Three quick lunches with one line each and two sales with two lines each: 3 + 2 + 2 = 7.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(
        lines[4].contains("|15.5|ANULADA|'00005|GASEOSA 500 ML|UNIDAD|1|3.5|3.5|NO|" + date_text(today())))
        << lines[4];
    EXPECT_TRUE(lines[4].endsWith("|SUPERVISOR|SE EQUIVOCÓ DE COLA"));
    // Data starts at sheet row 12, so the lunches fill 12 to 14 and the annulled sale's two lines
    // are 15 and 16, the pair with the fill colour. The soda checked above as lines[4] is row 16.
    EXPECT_EQ(
        workbook_fact(book, "[r for r in range(12, 19) if sheet.cell(r, 17).fill.fgColor.rgb == 'FFF8CBAD']"),
        "[15, 16]");
    user.close();
    user.press("Resumen de Consumo por Servicios");
    // The annulled sale is left out: its soda is missing, and the four lunches are the three quick
    // ones and JULIA's.
    EXPECT_THAT(user.rows(), ElementsAre("ALMUERZO|4", "AGUA MINERAL 625 ML|1"));
    user.close();
    user.close();

    user.run("frm_cierre_caja");
    EXPECT_EQ(press_and_read("Cerrar Caja"), "Seleccione fondo de operaciones");
    user.choose("Fondo de Operaciones", "TURNO DÍA");
    user.press("Cerrar Caja");
    approve_as("SUPERVISOR");
    user.message();
    // The opening 80.05 plus JULIA's 14.00, lunch 12.00 and water 2.00. The quick lunches and the
    // annulled sale add no cash.
    EXPECT_TRUE(printers.document().text().contains("custodia 94.05"));
    // 300.10 less the 80.05 lent to the register, plus the 94.05 returned, is 314.10.
    EXPECT_EQ(sql_text("SELECT Saldo FROM ope_fondos WHERE Descripcion = 'TURNO DÍA'"), "314.10");
    expect_books_balance();
}

TEST_F(whole_day, a_later_invoice_for_a_buyer_that_cannot_be_stored_keeps_its_dialog_and_what_was_typed)
{
    log_in("US001", "LC001");
    const QString id = sell("", {soda});
    user.start([] { show_modal<frm_ventas_en_caja>(open_register); });
    user.press("Emitir Comprobante de la Venta");
    const QString dialog = user.title();
    user.choose("Comprobante a Emitir", "FACTURA");
    user.pick("Tipo de Documento", "CONTRIBUYENTES");
    user.type("Número de Documento", "20500000016");
    user.type("Razón Social /  Nombres y Apellidos", "textiles 李 s.a.c.");
    // The series is read before the refusal, so the later comparison needs no fixed value.
    const QString series = user.shown("Serie");
    // Taken just before the refused press, so the comparison below shows that the attempt changed
    // no table at all.
    const QString before = contents_of_every_table();
    EXPECT_EQ(press_and_read("Emitir"), "El texto contiene un carácter que no se puede grabar: 李");
    user.picture("frm_emitir_doc_caja refused");
    EXPECT_EQ(user.title(), dialog);
    EXPECT_EQ(std::tuple(user.shown("Comprobante a Emitir"), user.shown("Serie"),
                         user.shown("Tipo de Documento"), user.shown("Número de Documento"),
                         user.shown("Razón Social /  Nombres y Apellidos")),
              std::tuple("FACTURA ELECTRÓNICA", series, "RUC", "20500000016", "TEXTILES 李 S.A.C."));
    EXPECT_EQ(contents_of_every_table(), before);

    // Just the name is typed again; the other fields are used as the refusal left them.
    user.type("Razón Social /  Nombres y Apellidos", "textiles del sur s.a.c.");
    user.press("Emitir");
    EXPECT_EQ(user.answer("No"), "Se ha emitido el documento correctamente, ¿Desea imprimir?");
    EXPECT_EQ(sql_text("SELECT RazSoc FROM com_venta_cab WHERE Id_Venta = ?", {id}),
              "TEXTILES DEL SUR S.A.C.");
}

TEST_F(whole_day, a_later_invoice_that_goes_wrong_is_never_announced_as_issued)
{
    log_in("US001", "LC001");
    const QString id = sell("", {soda});
    user.start([] { show_modal<frm_ventas_en_caja>(open_register); });
    {
        // Updates of com_venta_cab fail while this object lives, so the checks stay inside the
        // block and the later attempts run with working writes.
        const failing_writes broken("com_venta_cab", "UPDATE");
        ask_for_an_invoice();
        EXPECT_TRUE(user.message().contains("fallo simulado"));
        // The failed write must leave no document attached to the sale, not even a partial one.
        EXPECT_TRUE(caja::ultimo_documento(id).empty());
    }

    set_parameter("PRG20", fake_signer(rejection));
    ask_for_an_invoice();
    EXPECT_TRUE(user.message().endsWith("RUC no válido"));

    // A document that could not be sent stays with its sale, and the list must know.
    set_parameter("PRG20", fake_signer("exit 1"));
    user.press("Emitir Comprobante de la Venta");
    user.choose("Comprobante a Emitir", "FACTURA");
    EXPECT_NE(press_and_read("Emitir"), "");
    // The same refusal an issued invoice brings in the first test, so the list already counts this
    // sale as having a document.
    EXPECT_EQ(press_and_read("Anular Venta"), "No es posible anular esta venta");
}

} // namespace
} // namespace morvel
