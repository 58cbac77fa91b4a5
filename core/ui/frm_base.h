#pragma once

#include "core/system/sistema.h"
#include "core/ui/boxes.h"
#include "core/ui/buttons.h"
#include "core/ui/choices.h"
#include "core/ui/grd.h"
#include "core/ui/layout.h"

#include <QDialog>
#include <QPointer>

namespace morvel {

/// The window that screens open over.
void set_main_window(QWidget* window);
/// The parent for a dialog that opens now: the screen being worked in, which gets the focus back.
QWidget* current_window();

/// The base of every screen. Its constructor states its controls and layout; prepare() loads its data.
class frm_base : public QDialog {
public:
    explicit frm_base(const QString& caption = "Formulario Base");

    /// Prepares and shows the screen; false when it refused to open. A modal one is waited for.
    bool present(Qt::WindowModality modality);

    void done(int result) override;
    void reject() override;

protected:
    /// False, after saying why, keeps the screen from opening.
    virtual bool prepare() { return true; }
    /// Asked when the user closes the window.
    virtual bool may_close() { return closable_; }
    /// Whether closing would lose work that the user typed; Esc and the close box then ask first.
    virtual bool holds_unsaved_work() { return false; }
    /// Whether a field holds something else than when the screen opened, or a grid shows a line that it did
    /// not show then.
    [[nodiscard]] bool typed_since_opened() { return control_base::any_changed(*this); }
    /// Takes what the screen shows now as what it loaded: after a save that leaves it open, or once it shows
    /// another record.
    void note_loaded() { control_base::note_loaded(*this); }

    void set_layout(const part& content) { content.fill(*this, 12); }
    void remove_close_box();
    /// Gives the window the size of its contents again.
    void fit();

    /// The `required` and `check` of the controls, in the order in which they were stated.
    [[nodiscard]] bool passes_checks() { return control_base::run_checks(*this); }
    /// Shows what the bound variables hold now.
    void show_record() { control_base::show_bound(*this); }

    /// Writes the audit row of `accion` on that record, when the screen names its table.
    void bitacora(const QString& id_registro);

    /// Hides QDialog's signal of the same name.
    [[nodiscard]] static bool accepted(const action_result& answer) { return morvel::accepted(answer); }

    /// A control that the screen owns and needs no name for.
    template <class Control, class... Args>
    Control& make(Args&&... args)
    {
        auto* made = new Control(std::forward<Args>(args)...);
        made->setParent(this);
        return *made;
    }

    // Controls bound to a variable, as a rule a column of the record being edited.
    txt& text(QString& variable) { return make<txt>().bind(variable); }
    txt& key(QString& variable) { return text(variable).read_only().chars(16); }
    edt& memo(QString& variable) { return make<edt>().bind(variable); }
    txtmonto& amount(decimal& variable, const QString& mask) { return make<txtmonto>(mask).bind(variable); }
    spn& number(int& variable, int lowest, int highest) { return make<spn>(lowest, highest).bind(variable); }
    txtfecha& date(QDate& variable) { return make<txtfecha>().bind(variable); }
    txthora& time(int& variable) { return make<txthora>().bind(variable); }
    chk& flag(const QString& caption, int& variable) { return make<chk>(caption).bind(variable); }
    cmb& choice(QString& variable, const options& entries) { return make<cmb>(entries).bind(variable); }

    /// A box that only shows.
    txt& shown(const QString& content);
    etiqueta& label(const QString& content) { return make<etiqueta>(content); }
    btn& button(const QString& caption, const QString& picture, std::function<void()> action);
    /// A button that acts on the grid's current row, and does nothing when there is none.
    btn& row_button(const QString& caption, const QString& picture, const grd& grid, grd::row_handler action);

    bool focusNextPrevChild(bool forward) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    /// For the audit log: the table id of what the screen edits, and what it is doing ("N", "E", ...).
    QString id_tabla;
    QString accion;

private:
    /// After a modal screen over this one closes: a click on a button that takes no focus, or beside the
    /// controls, left the keys with the window itself; they go back to the control that had them last.
    void take_back_keys();

    bool closable_ = true;
    QPointer<QWidget> had_keys_;
};

/// A modal screen with an answer. Closed in any other way than by finish(), it has none.
template <class Answer = QString>
class modal_form : public frm_base {
public:
    using frm_base::frm_base;

    std::optional<Answer> retorno;

protected:
    /// Answers and closes. An id, as the answer of a screen that names its table, goes to the audit log.
    void finish(const Answer& answer)
    {
        retorno = answer;
        accept();
        if constexpr (std::same_as<Answer, QString>)
            bitacora(answer);
    }
};

/// Opens a screen, waits until it closes and gives its answer, if it is of a kind that has one.
template <class Screen, class... Args>
auto show_modal(Args&&... args)
{
    Screen screen{std::forward<Args>(args)...};
    screen.present(Qt::ApplicationModal);
    if constexpr (requires { screen.retorno; })
        return std::move(screen.retorno);
}

template <class Screen, class... Args>
void show_modeless(Args&&... args)
{
    auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
    if (screen->present(Qt::NonModal))
        screen.release()->setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace morvel
