/*
 * These tests drive the billing screens as a user would, through captions, field labels and keys,
 * and then check the messages shown, the printed or exported output and the stored rows. Where a
 * settlement or an issued document is merely the starting point, it is made through the data layer
 * to keep the test on its subject. The answers of the tax authority are steered by pointing the
 * parameter PRG20 at a signer program. The order of steps matters throughout, since most actions
 * open a window or message that the next line has to deal with.
 */
#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/factelect.h"
#include "billing/data/operaciones.h"
#include "billing/tests/demo_documents.h"
#include "clients/data/comercial.h"
#include "core/ui/dialogs.h"
#include "testing/read_workbook.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"
#include "testing/text_matchers.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class billing_screens : public screen_test {
protected:
    // The labels are parameters because the diner report writes its period fields with a colon.
    void enter_period(QDate desde, QDate hasta, const QString& from = "Desde", const QString& to = "Hasta")
    {
        user.enter(from, date_text(desde));
        user.enter(to, date_text(hasta));
    }

    // Leaves a new document open with its header filled in and no items. The type is chosen first,
    // and the identity document is picked where the screen leaves that choice open, so the same
    // steps serve invoices and receipts.
    void begin_document(const QString& type, const QString& number)
    {
        user.run("frm_listado_doc_emitidos");
        user.press("Registar Comprobante");
        user.choose("Comprobante a Emitir", type);
        user.pick("Condición de Pago", "30 DÍAS");
        if (user.enabled("Documento"))
            user.choose("Documento", "DNI");
        user.enter("Num. Documento", number);
    }

    // Stops after the confirmation, because what follows differs: a receipt is answered with a
    // message, while an invoice opens a screen that asks for the series of the credit note.
    void ask_to_annul(const QString& row)
    {
        user.select_row(row);
        user.press("Emitir Nota de Crédito que Anula Comprobante");
        EXPECT_TRUE(user.answer("Si").startsWith("Esta seguro de anular: "));
    }

    // Going back by the day of the month lands on the last day of the previous month: 15 March
    // less 15 days is the last of February. From 28 February, adding 1 - 28 days then gives 1
    // February. month_start is computed from month_end, so it must stay declared after it.
    const QDate month_end = today().addDays(-today().day());
    const QDate month_start = month_end.addDays(1 - month_end.day());
};

// Follows one month of sales through settlement, approval, invoice and credit note, so each stage
// works on what the stage before it stored.
TEST_F(billing_screens, the_office_settles_invoices_and_annuls_a_clients_month)
{
    test_printers printers;
    // The expected amounts are summed from the sales themselves, reaching the client through the
    // diner, so they are independent of the calculation under test.
    const record sold = sql("SELECT SUM(Total) AS Total, SUM(SubTotal) AS Afecto FROM com_venta_det d "
                            "JOIN com_comensales_cllientes c ON c.Id_Registro = d.Id_Comensal "
                            "WHERE c.Id_Cliente = '00001' AND d.Fecha BETWEEN ? AND ?",
                            {month_start, month_end})
                            .first();
    const QString total = sold.number("Total").grouped();

    user.run("frm_liquidaciones_lista");
    user.press("Generar Nueva Liquidación");
    user.pick("Cliente", "TEXTILES");
    enter_period(month_start, month_end);
    EXPECT_EQ(press_and_read("Calcular"), "Seleccione al menos un servicio");
    user.select_row("ALMUERZO", "Servicios");
    user.press("Calcular");
    // Changing the chosen services after a calculation makes it out of date: Registrar must ask
    // for a new one instead of storing lunch alone. The second Calcular then covers both services,
    // which is why its total can equal all the client's sales.
    user.open_row("DESAYUNO", "Servicios");
    EXPECT_EQ(press_and_read("Registrar"), "Genere calculo");
    user.press("Calcular");
    EXPECT_EQ(user.shown("Total de Registros"), "7");
    EXPECT_EQ(user.shown("Totales Total"), total);
    EXPECT_EQ(user.shown("Totales Total Afecto"), sold.number("Afecto").grouped());
    EXPECT_TRUE(press_and_read("Registrar").startsWith("Se registró la liquidación"));

    user.press("Imprmir Hoja de Liquidación Detallada");
    const QString sheet = printers.print(user).text();
    EXPECT_TRUE(sheet.contains("Total S/. " + total));
    EXPECT_TRUE(sheet.contains("GENERADA"));
    user.press("HOoja de Consumo en Excel");
    const QString book = opened_files().value(0);
    EXPECT_EQ(user.awaited_message(), "Excel generado satisfactoriamente\nQuedó grabado en:\n" + book);
    // Adds up the cells from row 11 down, taking every second column from the sixth (F, H, J and
    // so on), and formats the sum like the screen, so 1234.5 reads 1,234.50. The workbook is
    // thereby checked against the same total as the screen and the printed sheet.
    EXPECT_EQ(
        workbook_fact(book, "f'{sum(sum(r[5::2]) for r in sheet.iter_rows(11, values_only=True)):,.2f}'"),
        total);
    // The settlement has to be approved before its items are offered for invoicing further down.
    user.press("Cerrar Liquidación");
    user.press("Aprobar");
    EXPECT_TRUE(user.current_row().endsWith("APROBADA"));
    user.close();

    begin_document("FACTURA", "20500000016");
    EXPECT_EQ(user.shown("Fecha de Vencimiento"), date_text(today().addDays(30)));
    // The dialog is opened anew for each service, and its lines come from the settlement just
    // approved.
    for (const char* item : {"ALMUERZO", "DESAYUNO"}) {
        user.press("Agregar Item");
        user.choose("Origen de Item:", "Liquidación");
        user.press("Buscar Item");
        user.open_row(item, "Items");
        user.press("Agregar");
    }
    EXPECT_EQ(press_and_read("Grabar Comprobante"), "Se registró el comprobante F001-00000001");
    // Storing and sending are separate steps: the document already has its number when the user is
    // asked, and Si sends it.
    user.answer("Si");
    EXPECT_TRUE(
        user.message().startsWith("FACTURA: F001-00000001 se envio, la sunat respondio: \nDEMOSTRACIÓN"));
    // Invoicing moves the settlement to state 3. The last check of this test expects 2, so
    // annulling the invoice must also take the settlement out of the invoiced state.
    EXPECT_EQ(sql_text("SELECT Estado FROM ope_liquida_cab"), "3");

    user.press("Imprimir Compobante");
    // The code is read back from the printed page, which proves that the picture holds the stored
    // text and not merely that a picture was printed.
    EXPECT_EQ(printers.print(user).qr(),
              sql_text("SELECT Cadena_Qr FROM ctb_docemitidos_cab WHERE Serie = 'F001'"));
    user.press("Descargar xml Firmado");
    EXPECT_TRUE(press_and_read("Descargar").endsWith("FACTURA-F001-00000001.xml"));
    user.press("Ver Código QR del Comprobante");
    user.close();
    user.press("Detalle de Documento Emitido");
    EXPECT_EQ(user.shown("Est. Actual"), "ACEPTADO");
    user.close();

    ask_to_annul("F001-");
    // Without a series that fits an invoice the note is refused and the screen stays open, so the
    // series can be chosen and Emitir pressed again.
    EXPECT_TRUE(press_and_read("Emitir").endsWith("empiece con F"));
    user.choose("Serie", "FC01");
    EXPECT_EQ(press_and_read("Emitir"), "Nota de Crédito generada");
    EXPECT_EQ(user.message(), "FACTURA ELECTRÓNICA :F001-00000001 Anulado");
    // After the annulment the list stands on the new credit note, not on the invoice that was
    // selected.
    EXPECT_TRUE(user.current_row().contains("FC01-00000001"));
    EXPECT_EQ(sql_text("SELECT Estado FROM ope_liquida_cab"), "2");
}

TEST_F(billing_screens, a_settled_item_is_invoiced_at_the_settlements_price_whatever_the_price_lists_say)
{
    // Registers and approves the settlement without the screens, since the subject here is the
    // price that the invoice takes from it.
    const calculo_de_liquidacion calculo(textiles, month_start, month_end, {lunch});
    const QString id = operaciones::registra_liquidacion(calculo.texto()).id("Id_Liquidacion");
    ASSERT_TRUE(operaciones::cerrar_liquidacion(id, liquidacion_aprobada, oUser.Id_User));
    // Read before the price lists change below, so it is the price as settled.
    const QString settled =
        comercial::items_por_facturar_resumen_liquidacion().first().number("PUnitario").grouped();
    // Raising the list price by 3 makes the two prices differ; otherwise the test would pass
    // whichever one the screen used.
    sql("UPDATE com_precventa SET Prec_Venta = Prec_Venta + 3 WHERE Id_Item = ?", {lunch});

    begin_document("FACTURA", "20500000016");
    user.press("Agregar Item");
    user.choose("Origen de Item:", "Liquidación");
    user.press("Buscar Item");
    user.open_row("ALMUERZO", "Items");
    EXPECT_EQ(user.shown("Precio Unitario"), settled);
    // A settled item has its price already, so no price list may be chosen for it.
    EXPECT_FALSE(user.enabled("Lista de Precios:"));
    user.press("Agregar");
    ASSERT_TRUE(press_and_read("Grabar Comprobante").startsWith("Se registró el comprobante"));
    user.answer("No");
    // The stored line is checked as well, since the screen could show one price and save another.
    EXPECT_EQ(
        sql("SELECT Precio_Unitario FROM ctb_docemitidos_det").first().number("Precio_Unitario").grouped(),
        settled);
}

TEST_F(billing_screens, the_settlement_workbook_is_told_once_whether_or_not_a_program_opens_it)
{
    const calculo_de_liquidacion calculo(textiles, month_start, month_end, {lunch});
    ASSERT_TRUE(operaciones::registra_liquidacion(calculo.texto()));
    user.run("frm_liquidaciones_lista");
    const QString list = user.title(), done = "Excel generado satisfactoriamente\n";
    // The first pass has a program that opens the file, the second has none; both must give a
    // single message, and the second adds that the file could not be opened.
    for (const bool opens : {true, false}) {
        if (!opens)
            desktop_without_programs();
        user.press("HOoja de Consumo en Excel");
        // The record of opened paths grows over both passes: the first asks for one entry and
        // takes index 0, the second asks for two and takes index 1.
        const QString path = opened_files(opens ? 1 : 2).value(opens ? 0 : 1);
        EXPECT_EQ(user.awaited_message(),
                  done + (opens ? "" : "No se pudo abrir el archivo con ningún programa de este equipo.\n") +
                      "Quedó grabado en:\n" + path);
        // Nothing more follows.
        QElapsedTimer later;
        later.start();
        // The condition looks at the clock alone, which gives a late second message a full second
        // to appear. The title would then no longer be that of the list.
        user.wait_until([&] { return later.hasExpired(1000); });
        EXPECT_EQ(user.title(), list) << opens;
    }
}

TEST_F(billing_screens,
       a_slow_opener_that_finds_no_program_leaves_the_window_answering_and_then_says_where_the_workbook_lies)
{
    const calculo_de_liquidacion calculo(textiles, month_start, month_end, {lunch});
    ASSERT_TRUE(operaciones::registra_liquidacion(calculo.texto()));
    // As an opener that runs a viewer in the foreground, which fails after a while.
    const QString opener = program_path("bin/xdg-open");
    // The script appends the path it was given to a file named opened in its own directory, waits
    // five seconds and fails with code 3. Because the path is written before the wait, the test
    // can read it while the opener is still running.
    ASSERT_TRUE(
        write_file(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/opened\"\nsleep 5\nexit 3\n"));
    // A script must be executable to be started. The mode is set after writing because it leaves
    // no write permission.
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    user.run("frm_liquidaciones_lista");

    QElapsedTimer clock;
    qint64 last_tick = 0, longest_wait = 0;
    QTimer timer;
    // Measures how long the window is unable to handle events. The timer should fire about every
    // 20 ms; if something blocks the event loop, the next tick comes late and the gap is kept in
    // longest_wait. A blocking wait for the opener would show up as a gap of about 5000 ms, well
    // over the limit of 2000.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        longest_wait = std::max(longest_wait, clock.elapsed() - last_tick);
        last_tick = clock.elapsed();
    });
    // The clock must run before the timer does, because the handler reads it on its first tick.
    clock.start();
    timer.start(20);
    user.press("HOoja de Consumo en Excel");
    const QString path = opened_files().value(0);
    // The cast gives null while the window in front is something other than a message, so the same
    // call serves to check that there is no notice yet and to wait for it.
    const auto notice = [this] { return dynamic_cast<const frm_mensaje*>(&user.window()); };
    EXPECT_EQ(notice(), nullptr);
    ASSERT_TRUE(user.wait_until([&] { return notice() != nullptr; }));
    // The opener needs five seconds to fail, so an earlier notice would have been given without
    // knowing how it ended. The limit lies half a second below that.
    EXPECT_GE(clock.elapsed(), 4500);
    // The export itself takes a moment; an opener waited for would stop the window for seconds.
    EXPECT_LT(longest_wait, 2000) << "the window stopped answering";

    EXPECT_EQ(user.title(), message_title);
    const QList<QLabel*> labels = user.window().findChildren<QLabel*>();
    const auto text =
        std::ranges::find_if(labels, [&](const QLabel* each) { return each->text().contains(path); });
    // Must stop the test when no label holds the path, because the iterator is dereferenced next.
    ASSERT_NE(text, labels.end());
    // The click puts the focus in the message text, so that Ctrl+A and Ctrl+C act on it. With no
    // program to open the workbook, the user needs to be able to copy its path.
    user.start([label = *text] { QTest::mouseClick(label, Qt::LeftButton, {}, {4, 4}); });
    user.key(Qt::Key_A, Qt::ControlModifier);
    user.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(path)) << QGuiApplication::clipboard()->text();
    EXPECT_EQ(user.message(),
              "Excel generado satisfactoriamente\nNo se pudo abrir el archivo con ningún programa "
              "de este equipo.\nQuedó grabado en:\n" +
                  path);
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    // Reading a cell shows that the workbook itself is complete even though nothing could open it.
    EXPECT_THAT(workbook_fact(path, "sheet['B3'].value"), Says("TEXTILES"));
}

// Covers a receipt whose buyer is not yet a client and whose items are entered manually, including
// the refusals met on the way.
TEST_F(billing_screens, a_receipt_for_a_new_buyer_is_written_by_hand)
{
    user.run("frm_condpago_listado");
    user.open_row("30 DÍAS");
    // Changes the days of the term but not its name, so the due date checked below can be 45 days
    // ahead only if it follows the stored number and not the words 30 DÍAS.
    user.type("Num. Días", "45");
    press_and_read();
    user.close();
    begin_document("BOLETA", "45000001");
    EXPECT_EQ(user.shown("Fecha de Vencimiento"), date_text(today().addDays(45)));
    user.type("Razón Social", "irma peña");
    user.press("Grabar Comprobante");
    // The new buyer is offered for storing before the items are checked, so the client is kept
    // although the document is then refused for having none.
    EXPECT_TRUE(user.answer("Si").endsWith("a la base de datos?"));
    EXPECT_EQ(user.message(), "El comprobante no tiene items");

    user.press("Agregar Item");
    user.choose("Origen de Item:", "Manual");
    user.enter("Id. Item:", "99999");
    EXPECT_EQ(user.message(), "El item no esta registrado");
    user.press("Buscar Item");
    user.select_row("BEBIDAS", "Grupos");
    // Typed in lower case and still expected to find GASEOSA.
    user.type("Filtro", "gas");
    user.open_row("GASEOSA", "#2");
    EXPECT_EQ(press_and_read("Agregar"), "Seleccione lista de precio");
    user.choose("Lista de Precios:", "ATE");
    user.enter("Cantidad", "7");
    // The focus goes past the unit price, which stays locked until the user asks to change it.
    EXPECT_EQ(user.focused(), "Descuento");
    EXPECT_EQ(user.shown("ImporteTotal"), "24.53");

    // Changing the origin drops the item chosen before, so Agregar has to ask for one again.
    user.choose("Origen de Item:", "Liquidación");
    EXPECT_EQ(press_and_read("Agregar"), "Ingrese Id. Item");
    user.choose("Origen de Item:", "Manual");
    // The short id is completed with zeros; the question about removing the line shows it as
    // 00002.
    user.enter("Id. Item:", "2");
    user.choose("Lista de Precios:", "ATE");
    user.enter("Cantidad", "3");
    EXPECT_FALSE(user.enabled("Precio Unitario"));
    user.press("Cambiar el Precio Unitario");
    user.enter("Precio Unitario", "10");
    user.enter("Descuento", "1");
    user.press("Agregar");
    user.press("Quitar Item");
    EXPECT_EQ(user.answer("No"), "Esta seguro de eliminar le item: 00002 - ALMUERZO");
    // The line is still there after No. Three at 10 make 30.00, and the discount of 1 lowers the
    // total by 1.20.
    EXPECT_EQ(user.shown("Total"), "28.80");

    EXPECT_EQ(press_and_read("Grabar Comprobante"), "Se registró el comprobante B001-00000001");
    // Declining to send leaves the stored document as PENDIENTE in the list.
    user.answer("No");
    EXPECT_TRUE(user.current_row().endsWith("|45000001|IRMA PEÑA|28.80|1|PENDIENTE"));
    EXPECT_EQ(sql_text("SELECT Tipo_Personeria FROM com_clientes WHERE NumDocumento = '45000001'"), "N");
}

TEST_F(billing_screens, a_new_buyer_that_cannot_be_stored_is_refused_before_a_question_or_a_client_id)
{
    begin_document("BOLETA", "45000001");
    // The character 李 is what makes this name impossible to store, while the address is valid; the
    // refusal must point at the name.
    user.type("Razón Social", "irma 李");
    user.type("Dirección", "av. sol 1");
    expect_refused_before_any_id("Grabar Comprobante", {"COM02"}, "Razón Social", "IRMA 李");
    user.picture("frm_comprobante_datos refused");
    // The screen stays open with the other fields as typed, so correcting the name is all the user
    // has to do.
    EXPECT_EQ(user.title(), "Generar nuevo comprobante");
    EXPECT_EQ(std::tuple(user.shown("Num. Documento"), user.shown("Dirección")),
              std::tuple("45000001", "AV. SOL 1"));

    user.type("Razón Social", "irma lee");
    user.press("Grabar Comprobante");
    EXPECT_TRUE(user.answer("Si").endsWith("a la base de datos?"));
    EXPECT_EQ(user.message(), "El comprobante no tiene items");
    // The client exists with the corrected name even though the document was refused for lack of
    // items.
    EXPECT_EQ(sql_text("SELECT RazSocial, Direccion FROM com_clientes WHERE NumDocumento = '45000001'"),
              "IRMA LEE|AV. SOL 1");
}

TEST_F(billing_screens,
       the_item_pickers_keep_the_keys_on_the_groups_and_open_nothing_when_nothing_is_to_be_invoiced)
{
    begin_document("FACTURA", "20500000016");
    user.press("Agregar Item");
    user.choose("Origen de Item:", "Liquidación");
    // The picker for settled items refuses in prepare() when the client has none, so the message
    // comes without a picker window and the title is still that of the item dialog.
    EXPECT_EQ(press_and_read("Buscar Item"),
              "Este cliente no tiene items en liquidación pendiente de facturar");
    EXPECT_EQ(user.title(), "Agregar Item al comprobante");

    user.choose("Origen de Item:", "Manual");
    user.press("Buscar Item");
    const QStringList groups = user.rows("Grupos");
    // The arrow keys go as far as groups[2] below, which needs at least three groups.
    ASSERT_GE(groups.size(), 3);
    // No group is current until one is chosen, and the first Down chooses the first.
    EXPECT_EQ(user.focused(), "Grupos");
    EXPECT_EQ(user.current_row("Grupos"), "");
    EXPECT_THAT(user.rows("#2"), IsEmpty());
    user.key(Qt::Key_Down);
    EXPECT_EQ(user.current_row("Grupos"), groups[0]);
    EXPECT_THAT(user.rows("#2"), Not(IsEmpty()));
    // Selecting with the mouse sends the keys to the filter even when the group was current
    // already, unlike the Down key before it.
    user.select_row(groups[0], "Grupos");
    EXPECT_EQ(user.focused(), "Filtro");
    const QStringList first_items = user.rows("#2");
    user.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(user.focused(), "Grupos");
    // From the first group, two steps down reach the third. The focus must stay on the groups
    // between them, or the second key would go to another field.
    user.key(Qt::Key_Down);
    user.key(Qt::Key_Down);
    EXPECT_EQ(user.focused(), "Grupos");
    EXPECT_EQ(user.current_row("Grupos"), groups[2]);
    EXPECT_NE(user.rows("#2"), first_items);
    user.picture("frm_selitem_facturar");
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focused(), "Filtro");
}

TEST_F(billing_screens, a_begun_document_is_closed_only_when_the_user_says_so)
{
    const QString list = "Listado de Documentos Tributarios Emitidos";
    const QString question = "Existen cambios que no se han grabado, ¿Desea cerrar sin grabar?";
    user.run("frm_listado_doc_emitidos");
    user.press("Registar Comprobante");
    // Nothing has been entered yet, so Escape closes the document without a question.
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.title(), list);

    // What is typed into the header counts as much as a line.
    const QList<std::pair<const char*, std::function<void()>>> beginnings{
        {"a type", [&] { user.choose("Comprobante a Emitir", "FACTURA"); }},
        {"a buyer",
         [&] {
             user.choose("Comprobante a Emitir", "FACTURA");
             user.enter("Num. Documento", "20500000016");
         }},
        {"an annotation", [&] { user.type("Obervación | Anotación", "entregar en planta"); }},
    };
    // Each beginning is tried twice on the same document: Escape answered with No must keep it
    // open, and closing the window answered with Si must discard it and return to the list.
    for (const auto& [name, begin] : beginnings) {
        SCOPED_TRACE(name);
        user.press("Registar Comprobante");
        begin();
        user.key(Qt::Key_Escape);
        user.picture_over(QString("frm_comprobante_datos with ") + name);
        EXPECT_EQ(user.answer("No"), question);
        EXPECT_EQ(user.title(), "Generar nuevo comprobante");
        user.close();
        EXPECT_EQ(user.answer("Si"), question);
        EXPECT_EQ(user.title(), list);
    }

    begin_document("BOLETA", "45000001");
    user.press("Agregar Item");
    user.choose("Origen de Item:", "Manual");
    user.enter("Id. Item:", "2");
    user.choose("Lista de Precios:", "ATE");
    user.enter("Cantidad", "2");
    user.press("Agregar");
    user.close();
    EXPECT_EQ(user.answer("No"), question);
    // The line added before the question must survive the answer No.
    EXPECT_THAT(user.rows(), ElementsAre(Says("|00002|ALMUERZO|")));
    user.key(Qt::Key_Escape);
    user.answer("Si");
    EXPECT_EQ(user.title(), list);
    // None of the discarded documents may have left a row behind.
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM ctb_docemitidos_cab"), "0");
}

TEST_F(billing_screens, an_annulment_reports_what_sunat_answered_about_the_right_document)
{
    // Issues and sends B001-00000001, F001-00000001 and F001-00000002, the numbers that the rest
    // of the test refers to.
    for (const auto& document : {receipt_of(), invoice_of(), invoice_of()})
        ASSERT_TRUE(factelect::fe_ejecutar(issue(document)));
    user.run("frm_listado_doc_emitidos");

    // With this signer the annulment is rejected, and the receipt must stay annullable: the same
    // request succeeds once the signer is changed back.
    set_parameter("PRG20", fake_signer(rejection));
    ask_to_annul("B001-");
    EXPECT_TRUE(user.message().endsWith("B001-00000001 no se anuló, la sunat respondio: \nRUC no válido"));
    set_parameter("PRG20", stand_in_signer);
    ask_to_annul("B001-");
    EXPECT_EQ(user.message(), "BOLETA DE VENTA ELECTRÓNICA :B001-00000001 Anulado");
    EXPECT_TRUE(press_and_read("Emitir Comprobante Electrónico").endsWith("Su estado es: ANULADO"));

    ask_to_annul("F001-00000001");
    // The screen was opened for the first invoice but the second is picked inside it. The messages
    // must name the document picked, not the row selected in the list.
    user.press("Buscar Documento");
    user.open_row("F001-00000002");
    user.choose("Serie", "FC01");
    set_parameter("PRG20",
                  fake_signer(R"(answer 'Estado_Snt=P\nCod_RptaSunat=109\nMsg_RptaSunat=Sin servicio')"));
    // The message read here belongs to the note itself; the next one carries the answer about the
    // annulment.
    press_and_read("Emitir");
    EXPECT_TRUE(user.message().endsWith("no se anuló, la sunat respondio: \nSin servicio"));
    set_parameter("PRG20", stand_in_signer);
    // The retry goes through without choosing a series, unlike the first attempt.
    ask_to_annul("F001-00000002");
    press_and_read("Emitir");
    EXPECT_EQ(user.message(), "FACTURA ELECTRÓNICA :F001-00000002 Anulado");
    EXPECT_EQ(press_and_read("Emitir Nota de Crédito que Anula Comprobante"),
              "Este documento no se puede anular");

    // A note that is stored but could not be sent leaves nothing unsaved on its screen.
    set_parameter("PRG20", fake_signer("exit 1"));
    // The first invoice was left untouched by the steps above, so it can still be annulled here.
    ask_to_annul("F001-00000001");
    user.choose("Serie", "FC01");
    user.type("Justificación", "SIN FIRMA");
    EXPECT_EQ(press_and_read("Emitir"), "El proceso terminó con error. Código: 1");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.title(), "Listado de Documentos Tributarios Emitidos");
}

TEST_F(billing_screens, the_consumption_reports_leave_out_annulled_sales)
{
    test_printers printers;
    log_in("US000", "LC001");
    // Hora counts minutes from midnight: 749 is 12 x 60 + 29, or 12:29, and 750 is 12:30. The two
    // sales lie one minute apart on either side of a half-hour boundary, so they must fall into
    // neighbouring bands.
    sql("UPDATE com_venta_cab SET Hora = 749 WHERE Id_Venta = ?", {sell("1001", {lunch, soda})});
    sql("UPDATE com_venta_cab SET Hora = 750 WHERE Id_Venta = ?", {sell("1008", {lunch})});
    // This sale is annulled at once, so a lunch too many in a report below would come from it.
    ASSERT_TRUE(caja::anular_venta({sell("1002", {lunch}), "US002", "ERROR"}));
    const QString day = date_text(today());

    user.run("frm_genfranjahora");
    user.pick("Item", "ALMUERZO");
    enter_period(today(), today().addDays(-1));
    EXPECT_EQ(press_and_read("Generar"), "Incoherencia de fechas");
    enter_period(today(), today());
    user.press("Generar");
    const QString bands = opened_files(1).value(0);
    // After the date and the weekday come 48 half-hour bands. 749 / 30 gives band 24 and 750 / 30
    // gives band 25, hence 24 zeros, two ones and 22 zeros. With two columns in front, band 24
    // stands in column AA, whose heading is checked next. The soda is not counted, as the report
    // is for ALMUERZO.
    EXPECT_THAT(workbook_rows(bands, 7),
                ElementsAre(day + '|' + sistema::dia(today()).NomDia + QString("|0").repeated(24) + "|1|1" +
                            QString("|0").repeated(22)));
    EXPECT_EQ(workbook_fact(bands, "sheet['B2'].value + ' ' + sheet['AA5'].value"),
              "COMEDOR PLANTA ATE 12:00 12:29");

    user.run("frm_genexcel_consumos_deta");
    user.pick("Cliente:", "TEXTILES");
    enter_period(today(), today());
    user.press("Generar");
    // One row is expected for each item sold, so the sale of lunch and soda gives two rows with
    // the same time.
    EXPECT_THAT(workbook_rows(opened_files(2).value(1), 13),
                ElementsAre(day + "|12:29|DNI|'41000001|TORRES|VEGA|ANA|ALMUERZO",
                            day + "|12:29|DNI|'41000001|TORRES|VEGA|ANA|GASEOSA 500 ML",
                            day + "|12:30|CE|'001000008|D'ANGELO|RUIZ|MARCO|ALMUERZO"));

    // Ends at the button because the outcomes differ: a diner without consumption gets a message,
    // another gets a printed report.
    const auto report_of = [&](const QString& diner) {
        user.run("frm_rpt_consumo_comensal_periodo");
        user.pick("Comensal", diner);
        enter_period(today(), today(), "Desde:", "Hasta:");
        user.press("Generar");
    };
    report_of("RAMOS");
    EXPECT_EQ(user.message(), "No existe consumo registrado de este comensal en el periodo registrado");
    report_of("TORRES");
    EXPECT_TRUE(printers.print(user).text().contains("Total 2 15.50"));
}

TEST_F(billing_screens, a_new_type_is_sent_individually_and_a_series_code_is_given_once)
{
    user.run("frm_doctrib_lista");
    user.select_row("BOLETA");
    user.press("Editar");
    // BOLETA is saved without changes, so the query below can show that editing leaves its way of
    // sending at R, while the new type receives I.
    press_and_read();
    user.press("Agregar");
    user.type("Desc. Larga", "guía");
    user.type("Desc. Corta", "guía");
    user.type("Cod. Sunat", "XX");
    // A type that is neither issued nor received is refused, and ticking one of the two is enough.
    EXPECT_EQ(press_and_read(), "El documento se debe emitir o recepcionar");
    user.tick("Este Documento se Emite");
    EXPECT_EQ(press_and_read(), "El documento tributario ha sido grabado / actualizado");
    EXPECT_THAT(sql_rows("SELECT Tipo_Envio FROM ctb_doctributario WHERE Desc_Corta IN ('BOLETA', 'GUÍA') "
                         "ORDER BY Desc_Corta"),
                ElementsAre("R", "I"));
    user.close();

    user.run("frm_control_series");
    user.select_row("LURÍN", "Locales");
    user.press("Agregar");
    // Typed in lower case, the code must still be recognised as the existing F001; likewise f009
    // ends up in the list as F009.
    user.type("Serie", "f001");
    user.pick("Documento", "FACTURA");
    EXPECT_EQ(press_and_read(), "La serie ya existe para este tipo de documento");
    user.type("Serie", "f009");
    EXPECT_EQ(press_and_read(), "Serie agregada correctamente");
    EXPECT_EQ(user.current_row("Series"), "FACTURA ELECTRÓNICA|F009|0");
}

} // namespace
} // namespace morvel
