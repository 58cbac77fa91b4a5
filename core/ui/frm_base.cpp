#include "core/ui/frm_base.h"

#include "core/system/services.h"
#include "core/ui/entry_order.h"
#include "core/ui/pictures.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

namespace morvel {
namespace {

/// What a window leaves of the screen's free area for its frame: a narrow border on each side, and the title
/// with room for a desktop's panel.
constexpr QSize frame_room(10, 68);

constexpr auto close_without_saving = "Existen cambios que no se han grabado, ¿Desea cerrar sin grabar?";

QPointer<QWidget> main_window;
QPointer<QWidget> last_modeless;

} // namespace

void set_main_window(QWidget* window) { main_window = window; }

QWidget* current_window()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Between one dialog and the next no window is active yet.
    const bool in_modeless =
        last_modeless && last_modeless->isVisible() && QApplication::activeWindow() != main_window;
    return in_modeless ? last_modeless : main_window;
}

frm_base::frm_base(const QString& caption) : QDialog(current_window())
{
    setWindowTitle(caption);
    setWindowIcon(load_icon("iconsistema.ico"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A click beside the controls, or on a disabled one, then leaves the current box like any other click.
    setFocusPolicy(Qt::ClickFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == this)
            had_keys_ = now;
    });
}

bool frm_base::present(Qt::WindowModality modality)
{
    transaction::abandon();
    if (!prepare())
        return false;
    control_base::apply_conditions(this);
    note_loaded();
    fit();
    if (!focusWidget() || !takes_entry(*focusWidget()))
        focus_first(*this);

    setWindowModality(modality);
    if (modality != Qt::NonModal) {
        exec();
        return true;
    }
    // It outlives the modeless screen that opened it; over a modal one it can work only as its child.
    if (!QApplication::activeModalWidget())
        setParent(main_window, windowFlags());
    show();
    return true;
}

void frm_base::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this && !isModal())
        last_modeless = this;
    QDialog::changeEvent(event);
}

void frm_base::fit()
{
    ensurePolished();
    if (!layout())
        return;
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    layout()->activate();
    // On a small screen the controls give up room they would like rather than the window reaching past it.
    const QSize room = screen()->availableGeometry().size() - frame_room;
    if (minimumSizeHint().width() > room.width()) {
        control_base::narrow(*this);
        layout()->activate();
    }
    if (minimumSizeHint().width() > room.width()) {
        control_base::let_grids_scroll(*this);
        layout()->activate();
    }
    setFixedSize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
}

void frm_base::done(int result)
{
    const bool was_modal = isModal() && isVisible();
    QDialog::done(result);
    // When two dialogs close at once, the window manager is left with nothing to give the focus to.
    if (was_modal && parentWidget()) {
        parentWidget()->activateWindow();
        if (auto* under = dynamic_cast<frm_base*>(parentWidget()->window()))
            under->take_back_keys();
    }
    if (was_modal && lProduccion)
        services.rebuild_menu();
}

void frm_base::take_back_keys()
{
    // Given to an inactive window, the keys wait for it to be active again.
    if ((!focusWidget() || focusWidget() == this) && had_keys_ && had_keys_->isEnabled() &&
        had_keys_->isVisible())
        had_keys_->setFocus(Qt::OtherFocusReason);
}

void frm_base::reject()
{
    run_handler([this] {
        if (may_close() && (!holds_unsaved_work() || pregunta_descartar(close_without_saving)))
            QDialog::reject();
    });
}

void frm_base::remove_close_box()
{
    closable_ = false;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void frm_base::bitacora(const QString& id_registro)
{
    if (id_tabla.isEmpty())
        return;
    seg_bitacora row = sistema::audit_row(id_tabla, accion, id_registro);
    if (const auto id = sistema::generar_indice_local("SEG00")) {
        row.Id_Registro = *id;
        services.bitacora_insertar(row);
    }
}

txt& frm_base::shown(const QString& content)
{
    txt& box = make<txt>().read_only();
    box.set_value(content);
    return box;
}

btn& frm_base::button(const QString& caption, const QString& picture, std::function<void()> action)
{
    return make<btn>(caption, picture).on_click(std::move(action));
}

btn& frm_base::row_button(const QString& caption, const QString& picture, const grd& grid,
                          grd::row_handler action)
{
    return button(caption, picture, [&grid, action] {
        if (const record row = grid.current())
            action(row);
    });
}

bool frm_base::focusNextPrevChild(bool forward)
{
    const QWidget* from = focusWidget();
    // A leave handler may itself have sent the focus somewhere.
    if (control_base::leave_current(*this) && focusWidget() == from)
        focus_neighbour(*this, forward);
    return true;
}

void frm_base::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        focusNextPrevChild(true);
    else
        QDialog::keyPressEvent(event);
}

} // namespace morvel
