#pragma once

#include "testing/stage.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;

namespace morvel {

/// The person in front of the program. Every action goes to the window on top and returns when the program
/// waits again, be it in a dialog that the action opened. What a person could not do throws, with the name of
/// the window on top and its message, if it is one.
///
/// A control is named by its label, caption or tip; "Monto#2" is the second of that name. A grid or list is
/// named by its label or its group's title, or by position as "#2"; without a name it is the first.
///
/// With MORVEL_PICTURES=<folder>, the last look of each window is saved there under its class's name.
class screen_driver {
public:
    ~screen_driver();

    /// Runs a menu command, such as "frm_locales_listado".
    void run(const QString& comando);
    /// Runs code as a handler would: `user.start([&] { answer = show_modal<frm_x>(id); })`.
    void start(const std::function<void()>& action) { perform(action); }
    /// Chooses an entry of the main window's menu bar.
    void menu(const QString& entry);

    void press(const QString& button);
    /// Clicks the box and replaces its text, staying in it.
    void type(const QString& box, const QString& text);
    /// The same, followed by Enter.
    void enter(const QString& box, const QString& text);
    void tick(const QString& box, bool ticked = true);
    /// The entry of a drop-down list that holds the text.
    void choose(const QString& list, const QString& entry);
    void open_page(const QString& title);
    /// Presses a lookup's button.
    void search(const QString& lookup);
    /// The same, and picks the entry that holds the text.
    void pick(const QString& lookup, const QString& entry);
    /// Clicks, or double-clicks, the first row that holds the text.
    void select_row(const QString& text, const QString& view = {});
    void open_row(const QString& text, const QString& view = {});
    /// Answers the file dialog on top.
    void choose_file(const QString& path);
    /// Keys for whatever has the focus; "\n" is Enter and "\t" Tab.
    void keys(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// The window's close box.
    void close();

    /// The text of the notice on top, which is then dismissed; empty when there is none.
    QString message();
    /// The same, once a notice has come, as one told when an outside program answers.
    QString awaited_message();
    /// The text of the question on top, which is then answered with "Si" or "No".
    QString answer(const QString& button);
    /// Lets time pass until the condition holds; false after ten seconds.
    bool wait_until(const std::function<bool()>& holds);

    QWidget& window() const;
    QString title() const { return window().windowTitle(); }
    /// A box's text, a list's chosen entry, a lookup's description, or "1" or "0" for a check box.
    QString shown(const QString& control) const;
    bool enabled(const QString& control) const;
    bool has(const QString& control) const { return find_or_null(control) != nullptr; }
    /// The name of the control that has the focus.
    QString focused() const;
    /// The entries of a drop-down list.
    QStringList entries(const QString& list) const;
    /// The rows of a grid or list, with their cells joined by "|" and a tick as "1" or "0".
    QStringList rows(const QString& view = {}) const;
    QString current_row(const QString& view = {}) const;
    QWidget& find(const QString& control) const;

    /// Saves the window on top under that name, when pictures are being saved.
    void picture(const QString& name) const;
    /// The same, drawn where it lies over the window that it belongs to, as a message over its screen.
    void picture_over(const QString& name) const;

private:
    void perform(const std::function<void()>& action);
    void click(QWidget& widget, QPoint at = {});
    void move_focus(QWidget& widget, const QString& name);
    QWidget& key_target() const;
    QWidget* find_or_null(const QString& control) const;
    QWidget& usable(const QString& control) const;
    QAbstractItemView& find_view(const QString& view) const;
    QPoint row_position(const QString& text, const QString& view) const;
    [[noreturn]] void cannot(const QString& what) const;

    stage stage_;
    /// The open windows, the one on top last.
    QList<QPointer<QWidget>> windows_;
};

} // namespace morvel
