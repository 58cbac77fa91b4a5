#include "core/ui/dialogs.h"
#include "pos/tests/demo_sales.h"
#include "testing/database_test.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <ranges>

namespace morvel {
namespace {

using testing::IsEmpty;

/// A window where the X server shows it.
struct shown_window {
    QRect place;
    /// With the frame that the window manager draws around it.
    QRect framed;
    QImage picture;
};

/// What keeps a window from being worked whole with the mouse on a screen of that size: its frame must lie on
/// the screen, and nothing may reach the right or the bottom edge of its inside, as a control does that its
/// window is too small to hold. Beside the right edge lies what lies beside the left one (a bar across the
/// window, or the background), and along the bottom one colour.
QStringList faults_of_fit(const shown_window& window, QSize screen)
{
    QStringList faults;
    if (!QRect({}, screen).contains(window.framed))
        faults += QString("its frame lies from %1,%2 to %3,%4, off the screen")
                      .arg(window.framed.left())
                      .arg(window.framed.top())
                      .arg(window.framed.right())
                      .arg(window.framed.bottom());
    const QImage& inside = window.picture;
    constexpr int edge = 3;
    const int right = inside.width() - edge, bottom = inside.height() - edge;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < edge; ++x)
            if (inside.pixel(right + x, y) != inside.pixel(x, y)) {
                faults += QString("something reaches its right edge at row %1").arg(y);
                y = inside.height();
                break;
            }
    for (int x = 0; x < inside.width(); ++x)
        for (int y = bottom; y < inside.height(); ++y)
            if (inside.pixel(x, y) != inside.pixel(0, inside.height() - 1)) {
                faults += QString("something reaches its bottom edge at column %1").arg(x);
                x = inside.width();
                break;
            }
    return faults;
}

/// What is wrong with an open drop-down list of that many entries, one of which may be chosen: each entry's
/// text must lie whole in the middle of a row of the list's own, and only the chosen entry be highlighted.
QStringList faults_of_open_list(const QImage& list, int entries, std::optional<int> chosen)
{
    const auto inked = [&](int y) {
        for (int x = 2; x < list.width() - 2; ++x)
            if (qGray(list.pixel(x, y)) < 100)
                return true;
        return false;
    };
    // An accent lies a row or two above its letter.
    constexpr int accent_gap = 3;
    QList<std::pair<int, int>> texts;
    for (int y = 1; y < list.height() - 1; ++y)
        if (inked(y) && (texts.isEmpty() || y - texts.last().second > accent_gap))
            texts += {y, y};
        else if (inked(y))
            texts.last().second = y;

    QStringList faults;
    const int row = (list.height() - 2) / entries;
    if (texts.size() != entries || (list.height() - 2) % entries != 0)
        return {QString("%1 rows of text in a list %2 high, where %3 entries are listed")
                    .arg(texts.size())
                    .arg(list.height())
                    .arg(entries)};
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // Every entry holds a capital letter; a text less tall than one is cut.
    const int capital = QFontMetrics(QApplication::font()).capHeight();
    for (int entry = 0; entry < entries; ++entry) {
        const int top = 1 + entry * row;
        const auto [first, last] = texts[entry];
        if (last - first + 1 < capital)
            faults += QString("the text of entry %1 is cut to %2 rows").arg(entry + 1).arg(last - first + 1);
        else if (std::abs((first + last) / 2 - (top + row / 2)) > 2)
            faults += QString("the text of entry %1 lies at rows %2 to %3, off the middle of rows %4 to %5")
                          .arg(entry + 1)
                          .arg(first)
                          .arg(last)
                          .arg(top)
                          .arg(top + row - 1);
        if ((list.pixelColor(3, top + row / 2) == highlight) != (chosen == entry))
            faults += QString("entry %1 is %2highlighted").arg(entry + 1).arg(chosen == entry ? "not " : "");
    }
    return faults;
}

/// How many columns each grid of the window shows whole, its titles read top to bottom and left to right. A
/// grid's titles are sections of one colour, each with a line of another at its right; a title that the
/// grid's edge cuts, as where the grid scrolls sideways, has none and is not counted.
QList<int> whole_columns(const QImage& window)
{
    const QRgb title = qRgb(0x14, 0x70, 0x7a), line = qRgb(0x4a, 0x93, 0x9b);
    constexpr int least_height = 10, least_width = 60;
    const auto in_titles = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < window.width() && y < window.height() &&
               (window.pixel(x, y) == title || window.pixel(x, y) == line);
    };
    QList<int> grids;
    for (int y = 1; y + least_height < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            if (window.pixel(x, y) != title || in_titles(x - 1, y) || in_titles(x, y - 1) ||
                !in_titles(x, y + least_height))
                continue;
            int end = x, lines = 0;
            bool top = true;
            for (; in_titles(end, y); ++end) {
                lines += window.pixel(end, y) == line;
                top = top && !in_titles(end, y - 1);
            }
            if (top && end - x >= least_width)
                grids += lines;
            x = end;
        }
    return grids;
}

/// Whether each text of the main window's top bar ends in "…", from left to right. The panels lie above the
/// bar's first button, as icons and texts of dark ink on the bar's colour with room between them; a text that
/// ends in "…" has ink only at the foot of its last line at its end.
QList<bool> top_bar_texts_cut(const QImage& window)
{
    const QRgb bar = qRgb(0xe3, 0xee, 0xf0);
    const auto ink = [&](int x, int y) { return qGray(window.pixel(x, y)) < 128; };
    int top = 0;
    while (top < window.height() && window.pixel(1, top) != bar)
        ++top;
    // The first button's inside is white, to the right of its border.
    int bottom = top;
    while (bottom < window.height() && window.pixel(12, bottom) != qRgb(255, 255, 255))
        ++bottom;

    // Ink, with less than that room to the next ink.
    constexpr int within = 8;
    QList<std::pair<int, int>> groups;
    for (int x = 0, last = -within; x < window.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (ink(x, y)) {
                if (x - last >= within)
                    groups += {x, x};
                groups.last().second = last = x;
                break;
            }

    // A picture, then its text.
    QList<bool> cut;
    const int capital = QFontMetrics(QApplication::font()).capHeight();
    constexpr int dots = 8;
    for (qsizetype at = 1; at < groups.size(); at += 2) {
        const auto [left, right] = groups[at];
        int foot = bottom - 1;
        while (foot > top &&
               std::ranges::none_of(std::views::iota(left, right + 1), [&](int x) { return ink(x, foot); }))
            --foot;
        bool tall = false;
        for (int x = right - dots; x <= right; ++x)
            for (int y = foot - capital + 1; y < foot - 2; ++y)
                tall = tall || ink(x, y);
        cut += !tall;
    }
    return cut;
}

/// How the text of the box that has the keys ends: whole, with room after it; in "…"; or cut, as where the
/// box is too narrow for it. The box is the one with the amber frame, two pixels wide, and its last 18 pixels
/// inside the frame are its drop-down button.
enum class text_end { whole, in_dots, cut };

text_end end_of_focused_text(const QImage& window)
{
    const QRgb amber = qRgb(0xe0, 0x8a, 0x1e);
    QRect frame;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (window.pixel(x, y) == amber)
                frame |= QRect(x, y, 1, 1);
    const int left = frame.left() + 2, right = frame.right() - 2 - 18, top = frame.top() + 2,
              bottom = frame.bottom() - 2;
    const auto ink = [&](int x, int y) { return qGray(window.pixel(x, y)) < 128; };
    int end = -1, foot = -1;
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (ink(x, y)) {
                end = x;
                foot = std::max(foot, y);
            }
    if (end < 0)
        throw std::runtime_error("the box that has the keys shows no text");

    // As in the top bar: "…" has ink only at the foot of the line at its end.
    const int capital = QFontMetrics(QApplication::font()).capHeight();
    constexpr int dots = 8;
    bool tall = false;
    for (int x = end - dots; x <= end; ++x)
        for (int y = foot - capital + 1; y < foot - 2; ++y)
            tall = tall || ink(x, y);
    if (!tall)
        return text_end::in_dots;
    return end < right - 3 ? text_end::whole : text_end::cut;
}

/// The built program on an X server of its own, with a screen of that size, worked only through the keyboard.
class real_window : public database_test {
protected:
    explicit real_window(QSize screen = {1366, 768})
    {
        const QString depth = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", depth, "-nolisten", "tcp", "-noreset",
                               "-fbdir", screen_.path()});
        EXPECT_TRUE(server_.waitForReadyRead(60'000));
        environment_.insert("DISPLAY", ':' + QString(server_.readAll()).trimmed());
        environment_.insert("HOME", program_folder());
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        start(manager_, "openbox", {"--sm-disable"});
        start(program, QCoreApplication::applicationDirPath() + "/morvel", {});
        // On the main window's frame, away from every control and from every window's edges, the pointer
        // brings up no tip and hides nothing.
        xdotool({"mousemove", "0", "0"});
    }

    ~real_window() override
    {
        for (QProcess* each : {&program, &manager_, &server_}) {
            each->terminate();
            each->waitForFinished();
        }
    }

    /// Waits until the window of that title has the focus, and presses the keys.
    void in_window(const QString& title, const QString& keys)
    {
        const auto active = [this] { return xdotool({"getactivewindow", "getwindowname"}); };
        for (const QDeadlineTimer limit(30'000); active() != title; QThread::msleep(100))
            if (limit.hasExpired())
                throw std::runtime_error("waiting for " + title.toStdString() + " in " +
                                         active().toStdString());
        if (!keys.isEmpty())
            xdotool(QStringList{"sleep", "0.5", "key", "--delay", "60"} + keys.split(u' '));
    }

    /// Logs in as the administrator at the dining hall of Ate, where a register is open.
    void log_in_at_ate()
    {
        in_window("Acceso al Sistema", "Down Return " + spelt("admin") + " Return " + spelt(test_password) +
                                           " Return c Return Return");
    }

    /// The window, found by its title, as it is now.
    shown_window on_screen(const QString& title) const
    {
        return shown(
            xdotool({"search", "--onlyvisible", "--name", '^' + QRegularExpression::escape(title) + '$'})
                .section(u'\n', 0, 0));
    }

    /// Presses the keys in that window, which bring the focus to a drop-down list, and opens the list with
    /// Alt+Down. Its picture is saved under that name when pictures are.
    QImage open_list(const QString& title, const QString& keys, const QString& name)
    {
        in_window(title, keys);
        const auto wait_for = [&](bool open) {
            for (const QDeadlineTimer limit(10'000); popup().has_value() != open; QThread::msleep(100))
                if (limit.hasExpired())
                    throw std::runtime_error(
                        QString("the list %1 did not %2").arg(name, open ? "open" : "close").toStdString());
            return popup().value_or(QString());
        };
        wait_for(false);
        xdotool({"key", "alt+Down"});
        wait_for(true);
        return open_list_now(name);
    }

    /// The open list or calendar as it is drawn now, saved under that name when pictures are.
    QImage open_list_now(const QString& name) const
    {
        const QString id = popup().value_or(QString());
        if (id.isEmpty())
            throw std::runtime_error("no list is open for " + name.toStdString());
        // Until it is drawn the list may still change.
        const QDeadlineTimer limit(3'000);
        QImage list = shown(id).picture;
        for (QImage last; list != last && !limit.hasExpired(); list = shown(id).picture) {
            last = list;
            QThread::msleep(200);
        }
        save(list, name);
        return list;
    }

    /// Presses the keys in the open list or calendar, and waits a moment for them to be drawn.
    void in_open_list(const QString& keys) const
    {
        xdotool(QStringList{"key", "--delay", "60"} + keys.split(u' '));
        QThread::msleep(300);
    }

    bool list_open() const { return popup().has_value(); }

    /// Clicks there with the mouse, and takes the pointer away again so that it brings up no tip.
    void click(QPoint at) const
    {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        xdotool({"mousemove", "1365", "767"});
    }

    /// The place on the screen of each button of the point of sale's panel, in their order. Only they are
    /// white boxes of their size there.
    QList<QRect> panel_buttons(const QString& title) const
    {
        const shown_window sale = on_screen(title);
        const QImage& picture = sale.picture;
        const auto white = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
                   picture.pixel(x, y) == qRgb(255, 255, 255);
        };
        const auto run = [&](int x, int y, int dx, int dy) {
            int length = 0;
            while (white(x + length * dx, y + length * dy))
                ++length;
            return length;
        };
        QList<QRect> found;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!white(x, y) || white(x - 1, y) || white(x, y - 1))
                    continue;
                const QRect box(x, y, run(x, y, 1, 0), run(x, y, 0, 1));
                if (box.width() >= 96 && box.width() <= 104 && box.height() >= 48 && box.height() <= 56 &&
                    std::ranges::none_of(found, [&](const QRect& each) { return each.intersects(box); }))
                    found += box;
            }
        std::ranges::sort(found, [](const QRect& a, const QRect& b) {
            return std::pair(a.top() / 10, a.left()) < std::pair(b.top() / 10, b.left());
        });
        for (QRect& each : found)
            each.translate(sale.place.topLeft());
        return found;
    }

    /// Saves the whole screen under that name, when pictures are being saved.
    void save_screen(const QString& name) const { save(screen(), name); }

    static QString spelt(const QString& text)
    {
        return text.split("", Qt::SkipEmptyParts).join(u' ').replace("-", "minus");
    }

    QProcess program;

private:
    /// The window of the open list, if there is one: the only kind of the program's own that the window
    /// manager does not frame, but for a tip, which the pointer left in a corner brings up nowhere.
    std::optional<QString> popup() const
    {
        for (const QString& id : xdotool({"search", "--onlyvisible", "--classname", "morvel"}).split(u'\n'))
            if (!id.isEmpty() && xwininfo(id).contains(QRegularExpression("Override Redirect State: +yes")))
                return id;
        return std::nullopt;
    }

    shown_window shown(const QString& id) const
    {
        const QString about = xwininfo(id);
        const auto number = [&](const QString& field) {
            return QRegularExpression(field + ": +(-?\\d+)").match(about).captured(1).toInt();
        };
        const QRect place(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                          number("Height"));
        // Left, right, top and bottom.
        QList<int> frame;
        for (const QString& side : xprop(id, "_NET_FRAME_EXTENTS").section(u'=', 1).split(u','))
            frame += side.trimmed().toInt();
        frame.resize(4);
        return {place, place.adjusted(-frame[0], -frame[2], frame[1], frame[3]), screen().copy(place)};
    }

    /// What the X server shows, from the image of its screen that it keeps in a file.
    QImage screen() const
    {
        QFile file(screen_.filePath("Xvfb_screen0"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the X server keeps no image of its screen");
        const QByteArray image = file.readAll();
        const auto header = [&](int field) { return qFromBigEndian<quint32>(image.constData() + 4 * field); };
        const quint32 start = header(0) + header(19) * 12, width = header(4), height = header(5),
                      line = header(12);
        if (header(11) != 32 || header(7) != 0 || quint64(image.size()) < start + quint64(line) * height)
            throw std::runtime_error("the image of the screen is not of 32 bits a pixel");
        QImage shown(int(width), int(height), QImage::Format_RGB32);
        for (quint32 y = 0; y < height; ++y)
            std::memcpy(shown.scanLine(int(y)), image.constData() + start + y * line, width * 4);
        return shown;
    }

    static void save(const QImage& picture, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("MORVEL_PICTURES"); !folder.isEmpty())
            picture.save(QDir(folder).filePath("real_window-" + name + ".png"));
    }

    QString xprop(const QString& id, const QString& property) const
    {
        QProcess tool;
        start(tool, "xprop", {"-id", id, property});
        tool.waitForFinished();
        return tool.readAllStandardOutput();
    }

    QString xwininfo(const QString& id) const
    {
        QProcess tool;
        start(tool, "xwininfo", {"-id", id});
        tool.waitForFinished();
        return tool.readAllStandardOutput();
    }

    void start(QProcess& process, const QString& name, const QStringList& arguments) const
    {
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(program_folder());
        process.start(name, arguments);
    }

    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        start(tool, "xdotool", arguments);
        tool.waitForFinished();
        return QString(tool.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir screen_;
    QProcess server_, manager_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

TEST_F(real_window, a_user_logs_in_adds_a_site_and_closes_the_program)
{
    const QString notice = "Morvel 5.0  Tesral";
    in_window("Acceso al Sistema", "Down Return " + spelt("admin") + " Return " + spelt(test_password) +
                                       " Return o Return Return");
    in_window("Morvel 5.0", "alt+t");
    in_window("Morvel 5.0", "l");
    in_window("Listado de Locales", "alt+a");
    in_window("Registro de nuevo local",
              "Down Return " + spelt("norte") + " Return n Return " + spelt("piura") + " alt+g");
    in_window(notice, "Return");
    in_window("Listado de Locales", "Escape");
    in_window("Morvel 5.0", "alt+F4");
    in_window(notice, "Return");

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(std::pair(program.exitStatus(), program.exitCode()), std::pair(QProcess::NormalExit, 0));
    EXPECT_EQ(
        sql_text(
            "SELECT LEFT(s.Id_Sesion, 5), s.Estado, b.Accion, l.Desc_Larga, l.Direccion FROM seg_bitacora b "
            "JOIN seg_sesiones s USING (Id_Sesion) JOIN gen_locales l ON l.Id_Local = b.Id_RegTabla"),
        "LC000|0|N|NORTE|PIURA");
}

TEST_F(real_window, every_drop_down_list_opens_whole_with_its_chosen_entry_highlighted)
{
    const auto expect_whole = [this](const QString& title, const QString& keys, const QString& name,
                                     int entries, std::optional<int> chosen = {}) {
        EXPECT_THAT(faults_of_open_list(open_list(title, keys, name), entries, chosen), IsEmpty())
            << name.toStdString();
    };
    const QString log_in = "Acceso al Sistema";
    expect_whole(log_in, "", "servers", 2);
    // With nothing chosen nothing is current: the first Down highlights the first entry.
    in_open_list("Down");
    EXPECT_THAT(faults_of_open_list(open_list_now("servers-first-down"), 2, 0), IsEmpty());
    expect_whole(log_in, "Escape Down", "servers-chosen", 2, 0);
    expect_whole(log_in, "Escape Return " + spelt("admin") + " Return " + spelt(test_password) + " Return",
                 "sites", 3);
    in_open_list("Down");
    EXPECT_THAT(faults_of_open_list(open_list_now("sites-first-down"), 3, 0), IsEmpty());
    in_window(log_in, "Escape c Return Return");

    const QString sale = "Registro de Consumo en Punto de Venta";
    in_window("Morvel 5.0", "alt+c");
    in_window("Morvel 5.0", "p");
    // Back from the diner's box, past the register's tools, to the quick service and the document to issue.
    expect_whole(sale, "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", "quick-services", 3);
    save_screen("point-of-sale");
    expect_whole(sale, "Escape a", "quick-services-chosen", 3, 1);
    expect_whole(sale, "Escape shift+Tab shift+Tab", "documents", 3, 0);
    in_window(sale, "Escape Escape");

    in_window("Morvel 5.0", "alt+f");
    in_window("Morvel 5.0", "c");
    in_window("Listado de Documentos Tributarios Emitidos", "space");
    in_window("Generar nuevo comprobante", "f Return Return Return Return");
    in_window("Condiciones de Pago", "Return");
    in_window("Generar nuevo comprobante", "Tab Tab " + spelt("20500000016") + " Return alt+a");
    const QString line = "Agregar Item al comprobante";
    expect_whole(line, "", "origins", 2);
    expect_whole(line, "Escape i", "origins-chosen", 2, 1);
    expect_whole(line, "Escape Return 2 Return Tab Tab Tab", "price-lists", 2);
    save_screen("invoice-line");
}

TEST_F(real_window, a_question_over_the_quick_service_leaves_the_diner_in_view_and_keeps_it_by_default)
{
    log_in_at_ate();
    const QString sale = "Registro de Consumo en Punto de Venta", quick = "Registro de Consumo Rapido";
    in_window("Morvel 5.0", "alt+c");
    in_window("Morvel 5.0", "p");
    in_window(sale, "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab a Tab space");
    in_window(quick, spelt("41000001") + " Return Escape");
    in_window(message_title, "");
    save_screen("question-over-quick-service");
    const QRect asked_about = on_screen(quick).place, question = on_screen(message_title).place;
    EXPECT_FALSE(question.intersects(asked_about)) << "the question covers the diner's name";

    in_window(message_title, "Return");
    in_window(quick, "Escape");
    in_window(message_title, "alt+s");
    in_window(sale, "");
}

TEST_F(real_window, after_a_refused_meal_pressed_on_the_panel_the_cashier_types_on)
{
    log_in("US001", "LC001");
    demo::sell("1003", {demo::lunch});
    log_in_at_ate();
    const QString sale = "Registro de Consumo en Punto de Venta";
    in_window("Morvel 5.0", "alt+c");
    in_window("Morvel 5.0", "p");
    in_window(sale, spelt("1003") + " Return");
    QThread::msleep(500);
    const QList<QRect> panel = panel_buttons(sale);
    ASSERT_GE(panel.size(), 4) << "the panel's buttons are not found";
    // DESAYUNO, ALMUERZO, CENA, AGUA...
    click(panel[1].center());
    in_window(message_title, "");
    save_screen("refused-meal");
    // Its text selected to be copied, one Enter closes the notice all the same.
    const QRect notice = on_screen(message_title).place;
    click(notice.topLeft() + QPoint(80, 41));
    in_window(message_title, "ctrl+a");
    QThread::msleep(300);
    save_screen("refused-meal-selected");
    in_window(message_title, "Return");
    in_window(sale, "");
    QThread::msleep(500);
    save_screen("keys-after-refused-meal");
    // The keys are in the item's value box: a water is loaded and added, and the sale goes to its collection.
    in_window(sale, "4 Return Return Return alt+g");
    in_window("Registro de Cobro", "");
    save_screen("collection-after-refused-meal");
}

TEST_F(real_window, a_date_box_opens_its_calendar_with_alt_down_and_f4)
{
    log_in_at_ate();
    const QString document = "Generar nuevo comprobante";
    in_window("Morvel 5.0", "alt+f");
    in_window("Morvel 5.0", "c");
    in_window("Listado de Documentos Tributarios Emitidos", "space");
    // The type of document, then the date of issue.
    in_window(document, "f Return");
    for (const QString keys : {"F4", "alt+Down"}) {
        in_window(document, keys);
        for (const QDeadlineTimer limit(10'000); !list_open(); QThread::msleep(100))
            ASSERT_FALSE(limit.hasExpired()) << "no calendar opened with " << keys.toStdString();
        open_list_now("calendar-" + keys);
        save_screen("calendar-over-document-" + keys);
        in_open_list("Right Return");
        for (const QDeadlineTimer limit(10'000); list_open(); QThread::msleep(100))
            ASSERT_FALSE(limit.hasExpired()) << "the calendar did not take Enter";
    }
    save_screen("date-chosen-by-calendar");
}

/// The size of a register's display.
struct display {
    QSize size;

    friend void PrintTo(const display& shown, std::ostream* out) { *out << shown.name().toStdString(); }
    QString name() const { return QString("%1x%2").arg(size.width()).arg(size.height()); }
};

/// The program on the displays of a register, at 1024×768 as well as at 1366×768.
class on_a_register_screen : public real_window, public testing::WithParamInterface<display> {
protected:
    on_a_register_screen() : real_window(GetParam().size) {}

    /// Once the window of that title has the keys, it must lie whole on the screen. A picture of the screen
    /// is saved under that name.
    QImage expect_whole(const QString& title, const QString& name)
    {
        in_window(title, "");
        // A window that has just opened may still be drawing.
        QThread::msleep(700);
        const shown_window window = on_screen(title);
        save_screen(GetParam().name() + '-' + name);
        EXPECT_THAT(faults_of_fit(window, GetParam().size), IsEmpty()) << name.toStdString();
        return window.picture;
    }

    /// The main window, whose top bar shows the user, the session, the site, the database and the clock.
    /// Where some must end in "…", the user's title gives way first, then the database's description, and
    /// only then the session's id and the site's name. At the demo's sites the user's title can give all that
    /// is lacking.
    void expect_main_window(const QString& name)
    {
        const QList<bool> cut = top_bar_texts_cut(expect_whole("Morvel 5.0", name));
        ASSERT_EQ(cut.size(), 5) << name.toStdString() << ": the top bar's texts are not found";
        EXPECT_FALSE(cut[1]) << name.toStdString() << ": the session's id ends in …";
        EXPECT_FALSE(cut[2]) << name.toStdString() << ": the site's name ends in …";
        EXPECT_FALSE(cut[3]) << name.toStdString() << ": the database's description ends in …";
    }
};

TEST_P(on_a_register_screen, the_main_window_and_every_cashiers_screen_lie_whole_on_it)
{
    // A sale of the register, to be listed among its sales.
    log_in("US001", "LC001");
    demo::sell("1003", {demo::lunch});
    in_window("Acceso al Sistema",
              "Down Return " + spelt("supervisor") + " Return " + spelt(test_password) + " Return Return");
    expect_main_window("main-window");

    const QString sale = "Registro de Consumo en Punto de Venta";
    in_window("Morvel 5.0", "alt+c p");
    expect_whole(sale, "point-of-sale");
    // Back from the diner's box, past the register's tools, to the quick service.
    in_window(sale, "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab a Tab space");
    expect_whole("Registro de Consumo Rapido", "quick-consumption");
    in_window("Registro de Consumo Rapido", "Escape");
    in_window(sale, "Tab space");
    const QString sales = "Ventas de la Caja: LC0010000000001     Aperturada: " + date_text(today()) +
                          "          Usuario: CAJERA";
    // The sales, the lines of the current one, what each line served and how the sale was collected, each
    // with all its columns in view, none scrolled sideways.
    EXPECT_EQ(whole_columns(expect_whole(sales, "sales-of-a-register")), QList({6, 4, 1, 4}));
    in_window(sales, "Escape");
    in_window(sale, "Escape");

    // A drink for a diner, to be collected.
    in_window("Morvel 5.0", "alt+c p");
    in_window(sale, spelt("1003") + " Return Tab 5 Return Return Return alt+g");
    expect_whole("Registro de Cobro", "collection");
    in_window("Registro de Cobro", "Escape");
    in_window(sale, "Escape");
    in_window(message_title, "alt+s");

    in_window("Morvel 5.0", "alt+c a");
    expect_whole("Apertura de Caja", "opening-a-register");
    in_window("Apertura de Caja", "Escape");
    in_window("Morvel 5.0", "alt+c c");
    expect_whole("Cierre de Caja", "closing-a-register");
    in_window("Cierre de Caja", "Escape");
    in_window("Morvel 5.0", "alt+c f c");
    expect_whole("Control de Fondo de Operaciones", "fund-control");
    in_window("Control de Fondo de Operaciones", "Escape");

    // Not a cashier's, but wider than the display at 1024×768 with its grid's columns all in view: the grid
    // scrolls sideways instead.
    in_window("Morvel 5.0", "alt+f c");
    expect_whole("Listado de Documentos Tributarios Emitidos", "documents-issued");
    in_window("Listado de Documentos Tributarios Emitidos", "Escape");
    in_window("Morvel 5.0", "");
}

// The longest document to issue, chosen, shows whole where the window has the room for it, and where it has
// not, ends in "…" instead of being cut through a letter.
TEST_P(on_a_register_screen, the_document_to_issue_shows_whole_or_ends_in_dots)
{
    in_window("Acceso al Sistema",
              "Down Return " + spelt("supervisor") + " Return " + spelt(test_password) + " Return Return");
    const QString sale = "Registro de Consumo en Punto de Venta";
    in_window("Morvel 5.0", "alt+c p");
    // Back from the diner's box, past the register's tools and the quick service, to the document to issue.
    in_window(sale, "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab b");
    const text_end shown = end_of_focused_text(expect_whole(sale, "point-of-sale-with-a-receipt"));
    EXPECT_NE(shown, text_end::cut);
    if (GetParam().size.width() >= 1366) {
        EXPECT_EQ(shown, text_end::whole);
    }
}

TEST_P(on_a_register_screen, the_main_window_at_a_site_of_a_longer_name_lies_whole_on_it)
{
    in_window("Acceso al Sistema",
              "Down Return " + spelt("supervisora") + " Return " + spelt(test_password) + " Return Return");
    expect_main_window("main-window-at-lurin");
}

// At the office the site shows its name alone, on one line.
TEST_P(on_a_register_screen, the_main_window_at_the_office_lies_whole_on_it)
{
    in_window("Acceso al Sistema", "Down Return " + spelt("admin") + " Return " + spelt(test_password) +
                                       " Return o Return Return");
    expect_main_window("main-window-at-the-office");
}

INSTANTIATE_TEST_SUITE_P(displays, on_a_register_screen,
                         testing::Values(display{{1024, 768}}, display{{1366, 768}}),
                         [](const auto& shown) { return shown.param.name().toStdString(); });

} // namespace
} // namespace morvel
