/*
 * Checks report printing from the filling of a layout to what reaches the printer. The first test
 * calls fill_layout on its own. The others write small HTML layouts, start a print through
 * reportes, act on the dialogs as a user would, and then read the jobs that arrived. imprimir goes
 * through the print dialog, while imprimir_tiketera goes straight to the printer named in
 * oLoc.NomImpresora. Most expected texts depend on the rows that meals() builds, so a change there
 * shifts totals and page counts.
 */
#include "core/printing/esc_pos.h"
#include "core/printing/reportes.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using namespace testing;

result_set meals(int count)
{
    result_set rows({"Fecha", "Servicio", "Nombre", "Monto", "Hora"});
    for (int n = 0; n < count; ++n)
        rows.append({QDate(2026, 1, 5).addDays(n / 7), n % 2 ? "CENA" : "ALMUERZO",
                     QString("INICIO%1%2 FIN%1").arg(n).arg(QString(" PALABRA").repeated(n % 5 * 5)),
                     1000.5_d, 510});
    return rows;
}

TEST(layouts, fill_their_tags)
{
    result_set rows({"Tipo", "Sub", "Monto", "Fecha", "Hora", "Nota"});
    // This note holds markup, a line break and a tag: the first two must come out escaped, and the
    // tag must stay as text instead of being filled again.
    rows.append({"I", "a", 1234.505_d, QDate(2026, 1, 5), 510, "<b>&\n{{Tipo}}"});
    rows.append({"E", "a", 0, QDate(), 0, value()});
    rows.append({"I", "b", 2.50_d, QDate(2026, 2, 1), 0, ""});
    const std::pair<QString, QString> cases[] = {
        {"{{nota}}={{{Nota}}}", "&lt;b&gt;&amp;<br>{{Tipo}}=&lt;b&gt;&amp;<br>{{Tipo}}"},
        {"{{#rows}}{{Monto|money}} {{Monto|quantity}} {{Monto|0.0#}};{{/rows}}",
         "1,234.51 1,234.505 1234.51;0.00 0 0.0;2.50 2.5 2.5;"},
        {"{{Fecha}} {{Hora|time}} {{max Fecha|dddd dd/MM}}", "05/01/2026 08:30 domingo 01/02"},
        {"{{#by Tipo}}{{position}}{{Tipo}}({{#by Sub}}{{Sub}}{{count}}{{/by Sub}}){{sum Monto}} {{/by Tipo}}",
         "1I(a1b1)1237.005 2E(a1)0 "},
        {"{{#where Tipo != I}}{{count}}{{/where Tipo != I}}{{^where Tipo = Z}}-{{/where Tipo = Z}}", "1-"},
        {"{{#rows}}{{#Monto}}m{{/Monto}}{{^Fecha}}f{{/Fecha}}{{^lOculta}}.{{/lOculta}}{{/rows}}", "m.f.m."},
        {"{{#image lcQr}}qr{{/image lcQr}}", ""},
    };
    for (const auto& [layout, expected] : cases)
        EXPECT_EQ(fill_layout(layout, rows, {{"lOculta", false}, {"lcQr", "X"}}).html, expected);
    // In order: an unknown column, an unknown format, a section that is never closed and an
    // unknown calculation. Each must throw rather than print a report with a hole in it.
    for (const char* faulty : {"{{Mnto}}", "{{Monto|moneda}}", "{{#rows}}", "{{suma Monto}}"})
        EXPECT_ANY_THROW(fill_layout(faulty, rows, {})) << faulty;
}

class printing : public screen_test {
protected:
    // The layouts are written before any test body runs, since the tests name them only as "hoja"
    // and "rollo". The first has headings, day groups and totals for paged sheets; the second asks
    // for a roll and has an optional picture.
    printing()
    {
        EXPECT_TRUE(write_file(program_path("Reportes/hoja.html"), R"(<title>Consumos</title>
            <header><table class="fields"><tr><th width="10%">Periodo</th><td>{{pPeriodo}}</td></tr></table></header>
            <table class="list">
            <thead><tr><th>Comensal</th><th class="c">Hora</th><th class="n">Monto</th></tr></thead>
            {{#by Fecha}}<tr class="group"><td colspan="3">DIA {{Fecha}}</td></tr>
            {{#rows}}<tr><td>{{Nombre}}</td><td class="c">{{Hora|time}}</td><td class="n">{{Monto|money}}</td></tr>{{/rows}}
            <tr class="subtotal"><td colspan="2" class="r">Subtotal</td><td class="n">{{sum Monto|money}}</td></tr>
            {{/by Fecha}}
            <tr class="total"><td colspan="2" class="r">Total</td><td class="n">{{sum Monto|money}}</td></tr>
            </table>)"));
        EXPECT_TRUE(write_file(program_path("Reportes/rollo.html"), R"(<title>Ticket</title><page>roll</page>
            <table class="list"><tr><th>Servicio</th><th class="n">Monto</th></tr>
            {{#rows}}<tr><td>{{Servicio}}</td><td class="n">{{Monto|money}}</td></tr>{{/rows}}
            <tr class="total"><td>TOTAL</td><td class="n">{{sum Monto|money}}</td></tr></table>
            {{#image lcQr}}<p class="c"><img src="{{image lcQr}}" width="120"></p>{{/image lcQr}})"));
        log_in("US000", "LC001");
    }

    // Runs imprimir under user.start, because it waits on a dialog that the test then works. The
    // lambda copies the rows, so a temporary from meals() may be passed. imprimir has to answer
    // true here even when the user closes the dialog without printing.
    void ask_to_print(const result_set& rows)
    {
        user.start([=] { EXPECT_TRUE(reportes().imprimir(rows, "hoja", {{"pPeriodo", "<b>&"}})); });
    }

    test_printers printers;
};

TEST_F(printing, a_long_report_repeats_its_headings_and_cuts_only_between_rows)
{
    ask_to_print(meals(300));

    const print_job job = printers.print(user);
    EXPECT_EQ(job.printer, "Oficina");
    const QStringList pages = job.pages();
    ASSERT_GT(pages.size(), 5);
    int number = 0;
    for (const QString& page : pages) {
        // Each page carries the heading, the column titles and its own number. The two negated
        // patterns keep groups whole: a subtotal may not come directly under the column titles,
        // parted from its rows, and a day's heading may not be the last line before the footer.
        EXPECT_THAT(page.toStdString(),
                    AllOf(HasSubstr(oSet.text("PRG08").toStdString()),
                          HasSubstr("Periodo <b>&\nComensal Hora Monto"),
                          EndsWith(QString("Página %1 de %2").arg(++number).arg(pages.size()).toStdString()),
                          Not(HasSubstr("Monto\nSubtotal")), Not(ContainsRegex("DIA [0-9/]+\nImpreso"))));
        // A name that wraps has its two marks on different lines, so unequal counts mean that a
        // page break went through a row.
        EXPECT_EQ(page.count("INICIO"), page.count("FIN"));
    }
    EXPECT_EQ(job.text().count("INICIO"), 300);
    // 300 rows are 42 full days and 6 rows more, so the last subtotal is 6 x 1000.50 = 6,003.00
    // and the total 300 x 1000.50 = 300,150.00.
    EXPECT_TRUE(pages.last().contains("Subtotal 6,003.00\nTotal 300,150.00"));
}

TEST_F(printing, a_page_that_goes_on_with_a_group_opens_with_its_headings)
{
    // Two levels of groups, day and then service. Each row repeats its own day and service in its
    // text, so that it can be compared with the headings printed above it.
    ASSERT_TRUE(write_file(program_path("Reportes/grupos.html"), R"(<title>Consumos</title>
        <table class="list"><thead><tr><th>Comensal</th><th class="n">Monto</th></tr></thead>
        {{#by Fecha}}<tr class="group"><td colspan="2">DIA {{Fecha}}</td></tr>
        {{#by Servicio}}<tr class="subgroup"><td colspan="2">SERVICIO {{Servicio}}</td></tr>
        {{#rows}}<tr><td>FILA {{Fecha}} {{Servicio}} {{Nombre}}</td><td class="n">{{Monto|money}}</td></tr>{{/rows}}
        <tr class="subtotal"><td class="r">Subtotal del servicio</td><td class="n">{{sum Monto|money}}</td></tr>
        {{/by Servicio}}
        <tr class="subtotal"><td class="r">Subtotal del día</td><td class="n">{{sum Monto|money}}</td></tr>
        {{/by Fecha}}
        <tr class="total"><td class="r">Total</td><td class="n">{{sum Monto|money}}</td></tr></table>)"));
    user.start([] { EXPECT_TRUE(reportes().imprimir(meals(200), "grupos")); });
    const QStringList pages = printers.print(user).pages();
    ASSERT_GT(pages.size(), 4);

    int continued = 0;
    for (const QString& page : pages) {
        // Takes what follows the column titles, so the first line is the first one of the table's
        // body on that page.
        const QStringList lines = page.section("Comensal Monto\n", 1).split(u'\n');
        continued += lines.first().startsWith("DIA ") && lines.value(1).startsWith("SERVICIO ") &&
                     lines.value(2).startsWith("FILA ");
        // Every row is read under the headings of its own day and service, each shown once.
        QString day, service;
        // day and service start empty on each page, so a heading from the page before does not
        // count and a row without headings above it fails.
        for (const QString& line : lines) {
            if (line.startsWith("DIA ")) {
                EXPECT_NE(line.mid(4), day) << page.toStdString();
                day = line.mid(4);
                // Two days can meet on the same service: the first day ends with its CENA group,
                // and the second starts with row 7, which is also CENA. Without this clearing, the
                // second heading would be taken for a repeated one.
                service.clear();
            } else if (line.startsWith("SERVICIO ")) {
                EXPECT_NE(line.mid(9), service) << page.toStdString();
                service = line.mid(9);
            } else if (line.startsWith("FILA ")) {
                EXPECT_TRUE(line.startsWith("FILA " + day + ' ' + service + ' ')) << page.toStdString();
            }
        }
    }
    EXPECT_GT(continued, 0);
}

TEST_F(printing, ordinary_copies_get_no_commands_even_without_rows)
{
    // A result with columns but no rows still prints its titles and a zero total, unlike a
    // result_set() without columns, which is refused.
    ask_to_print(meals(0));
    user.choose("Seleccione Impresora", "Tickets");
    user.type("Copias", "2");
    user.press("Imprimir");

    const QList<print_job> jobs = printers.jobs();
    // Two copies are exactly two jobs; feeds or a cut, as sent after a receipt, would add more.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_TRUE(jobs[1].text().contains("Comensal Hora Monto\nTotal 0.00"));
}

TEST_F(printing, a_preview_prints_only_when_asked_to_and_then_one_copy)
{
    // Closing the dialog must print nothing, and neither must the first pass of the loop, which
    // leaves the preview by Cerrar.
    ask_to_print(meals(1));
    user.close();
    for (const char* button : {"Cerrar", "Imprimir"}) {
        ask_to_print(meals(60));
        user.type("Copias", "5");
        user.tick("Vista Previa");
        // Ticking the preview disables the copies, and the 5 typed before it must no longer count.
        EXPECT_FALSE(user.enabled("Copias"));
        user.press("Imprimir");
        EXPECT_EQ(user.title(), "Vista Previa - Consumos");
        user.press(button);
    }
    // The report has 60 rows, so 60 marks are one copy.
    EXPECT_EQ(printers.document().text().count("INICIO"), 60);
}

TEST_F(printing, the_setup_dialog_opens_for_each_kind_of_printer)
{
    ask_to_print(meals(1));
    for (const char* printer : {"Tickets-ESCPOS", "Oficina"}) {
        user.choose("Seleccione Impresora", printer);
        user.press("Configurar impresora");
        user.press("Aceptar");
        // Coming back from the setup must leave the chosen printer selected; the loop ends on
        // Oficina, which is therefore the one that prints.
        EXPECT_EQ(user.shown("Seleccione Impresora"), printer);
    }
    EXPECT_EQ(printers.print(user).printer, "Oficina");
}

// Uses screen_test directly, without the test_printers member of the fixture above, so the dialog
// has no printer to offer. Both buttons must answer with a message and leave the dialog open.
TEST_F(screen_test, without_printers_the_print_dialog_stays_open)
{
    user.start([] { reportes().imprimir(meals(1), "hoja"); });
    EXPECT_EQ(press_and_read("Configurar impresora"), "Seleccione Impresora");
    EXPECT_EQ(press_and_read("Imprimir"), "Seleccione impresora");
    EXPECT_EQ(user.title(), "Opciones Impresión");
}

TEST_F(printing, each_receipt_is_one_page_followed_by_two_feeds_and_a_cut)
{
    // One row and 150 rows must both fit on one page, as the paper of a roll grows with its
    // content.
    for (const int lines : {1, 150}) {
        ASSERT_TRUE(reportes().imprimir_tiketera(meals(lines), "rollo", {{"lcQr", "X"}}));

        const QList<print_job> jobs = printers.jobs();
        ASSERT_EQ(jobs.size(), 3);
        EXPECT_EQ(jobs[0].pages().size(), 1);
        // Even rows are ALMUERZO, so 1 row gives 1 and 150 rows give 75. The leading line break
        // ties the match to the start of a line.
        EXPECT_EQ(jobs[0].text().count("\nALMUERZO 1,000.50"), (lines + 1) / 2);
        // The paper is moved and cut by raw bytes in jobs of their own, after the page: 0a is a
        // line feed, and 1d 56 00 is the ESC/POS command for a cut.
        EXPECT_EQ(jobs[1].bytes.toHex(), "0a0a");
        EXPECT_EQ(jobs[2].bytes.toHex(), "1d5600");
    }
}

TEST_F(printing, a_receipt_printer_without_a_driver_gets_the_receipt_as_dots)
{
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::black);
    ASSERT_TRUE(square.save(program_path("qr.png")));
    // The spaces around the name must be ignored when the printer is looked up.
    oLoc.NomImpresora = " Tickets-ESCPOS ";

    ASSERT_TRUE(reportes().imprimir_tiketera(meals(9), "rollo", {{"lcQr", program_path("qr.png")}}));

    const QList<print_job> jobs = printers.jobs();
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[1].bytes + jobs[2].bytes, QByteArray::fromHex("0a0a1d5600"));
    const QImage paper = jobs[0].pictures().first();
    EXPECT_EQ(paper.width(), esc_pos::dots_per_line);
    const int through_the_square = paper.height() - 200;
    EXPECT_EQ(paper.pixelColor(paper.width() / 2, through_the_square), QColor(Qt::black));
    EXPECT_EQ(paper.pixelColor(100, through_the_square), QColor(Qt::white));
}

TEST_F(printing, nothing_prints_without_data_or_without_the_printer)
{
    // These two calls run outside user.start, so they have to answer false without waiting for the
    // user.
    EXPECT_FALSE(reportes().imprimir(result_set(), "hoja"));
    EXPECT_FALSE(reportes().imprimir_tiketera(result_set(), "rollo"));
    // A blank name counts as no printer at all, while any other name that is not installed is
    // repeated in the message.
    const std::pair<QString, QString> cases[] = {
        {"  ", "No tiene impresora de tickets configurada en este local."},
        {"../Tickets", "La impresora ../Tickets no está instalada en este equipo."}};
    for (const auto& [printer, told] : cases) {
        oLoc.NomImpresora = printer;
        user.start([] { EXPECT_FALSE(reportes().imprimir_tiketera(meals(1), "rollo", {{"lcQr", "X"}})); });
        EXPECT_EQ(user.message(), told);
    }
    EXPECT_THAT(printers.jobs(), IsEmpty());
}

} // namespace
} // namespace morvel
