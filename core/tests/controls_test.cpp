/*
 * Drives real screens by simulated typing, clicks and keys, and compares what they show with what
 * the variables bound to their boxes hold. Two sample screens serve several tests: one form writes
 * into the shared `data`, the other shows a grid whose lines its buttons change. The fixture's
 * open() resets `data` and starts the form, so rows that a test needs in the database are changed
 * before it. Other tests declare a small screen of their own, or open a program's dialog directly.
 * After a key or a press, a test reads the message, the focus or the front window; finding the
 * fixture's own `window` in front means that the screen has closed.
 */
#include "core/ui/periods.h"
#include "security/screens/code_lookups.h"
#include "testing/screen_test.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QTimer>

namespace morvel {
namespace {

using testing::ElementsAre;

// The variables behind sample_screen, which binds its boxes to them by reference, so they must
// outlive the screen. The starting values matter: "LC002" makes the lookup open with a choice
// already made, and `nombre` has 25 characters where its box takes 10.
struct entered {
    QString local = "LC002", banco, id_doc, numero, ruta, nota, nombre = "Un nombre que ya es largo";
    decimal monto;
    QDate fecha;
    int hora = 0;
    // Counts kept by the screen's callbacks: `leaves` goes up at each attempt to leave "Nombre",
    // refused or not, and `clicks` only when the button's action runs.
    int leaves = 0, clicks = 0;
} data;

class sample_screen : public frm_base {
public:
    explicit sample_screen(entered& data)
    {
        // The count comes before the test, so a refused attempt counts too. refuse() is reached
        // only when the name is exactly "X".
        const auto refuse_x = [&data] {
            ++data.leaves;
            return data.nombre != "X" || refuse("No vale");
        };
        // The labels are the names by which the tests find the boxes. The order of the rows
        // matters as well: a test that goes on typing after Enter relies on "Monto", "Fecha",
        // "Hora" and "Nota" following each other.
        set_layout(form{
            {"Nombre", text(data.nombre).max(10).on_leave(refuse_x)},
            {"Monto", amount(data.monto, "9,999.99"), "Fecha", date(data.fecha), "Hora", time(data.hora)},
            {"Nota", memo(data.nota).max(5)},
            {"Local", make<cnttabla>(sites("C")).bind(data.local)},
            {"Banco", make<cnttabsnt>("SNT15").bind(data.banco)},
            {"Documento", make<cntdocidentidad>("J").bind(data.id_doc, data.numero)},
            {"Archivo", make<cntselfile>("4").bind(data.ruta)},
            buttons({button("&Seguir", "", [&data] { ++data.clicks; })})});
    }
};

/// A document whose removals are stored at once and whose added lines wait for "Grabar".
class sample_document : public frm_base {
public:
    sample_document()
    {
        // Wraps an action so that the grid gets the lines again after it. The returned function
        // keeps its own copy of `how`, because the parameter is a reference that may be gone by
        // the time the button is pressed.
        const auto change = [this](const std::function<void()>& how) {
            return [this, how] {
                how();
                grid_.set_rows(lines_);
            };
        };
        lines_.append({"GUARDADA"});
        // "Quitar" keeps only the lines called "NUEVA", which on a newly opened screen leaves
        // none. "Grabar" stores nothing: it only calls note_loaded(), after which the present
        // lines count as those the screen opened with.
        set_layout(vbox{grid_, buttons({button("&Agregar", "", change([this] { lines_.append({"NUEVA"}); })),
                                        button("&Quitar", "",
                                               change([this] { lines_ = lines_.where("Linea", "NUEVA"); })),
                                        button("&Grabar", "", [this] { note_loaded(); })})});
    }

private:
    // The comma gives true whatever set_rows() returns, so the screen opens in any case.
    bool prepare() override { return grid_.set_rows(lines_), true; }
    bool holds_unsaved_work() override { return typed_since_opened(); }

    // The source of what the grid shows. A change made here is followed by set_rows(), through
    // `change` or prepare().
    result_set lines_{{"Linea"}};
    grd grid_{{col("Linea", "Linea")}};
};

class controls : public screen_test {
protected:
    // `data` is global and keeps what an earlier test left in it, so it is reset before the screen
    // is built and reads it.
    void open()
    {
        data = {};
        user.start([] { show_modal<sample_screen>(data); });
    }
};

/// A part of a row that asks for that width and can give way down to its least.
class sized_part : public QWidget {
public:
    sized_part(int least, int wanted) : least_(least), wanted_(wanted) {}
    // A layout takes this as the width wanted and minimumSizeHint() as the least. The height is
    // the same in both, so only the width is at stake.
    QSize sizeHint() const override { return {wanted_, 20}; }
    QSize minimumSizeHint() const override { return {least_, 20}; }

private:
    int least_, wanted_;
};

// Where a row lacks room, its parts that yield give way in their turns, each down to its least before the
// next gives any; of one turn, they share what is lacking.
TEST_F(controls, the_parts_of_a_row_that_yield_give_way_in_their_turns)
{
    // Three parts that ask for 100 each and can give 60, with 7 between them: 314 in all.
    const struct {
        // The turns belong to the first and second part; the third is not marked as yielding. At
        // 234, 80 is lacking: the first part gives its 60 and stops at 40, and the second gives
        // the other 20. At 174, 140 is lacking: both give 60, and the last 20 comes from the third
        // part after all. At 254 with equal turns, the 60 lacking is shared, 30 each.
        int width, first_turn, second_turn;
        QList<int> widths;
    } cases[] = {
        {314, 0, 1, {100, 100, 100}}, {284, 0, 1, {70, 100, 100}}, {234, 0, 1, {40, 80, 100}},
        {174, 0, 1, {40, 40, 80}},    {284, 1, 0, {100, 70, 100}}, {254, 0, 0, {70, 70, 100}},
    };
    for (const auto& [width, first_turn, second_turn, widths] : cases) {
        SCOPED_TRACE(testing::Message() << width << " with turns " << first_turn << ", " << second_turn);
        QWidget row;
        QList<QWidget*> parts;
        for (int at = 0; at < 3; ++at)
            parts += new sized_part(40, 100);
        hbox{yielding(*parts[0], first_turn), yielding(*parts[1], second_turn), *parts[2]}.fill(row, 0);
        // Setting the geometry of the layout places the parts at once, so their widths can be read
        // without showing the row.
        row.layout()->setGeometry({0, 0, width, 20});
        QList<int> given;
        for (const QWidget* each : parts)
            given += each->width();
        EXPECT_EQ(given, widths);
    }
}

TEST_F(controls, boxes_take_only_what_their_kind_allows)
{
    open();
    // The limit of 10 holds for typing; a longer text that was already there is shown whole.
    EXPECT_EQ(user.shown("Nombre"), data.nombre);
    // The box drops what "9,999.99" has no place for: the minus sign, the fifth digit before the
    // point and the third after it. So -12345.678 becomes 1234.67.
    user.enter("Monto", "-12345.678");
    EXPECT_EQ(data.monto, 1234.67_d);
    EXPECT_EQ(user.shown("Monto"), "1,234.67");

    // These keys go to "Fecha", which has the focus once "Monto" has been entered. 31 February has
    // the right number of digits but is no date.
    user.keys("31022026\n");
    EXPECT_EQ(user.message(), "La fecha no es válida");
    user.enter("Fecha", "5/3/2026");
    EXPECT_EQ(user.shown("Fecha"), "05/03/2026");

    // 2400 is the first value past the end of the day. After the refusal the box shows 00:00
    // again, and 2359 is then taken as the last valid minute.
    user.keys("2400\n");
    EXPECT_EQ(user.message(), "Hora fuera de rango (00:00 - 23:59).");
    EXPECT_EQ(user.shown("Hora"), "00:00");
    user.enter("Hora", "2359");
    user.keys(" abcdefg\n");
    // The hour is held in minutes: 23 * 60 + 59 = 1439. The note takes five characters, the
    // leading space and "abcd"; the space is then trimmed and the letters turned to upper case,
    // which leaves "ABCD".
    EXPECT_EQ(std::tuple(data.fecha, data.hora, data.nota), std::tuple(QDate(2026, 3, 5), 1439, "ABCD"));
}

TEST_F(controls, a_date_box_opens_its_calendar_by_keyboard_as_a_drop_down_list_does)
{
    open();
    // Looks for the popup afresh at each call, as it is there only while the calendar is open;
    // null means closed.
    const auto calendar = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    };
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Down, Qt::AltModifier},
                                         {Qt::Key_Up, Qt::AltModifier},
                                         {Qt::Key_F4, Qt::NoModifier}}) {
        // Emptying the box makes the calendar start from today in every round. Otherwise the
        // second round would start from the day chosen in the first, and one step to the right
        // would give the day after tomorrow.
        user.type("Fecha", "");
        user.key(key, modifiers);
        ASSERT_NE(calendar(), nullptr) << QKeySequence(key | modifiers).toString().toStdString();
        user.key(Qt::Key_Right);
        user.key(Qt::Key_Return);
        EXPECT_EQ(calendar(), nullptr);
        EXPECT_EQ(user.shown("Fecha"), date_text(today().addDays(1)));
        EXPECT_EQ(user.focused(), "Fecha");
    }
}

TEST_F(controls, a_refused_box_says_so_once_and_stops_the_button_however_it_is_pressed)
{
    open();
    // The box turns "x" into "X", the one name that refuse_x rejects.
    user.type("Nombre", "x");
    // Three ways out of the box: Tab, a click on the button, and Alt+S, the shortcut that the "&"
    // in "&Seguir" gives it.
    for (const auto& leave :
         std::array<std::function<void()>, 3>{[&] { user.key(Qt::Key_Tab); }, [&] { user.press("Seguir"); },
                                              [&] { user.key(Qt::Key_S, Qt::AltModifier); }}) {
        leave();
        EXPECT_EQ(user.message(), "No vale");
        EXPECT_EQ(user.focused(), "Nombre");
    }
    // Three attempts give three calls and no more, so a press that also moves the focus does not
    // ask twice; no click got through.
    EXPECT_EQ(std::pair(data.leaves, data.clicks), std::pair(3, 0));

    user.type("Nombre", "y");
    user.press("Seguir");
    EXPECT_EQ(std::pair(data.leaves, data.clicks), std::pair(4, 1));
}

TEST_F(controls, lookups_offer_active_rows_filter_them_and_empty_when_cancelled)
{
    // Done before opening, so that the screen starts with a choice that is no longer active.
    sql("UPDATE gen_locales SET Estado = 0 WHERE Id_Local = 'LC002'");
    open();
    // A choice already stored keeps its description although its row is inactive; the search below
    // offers active rows only.
    EXPECT_EQ(user.shown("Local"), "COMEDOR PLANTA LURÍN");
    user.search("Local");
    EXPECT_THAT(user.rows(), ElementsAre("COMEDOR PLANTA ATE"));
    user.close();
    // Closing the search without choosing clears the code as well as the description. Joining the
    // two checks both at once.
    EXPECT_EQ(data.local + user.shown("Local"), "");

    user.search("Banco");
    // The filter reads "_" as one character and "%" as any run of them, and lower case finds upper
    // case.
    user.keys("b_nco%naci");
    EXPECT_THAT(user.rows(), ElementsAre("BANCO DE LA NACIÓN"));
    user.keys("\n\n");
    EXPECT_EQ(data.banco, "15005");

    user.pick("Documento", "CONTRIBUYENTES");
    // Ten digits are one too few for this kind of document, so Enter does not leave the box.
    user.keys("2060000001\n");
    EXPECT_EQ(user.focused(), "Número de Documento");
    // Of these twelve digits the box takes the first eleven, which is why the final 9 is missing
    // below.
    user.enter("Número de Documento", "206000000139");
    EXPECT_EQ(data.id_doc + ' ' + data.numero, "002 20600000013");

    ASSERT_TRUE(write_file(program_path("a.pdf"), "x"));
    user.search("Archivo");
    user.choose_file(program_path("a.pdf"));
    EXPECT_EQ(data.ruta, program_path("a.pdf"));
}

TEST_F(controls, a_grid_holds_unsaved_work_while_it_shows_a_line_that_it_did_not_open_with)
{
    const auto open_document = [this] { user.start([] { show_modal<sample_document>(); }); };
    open_document();
    // Taking a line away leaves nothing in the grid that it did not open with, so Escape closes
    // the screen without a question.
    user.press("Quitar");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(&user.window(), &window);

    open_document();
    user.press("Agregar");
    user.key(Qt::Key_Escape);
    // Answering "No" keeps the document open, which is why "Grabar" can still be pressed. After
    // that the added line no longer counts as unsaved, and Escape closes at once.
    EXPECT_TRUE(user.answer("No").endsWith("¿Desea cerrar sin grabar?"));
    user.press("Grabar");
    user.key(Qt::Key_Escape);
    EXPECT_EQ(&user.window(), &window);
}

TEST_F(controls, enter_on_a_question_gives_the_answer_that_has_the_focus)
{
    // The two questions differ in the button that has the focus at first, so the same Enter gives
    // yes to one and no to the other.
    const struct {
        bool (*ask)(const QString&);
        QString focused;
        bool answer;
    } questions[] = {{pregunta, "Si", true}, {pregunta_descartar, "No", false}};
    for (const auto& question : questions) {
        // Starts out empty, so that an answer of false can be told from no answer at all.
        std::optional<bool> answered;
        user.start([&] { answered = question.ask("¿Seguro?"); });
        EXPECT_EQ(user.focused(), question.focused);
        user.key(Qt::Key_Return);
        EXPECT_EQ(answered, question.answer);
    }
}

TEST_F(controls, after_a_notice_the_keys_go_back_to_the_box_that_had_them_even_from_a_button_that_takes_none)
{
    struct panel_screen : frm_base {
        panel_screen()
        {
            btn& tile = button("Panel", "", [] { mensaje("No hay"); });
            // A button that takes no focus leaves it in "Nota" when pressed, so the notice has to
            // give it back to that box and not to the button.
            tile.setFocusPolicy(Qt::NoFocus);
            set_layout(vbox{form{{"Nombre", text(nombre)}, {"Nota", text(nota)}}, tile});
        }
        QString nombre, nota;
    };
    user.start([] { show_modal<panel_screen>(); });
    user.type("Nota", "A");
    user.press("Panel");
    EXPECT_EQ(user.title(), message_title);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focused(), "Nota");
    // Typed without naming a box: the letter arrives only if "Nota" has the focus, and gives "AB"
    // only if the "A" is not left selected, as "B" would then replace it.
    user.keys("B");
    EXPECT_EQ(user.shown("Nota"), "AB");
}

TEST_F(controls, a_list_without_a_choice_has_no_hidden_current_entry_and_the_first_down_chooses_the_first)
{
    struct lists_screen : frm_base {
        lists_screen()
        {
            // No entry has an empty value, so the empty `tipo` and `grupo` match none and both
            // lists open without a choice.
            const options entries{{"UNO", "1"}, {"DOS", "2"}, {"TRES", "3"}};
            set_layout(form{{"Tipo", choice(tipo, entries)}, {"Grupo", make<lst>(entries).bind(grupo)}});
        }
        QString tipo, grupo;
    };
    lists_screen* screen = nullptr;
    // The screen is built here, not through show_modal(), to get a pointer to it. The pointer
    // holds only while present() runs, so the values are read while the screen is open.
    user.start([&] {
        lists_screen shown;
        screen = &shown;
        shown.present(Qt::ApplicationModal);
    });
    const auto open_list = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    };
    // Gives the current row and the highlighted one, -1 for none. An item view can have a current
    // row that is not highlighted; the next Down would start from it and skip the first entry.
    const auto current_and_highlighted = [](const QAbstractItemView& view) {
        const QModelIndexList highlighted = view.selectionModel()->selectedIndexes();
        return std::pair(view.currentIndex().row(), highlighted.isEmpty() ? -1 : highlighted.first().row());
    };

    user.key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(open_list(), nullptr);
    EXPECT_EQ(current_and_highlighted(*open_list()), std::pair(-1, -1));
    user.key(Qt::Key_Down);
    EXPECT_EQ(current_and_highlighted(*open_list()), std::pair(0, 0));
    user.key(Qt::Key_Return);
    EXPECT_EQ(open_list(), nullptr);
    EXPECT_EQ(screen->tipo, "1");

    user.key(Qt::Key_Tab);
    // The cast to a reference throws if the widget with the focus is no list. The window takes the
    // place of a null focus widget, so that nothing null is dereferenced.
    auto& grupos = dynamic_cast<QAbstractItemView&>(user.window().focusWidget() ? *user.window().focusWidget()
                                                                                : user.window());
    EXPECT_EQ(current_and_highlighted(grupos), std::pair(-1, -1));
    user.key(Qt::Key_Down);
    EXPECT_EQ(current_and_highlighted(grupos), std::pair(0, 0));
    // In this list moving to an entry already chooses it, while the drop-down list above needed
    // Return.
    EXPECT_EQ(screen->grupo, "1");
}

TEST_F(controls, a_notice_told_while_a_message_is_open_waits_until_it_closes)
{
    // `answer` starts as true, so that false can only come from the "No" given below.
    bool told = false, answer = true;
    user.start([&] {
        QTimer::singleShot(100, [&] {
            // Set before the call, since mensaje() may not return until its notice is closed. The
            // test can then answer the first question knowing that the second notice has been
            // asked for.
            told = true;
            mensaje("Segundo");
        });
        answer = pregunta("¿Primero?");
    });
    ASSERT_TRUE(user.wait_until([&] { return told; }));
    EXPECT_EQ(user.answer("No"), "¿Primero?");
    EXPECT_FALSE(answer);
    EXPECT_EQ(user.message(), "Segundo");
    EXPECT_EQ(&user.window(), &window);
}

TEST_F(controls, one_enter_closes_a_notice_whose_text_was_selected_to_be_copied)
{
    user.start([] { mensaje("Quedó grabado en:\r/tmp/libro.xlsx"); });
    QLabel* text = nullptr;
    for (QLabel* each : user.window().findChildren<QLabel*>())
        if (each->text().contains("libro"))
            text = each;
    ASSERT_NE(text, nullptr);
    user.start([text] { QTest::mouseClick(text, Qt::LeftButton, {}, {4, 4}); });
    user.key(Qt::Key_A, Qt::ControlModifier);
    // Without a selection the Enter below would prove nothing, so the test stops here if there is
    // none.
    ASSERT_TRUE(text->hasSelectedText());
    user.key(Qt::Key_Return);
    EXPECT_EQ(&user.window(), &window);
}

TEST_F(controls, the_option_dialog_answers_typed_values_and_never_opens_empty)
{
    // The value is stored as text, "31/12/2026", and has to come back as a date.
    sql("INSERT INTO prg_opcsistema_det VALUES ('00109', '001', 'Fecha', 'F', '31/12/2026')");
    value chosen;
    user.start([&] { chosen = sistema::selec_opcion("001"); });
    // Closing the dialog without a choice does not end it: its "Fecha" button can still be
    // pressed.
    user.close();
    user.press("Fecha");
    EXPECT_EQ(chosen.date(), QDate(2026, 12, 31));

    // No option belongs to "999", so the call answers "X" by itself and no button has to be
    // pressed.
    user.start([&] { chosen = sistema::selec_opcion("999"); });
    EXPECT_EQ(chosen, "X");
}

TEST_F(controls, the_option_dialog_lays_its_buttons_two_to_a_row_and_never_one_alone)
{
    // Groups the captions by the height of their buttons. It compares each with the one before it
    // only, so the captions must be given in the order they have on the screen.
    const auto rows_of = [this](const QStringList& captions) {
        QList<QList<QString>> rows;
        QList<int> tops;
        for (const QString& caption : captions) {
            // Measured from the window, as buttons inside different parents would otherwise have
            // heights that cannot be compared.
            const int top = user.find(caption).mapTo(&user.window(), QPoint()).y();
            if (tops.isEmpty() || tops.last() != top)
                tops += top, rows += QList<QString>();
            rows.last() += caption;
        }
        return rows;
    };
    user.start([] { sistema::selec_opcion("004"); });
    user.picture("frm_opciones-three");
    // Two to a row would leave the third button alone, so all three share one row. With five, for
    // the same reason, the second row takes three.
    EXPECT_EQ(rows_of({"Aprobar", "Anular", "Cancelar"}),
              QList<QList<QString>>({{"Aprobar", "Anular", "Cancelar"}}));
    user.press("Cancelar");

    sql("INSERT INTO prg_opcsistema_det VALUES ('00404', '004', 'Revisar', 'C', 'R'), "
        "('00405', '004', 'Volver', 'C', 'X')");
    user.start([] { sistema::selec_opcion("004"); });
    user.picture("frm_opciones-five");
    EXPECT_EQ(rows_of({"Aprobar", "Anular", "Cancelar", "Revisar", "Volver"}),
              QList<QList<QString>>({{"Aprobar", "Anular"}, {"Cancelar", "Revisar", "Volver"}}));
    user.press("Volver");
}

TEST_F(controls, the_day_strip_starts_today_and_follows_the_period)
{
    struct day_screen : frm_base {
        explicit day_screen(QStringList& days)
        {
            // The callback is set before cargar_mes(), so that the day chosen while loading is
            // reported too: it is the first of the three ids expected below.
            set_layout(strip.on_day([&days](const QString& id) { days += id; }));
            strip.cargar_mes();
        }
        cntseldias strip;
    };
    QStringList days;
    user.start([&] { show_modal<day_screen>(days); });
    // Choosing a period also chooses its first day, which adds "20210201" before any day is
    // pressed.
    user.pick("Periodo", "FEBRERO 2021");
    user.press("28");
    EXPECT_FALSE(user.has("29"));
    EXPECT_EQ(user.shown("Fecha"), "DOMINGO, 28 DE FEBRERO DEL 2021");
    EXPECT_THAT(days, ElementsAre(day_id(today()), "20210201", "20210228"));
}

TEST_F(controls, a_date_range_must_lie_within_its_bounds)
{
    std::optional<date_range> range;
    // The date given is the earliest allowed, 10 January 2021; the last line shows that the latest
    // is today.
    user.start([&] { range = show_modal<frm_setperiodo>("MOVIMIENTOS", QDate(2021, 1, 10)); });
    // The order of the checks shows in the cases. The second has its start after its end and both
    // before the lower bound, yet the message is about the order, which is therefore tested first.
    // The last two miss each bound in turn, the lower one by a single day.
    for (const auto& [desde, hasta, message] :
         {std::tuple{"", "", "Ingrese fecha de inicio de periodo"},
          {"02012021", "01012021", "Error de fechas"},
          {"09012021", "11012021", "Fecha de Incio de Periodo fuera del rango permitido"},
          {"10012021", "01012999", "Fecha de Fin de Periodo fuera del rango permitido"}}) {
        user.type("Inicio del Periodo", desde);
        user.type("Fin del Periodo", hasta);
        EXPECT_EQ(press_and_read("Imprimir"), message);
    }
    user.tick("Maximo Permitido");
    user.press("Imprimir");
    EXPECT_EQ(std::pair(range->desde, range->hasta), std::pair(QDate(2021, 1, 10), today()));
}

// Every character of Windows-1252 typed into a code row, whose long description is a box of several lines and
// its short one a box of one, but Tab and Enter, which move on. A box takes no other control character; of
// the rest, none may come out as one that the database lacks, as "µ" once did as a Greek capital.
TEST_F(controls, typing_turns_a_letter_to_upper_case_only_when_the_database_has_that)
{
    log_in("US000", "LC001");
    // The five bytes to which Windows-1252 assigns no character. Without them, Tab and the line
    // feed, 256 - 5 - 2 = 249 remain.
    constexpr int undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    QString every;
    for (int byte = 0; byte < 256; ++byte)
        if (std::ranges::find(undefined, byte) == std::end(undefined) && byte != '\t' && byte != '\n')
            every += from_windows_1252(QByteArray(1, char(byte)));
    ASSERT_EQ(every.size(), 249);

    user.run("frm_tcomun_listado PRD04");
    QString stored;
    // Steps of 84 give three rows, of 84, 84 and 81 characters.
    for (qsizetype from = 0; from < every.size(); from += 84) {
        user.press("Agregar");
        user.type("Desc. Larga", every.mid(from, 84));
        user.type("Desc. Corta", every.mid(from, 84));
        ASSERT_EQ(press_and_read(), "Servicios de Alimentación - Dato grabado / actualizado");
        const record row = sql("SELECT Desc_Larga, Desc_Corta FROM gen_tcomunes "
                               "WHERE Id_Tabla = 'PRD04' ORDER BY Id_Registro DESC LIMIT 1")
                               .first();
        // A box of several lines gives a no-break space as a plain one.
        const QString line = row.text("Desc_Corta");
        EXPECT_EQ(row.text("Desc_Larga"), QString(line).replace(QChar(0xA0), u' '));
        stored += line;
    }

    QString typed;
    for (const QChar character : every)
        if (character.category() != QChar::Other_Control)
            typed += character;
    // The boxes drop spaces at the ends of a text. The only one here is the space that follows the
    // control characters at the start; the cuts between the rows fall beside no space.
    typed = typed.trimmed();
    // The loops below walk both texts by the same index, so a difference in length must stop the
    // test here.
    ASSERT_EQ(stored.size(), typed.size()) << stored.toStdString();
    for (qsizetype at = 0; at < typed.size(); ++at)
        EXPECT_TRUE((stored[at] == typed[at] || stored[at] == typed[at].toUpper()) &&
                    !foreign_character(QStringView(&stored[at], 1)))
            << QString(typed[at]).toStdString() << " became " << QString(stored[at]).toStdString();
    // The first seven have a capital in Windows-1252, even "ÿ", whose capital comes from another
    // part of the table. The last four have none there and must stay as they are.
    const QString letters = "añšœžÿþµƒßª", saved = "AÑŠŒŽŸÞµƒßª";
    for (qsizetype at = 0; at < letters.size(); ++at)
        EXPECT_EQ(stored[typed.indexOf(letters[at])], saved[at]) << QString(letters[at]).toStdString();
}

} // namespace
} // namespace morvel
