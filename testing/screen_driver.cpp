/*
 * Works the program's windows as a person would: it finds controls by name in the front window,
 * sends them mouse and key events, and reads back what they show. Actions run through perform(),
 * which afterwards brings windows_, the list of open windows, up to date and checks them. window()
 * chooses the front one from the modal window and that list, and the searches start there. What
 * cannot be found or used ends in cannot(), which throws with the reason.
 */
#include "testing/screen_driver.h"

#include "app/commands.h"
#include "core/ui/dialogs.h"
#include "core/ui/entry_order.h"
#include "core/ui/lookups.h"
#include "testing/shown_values.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <QThread>

#include <cxxabi.h>

namespace morvel {
namespace {

// The largest size perform() accepts for a window: 1366x740 passes, 1366x741 fails the test.
constexpr QSize smallest_screen(1366, 740);

// Turns "&Guardar" into "Guardar", and also trims and joins runs of spaces, so tests can name a
// control by its plain caption.
QString without_access_key(const QString& caption) { return QString(caption).remove(u'&').simplified(); }

bool is_called(const QWidget& widget, const QString& name)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return widget.accessibleName().simplified() == name ||
           (button && without_access_key(button->text()) == name);
}

/// The widget itself or the first one inside it that is of that kind.
template <class Kind>
Kind* part_of(QWidget& widget)
{
    for (QWidget* each : entry_order(widget))
        if (auto* found = dynamic_cast<Kind*>(each))
            return found;
    return nullptr;
}

QString row_text(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(row, column);
        const QVariant tick = cell.data(Qt::CheckStateRole);
        // A cell with a tick gives 1 or 0 and its text is left out. A half-set tick counts as 0.
        cells += tick.isValid() ? QString::number(tick.toInt() == Qt::Checked) : cell.data().toString();
    }
    return cells.join(u'|');
}

/// The first that is the text, or else the first that holds it; -1 for none.
int position_of(const QStringList& texts, const QString& wanted)
{
    const auto holding =
        std::ranges::find_if(texts, [&](const QString& text) { return text.contains(wanted); });
    // An exact match wins over an earlier partial one: among "Ana Ruiz" and "Ana", the text "Ana"
    // gives 1, not 0. When neither exists, indexOf() supplies the -1.
    return int(texts.contains(wanted) || holding == texts.end() ? texts.indexOf(wanted)
                                                                : holding - texts.begin());
}

QString class_name(const QWidget& widget)
{
    // The demangled name is allocated with malloc, so it must be released with free and not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

void send_key(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(key), text, modifiers);
}

} // namespace

screen_driver::~screen_driver()
{
    if (const auto* unread = dynamic_cast<frm_mensaje*>(QApplication::activeModalWidget()))
        ADD_FAILURE() << "the test did not expect this message: " << unread->texto();
    // Closes the dialogs still open, the topmost first. The call names QDialog::done so that a
    // dialog's own override cannot object, and the limit of 50 ends the loop if dialogs keep
    // appearing.
    for (int attempt = 0; attempt < 50 && QApplication::activeModalWidget(); ++attempt)
        stage_.perform([] { static_cast<QDialog*>(QApplication::activeModalWidget())->QDialog::done(0); });
}

void screen_driver::perform(const std::function<void()>& action)
{
    stage_.perform(action);

    // Closed and deleted windows leave the list before new ones are added, so the last entry is a
    // visible one.
    windows_.removeIf([](const QWidget* each) { return !each || !each->isVisible(); });
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (!each->isVisible() || each->windowType() == Qt::ToolTip || windows_.contains(each))
            continue;
        // A window with a parent goes on top, at the end; one without goes to the bottom. If the
        // list holds a main window and its child, a new parentless window lands before both and
        // the child stays in front.
        windows_.insert(each->parentWidget() ? windows_.size() : 0, each);
        EXPECT_TRUE(each->size().boundedTo(smallest_screen) == each->size())
            << class_name(*each) << " does not fit the screen: " << each->width() << "x" << each->height();
    }
    QStringList messages;
    for (const QWidget* each : std::as_const(windows_))
        if (const auto* box = dynamic_cast<const frm_mensaje*>(each))
            messages += box->texto();
    EXPECT_LE(messages.size(), 1) << "messages open together: " << messages.join(" | ").toStdString();
    if (windows_.isEmpty())
        return;
    // A widget has the focus only while its window is the active one, and move_focus() depends on
    // that.
    if (QApplication::activeWindow() != &window())
        stage_.perform([this] { window().activateWindow(); });
    picture(class_name(window()));
}

QWidget& screen_driver::window() const
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A modeless screen opened from a modal one lies over it.
        const bool covered =
            !windows_.isEmpty() && windows_.last() && windows_.last()->parentWidget() == modal;
        return covered ? *windows_.last() : *modal;
    }
    if (windows_.isEmpty())
        throw std::runtime_error("no window is open");
    return *windows_.last();
}

void screen_driver::cannot(const QString& what) const
{
    const auto* notice = dynamic_cast<frm_mensaje*>(&window());
    // When a message is in front, its text joins the error, as it is often the reason why the
    // control could not be reached.
    throw std::runtime_error(QString("cannot %1 in \"%2\"%3")
                                 .arg(what, title(), notice ? ", which says: " + notice->texto() : "")
                                 .toStdString());
}

QWidget* screen_driver::find_or_null(const QString& control) const
{
    const QString name = control.section(u'#', 0, 0).simplified();
    // "Importe#2" leaves one match to skip and so gives the second visible control of that name.
    // Without a number this starts at -1, and the first match is taken.
    int skipped = control.section(u'#', 1).toInt() - 1;
    // The counter comes last in the condition, so it goes down only for visible controls that bear
    // the name.
    for (QWidget* each : entry_order(window()))
        if (each->isVisible() && is_called(*each, name) && skipped-- <= 0)
            return each;
    return nullptr;
}

QWidget& screen_driver::find(const QString& control) const
{
    if (QWidget* found = find_or_null(control))
        return *found;
    cannot("find \"" + control + '"');
}

QWidget& screen_driver::usable(const QString& control) const
{
    if (!enabled(control))
        cannot("use the locked \"" + control + '"');
    return find(control);
}

QAbstractItemView& screen_driver::find_view(const QString& view) const
{
    // An empty text means the first visible list of the window and "#2" the second. Any other text
    // names a control, and the first visible list in it is taken.
    const bool by_position = view.isEmpty() || view.startsWith(u'#');
    int skipped = by_position ? view.mid(1).toInt() - 1 : 0;
    for (QWidget* each : entry_order(by_position ? window() : find(view)))
        if (auto* found = qobject_cast<QAbstractItemView*>(each);
            found && found->isVisible() && skipped-- <= 0)
            return *found;
    cannot("find the list \"" + view + '"');
}

void screen_driver::run(const QString& comando)
{
    perform([=] { run_command(comando); });
}

void screen_driver::menu(const QString& entry)
{
    // The menus are out of reach while a modal window is open, as they are for a person. Disabled
    // entries and those that open a submenu are passed over.
    if (!QApplication::activeModalWidget())
        for (const QMenu* each : current_window()->findChildren<QMenu*>())
            for (QAction* action : each->actions())
                if (without_access_key(action->text()) == entry && action->isEnabled() && !action->menu())
                    return perform([action] { action->trigger(); });
    cannot("choose the menu entry \"" + entry + '"');
}

void screen_driver::click(QWidget& widget, QPoint at)
{
    // Press and release are separate steps because the press can already bring another window to
    // the front.
    const QWidget* before = &window();
    perform([&widget, at] { QTest::mousePress(&widget, Qt::LeftButton, {}, at); });
    // A message from the box that was left takes the rest of the click.
    if (&window() == before)
        perform([&widget, at] { QTest::mouseRelease(&widget, Qt::LeftButton, {}, at); });
}

void screen_driver::move_focus(QWidget& widget, const QString& name)
{
    perform([&widget] { widget.setFocus(Qt::MouseFocusReason); });
    // The box that was left may have sent the focus elsewhere; a person clicks again.
    if (widget.window() == &window() && !widget.hasFocus())
        perform([&widget] { widget.setFocus(Qt::MouseFocusReason); });
    // This also catches a message that came up in between, and cannot() then reports its text.
    if (!widget.hasFocus())
        cannot("get the focus to \"" + name + '"');
}

void screen_driver::press(const QString& button)
{
    QWidget& found = usable(button);
    // A check box answers only on its mark and caption, so a click in the middle of a wide one
    // could miss. Near the left edge it hits both check boxes and push buttons.
    click(found, {8, found.height() / 2});
}

void screen_driver::type(const QString& box, const QString& text)
{
    const QList<QWidget*> parts = entry_order(usable(box));
    // In a control made of several parts, the text goes to the first part that takes entry and is
    // not a button.
    const auto target = std::ranges::find_if(parts, [](const QWidget* each) {
        return takes_entry(*each) && !qobject_cast<const QAbstractButton*>(each);
    });
    if (target == parts.end())
        cannot("type in \"" + box + '"');
    move_focus(**target, box);
    // Everything is selected first, so the new text replaces the old. An empty text has no keys to
    // send, so the selection is deleted instead.
    key(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? key(Qt::Key_Delete) : keys(text);
}

void screen_driver::enter(const QString& box, const QString& text)
{
    type(box, text);
    key(Qt::Key_Return);
}

QWidget& screen_driver::key_target() const
{
    // An open drop-down list takes the keys as long as it is open.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? *popup->focusWidget() : *popup;
    return window().focusWidget() ? *window().focusWidget() : window();
}

void screen_driver::keys(const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\n' || c == u'\t') {
            // Return and Tab take the full perform(), since they can leave the box and open a
            // window.
            key(c == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
            continue;
        }
        // A character that takes two places, such as an emoji, is one key.
        const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const QString typed = text.mid(at, pair ? 2 : 1);
        // Qt numbers letter keys by their capitals, so "a" is sent as key 65 with the text "a".
        const int code = pair ? int(QChar::surrogateToUcs4(c, text[at + 1])) : c.toUpper().unicode();
        // Steps over the second half of a pair; the loop's own step passes the first.
        at += pair ? 1 : 0;
        // The target is looked up for each character, because the one before may have moved the
        // focus or opened a list.
        stage_.perform([typed, code, target = &key_target()] { send_key(*target, code, {}, typed); });
    }
    // The characters above skip the checks and the picture of perform(), so both are made once
    // here for the whole text.
    perform([] {});
}

void screen_driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    perform([=, target = &key_target()] { send_key(*target, key, modifiers, {}); });
}

void screen_driver::tick(const QString& box, bool ticked)
{
    // A box that already stands as wanted is not clicked, so it may even be locked.
    if ((shown(box) == "1") != ticked)
        press(box);
}

void screen_driver::choose(const QString& list, const QString& entry)
{
    auto* box = part_of<QComboBox>(usable(list));
    if (box)
        move_focus(*box, list);
    // Without a combo box, entries() throws here, before the null box is used below.
    const int position = position_of(entries(list), entry);
    if (position < 0)
        cannot("choose \"" + entry + "\" among: " + entries(list).join(", "));
    perform([=] {
        box->setCurrentIndex(position);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is emitted by hand for the code that listens to it.
        Q_EMIT box->activated(position);
    });
}

void screen_driver::open_page(const QString& title)
{
    for (QTabBar* bar : window().findChildren<QTabBar*>())
        for (int page = 0; page < bar->count(); ++page)
            if (without_access_key(bar->tabText(page)) == title && bar->isTabEnabled(page))
                return click(*bar, bar->tabRect(page).center());
    cannot("open the page \"" + title + '"');
}

void screen_driver::search(const QString& lookup)
{
    auto* button = part_of<btn>(usable(lookup));
    if (!button || !button->isEnabled())
        cannot("search in \"" + lookup + '"');
    click(*button);
}

void screen_driver::pick(const QString& lookup, const QString& entry)
{
    search(lookup);
    open_row(entry);
}

QPoint screen_driver::row_position(const QString& text, const QString& view) const
{
    QAbstractItemView& list = find_view(view);
    const QModelIndex found = list.model()->index(position_of(rows(view), text), 0);
    // A text that is in no row gives position -1 and so an invalid index, which ends here with the
    // rows that there are.
    if (!found.isValid() || !list.isEnabled())
        cannot("use the row \"" + text + "\" among: " + rows(view).join(", "));
    // The row must be scrolled into view first, since its rectangle is measured within the visible
    // area.
    list.scrollTo(found);
    return list.visualRect(found).topLeft() + QPoint(4, 4);
}

void screen_driver::select_row(const QString& text, const QString& view)
{
    click(*find_view(view).viewport(), row_position(text, view));
}

void screen_driver::open_row(const QString& text, const QString& view)
{
    QWidget* area = find_view(view).viewport();
    const QPoint at = row_position(text, view);
    click(*area, at);
    perform([=] {
        // The second click is sent as a double-click event of its own, after a complete first
        // click has selected the row.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, area->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(area, &second);
    });
}

void screen_driver::choose_file(const QString& path)
{
    // This is the name of the box in Qt's own file dialog; a dialog drawn by the desktop has no
    // such widget. Finding it is also what justifies the cast to QDialog below.
    auto* name = window().findChild<QLineEdit*>("fileNameEdit");
    if (!name)
        cannot("choose a file");
    perform([=, dialog = static_cast<QDialog*>(&window())] {
        name->setText(path);
        dialog->accept();
    });
}

void screen_driver::close()
{
    perform([target = &window()] { target->close(); });
}

QString screen_driver::message()
{
    // Empty when the front window is no message, so a test can also use it to check that none came
    // up.
    return dynamic_cast<frm_mensaje*>(&window()) ? answer("Aceptar") : QString();
}

QString screen_driver::awaited_message()
{
    // The outcome of the wait is not needed: if no message came in time, message() gives an empty
    // text.
    wait_until([this] { return dynamic_cast<frm_mensaje*>(&window()) != nullptr; });
    return message();
}

QString screen_driver::answer(const QString& button)
{
    const auto* box = dynamic_cast<frm_mensaje*>(&window());
    if (!box)
        cannot("find a question");
    // The text is taken before the click, which may close the box and destroy it.
    const QString text = box->texto();
    press(button);
    return text;
}

bool screen_driver::wait_until(const std::function<bool()>& holds)
{
    // The condition is tested before any waiting. Each empty perform() lets the program go on and
    // updates the list of windows, for ten seconds at most.
    for (const QDeadlineTimer limit(10'000); !holds() && !limit.hasExpired(); QThread::msleep(10))
        perform([] {});
    return holds();
}

QString screen_driver::shown(const QString& control) const
{
    for (QWidget* each : entry_order(find(control))) {
        if (const auto* box = qobject_cast<QLineEdit*>(each))
            return box->text();
        if (const auto* box = qobject_cast<QPlainTextEdit*>(each))
            return box->toPlainText();
        if (const auto* box = qobject_cast<QSpinBox*>(each))
            return box->text();
        if (const auto* list = qobject_cast<QComboBox*>(each))
            return list->currentText();
        if (const auto* box = qobject_cast<QAbstractButton*>(each))
            return QString::number(box->isChecked());
    }
    // Reached only when no part of the control holds a value. Anything but a label then gives an
    // empty text.
    const auto* label = qobject_cast<QLabel*>(&find(control));
    return label ? label->text() : QString();
}

bool screen_driver::enabled(const QString& control) const
{
    const QWidget& found = find(control);
    // A widget without a "readOnly" property gives an invalid value, which counts as false, so
    // only its enabled state decides.
    return found.isEnabled() && !found.property("readOnly").toBool();
}

QString screen_driver::focused() const
{
    // Climbs from the focused widget to the first one with a caption or name. The name of a part
    // directly inside a lookup is passed over, so that the lookup's own name is given.
    for (const QWidget* each = window().focusWidget(); each; each = each->parentWidget()) {
        const auto* button = qobject_cast<const QAbstractButton*>(each);
        if (button && !button->text().isEmpty())
            return without_access_key(button->text());
        if (!each->accessibleName().isEmpty() && !dynamic_cast<const lookup*>(each->parentWidget()))
            return each->accessibleName();
    }
    return {};
}

QStringList screen_driver::entries(const QString& list) const
{
    const auto* box = part_of<QComboBox>(find(list));
    if (!box)
        cannot("find the list \"" + list + '"');
    QStringList texts;
    for (int at = 0; at < box->count(); ++at)
        texts += box->itemText(at);
    return texts;
}

QStringList screen_driver::rows(const QString& view) const
{
    const QAbstractItemModel& model = *find_view(view).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts += row_text(model, row);
    return texts;
}

QString screen_driver::current_row(const QString& view) const
{
    // With no current row the index is -1, for which value() gives an empty text.
    return rows(view).value(find_view(view).currentIndex().row());
}

void screen_driver::picture(const QString& name) const
{
    const QString folder = qEnvironmentVariable("MORVEL_PICTURES");
    // Pictures are made only when MORVEL_PICTURES names a folder. perform() names them after the
    // window's class, so a later picture of the same class replaces the earlier one.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window().grab().save(folder + '/' + name + ".png");
}

void screen_driver::picture_over(const QString& name) const
{
    const QString folder = qEnvironmentVariable("MORVEL_PICTURES");
    QWidget& top = window();
    QWidget* below = top.parentWidget() ? top.parentWidget()->window() : nullptr;
    // Without a window below, only the front one is pictured. Without a folder, picture() does
    // nothing either.
    if (folder.isEmpty() || !below || !QDir().mkpath(folder))
        return picture(name);
    // The desktop's frames are not drawn: a line stands for the message's.
    const QRect under = below->geometry(), over = top.geometry(), both = under.united(over);
    QPixmap canvas(both.size());
    canvas.fill(Qt::darkGray);
    QPainter painter(&canvas);
    // Positions on the desktop become positions on the canvas by taking off the corner of the
    // joint area. With the lower window at (100, 100) and the message at (50, 120), that corner is
    // (50, 100), so they are drawn at (50, 0) and (0, 20).
    painter.drawPixmap(under.topLeft() - both.topLeft(), below->grab());
    painter.drawPixmap(over.topLeft() - both.topLeft(), top.grab());
    painter.setPen(Qt::darkGray);
    // drawRect() covers one pixel more than the width and height it is given, so moving only the
    // top left corner out puts the line just outside the message on all four sides.
    painter.drawRect(over.translated(-both.topLeft()).adjusted(-1, -1, 0, 0));
    painter.end();
    canvas.save(folder + '/' + name + ".png");
}

} // namespace morvel
