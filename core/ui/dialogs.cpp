#include "core/ui/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace morvel {
namespace {

constexpr int message_width = 400;
constexpr int most_option_buttons = 10;

/// Drawn over the window that works, and not as one of its own, so that it never covers a message.
class progress_panel : public progress_note {
public:
    progress_panel() : panel_(current_window())
    {
        panel_.setObjectName("progress");
        bar_.setTextVisible(false);
        vbox{text_.wrapped(300), bar_}.fill(panel_, 16);
    }

    void show(const QString& text, qsizetype done, qsizetype total) override
    {
        constexpr int repaint_interval_ms = 50;
        if (painted_.isValid() && painted_.elapsed() < repaint_interval_ms)
            return;
        text_.setText(text);
        bar_.setVisible(total > 0);
        bar_.setRange(0, int(total));
        bar_.setValue(int(done));
        panel_.adjustSize();
        if (const QWidget* owner = panel_.parentWidget())
            panel_.move(owner->rect().center() - panel_.rect().center());
        panel_.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        painted_.start();
    }

private:
    QFrame panel_;
    etiqueta text_;
    QProgressBar bar_;
    QElapsedTimer painted_;
};

/// The window's place beside the one that it belongs to, on the right if there is room, then on the left,
/// below or above it; none when there is no room anywhere.
std::optional<QPoint> place_beside(const QWidget& window, const QWidget& owner)
{
    const QRect covered = owner.frameGeometry();
    // Before it is shown its own frame is not known; the window manager gives it the owner's.
    const QRect inner = owner.geometry();
    const QSize size =
        window.size().grownBy({inner.left() - covered.left(), inner.top() - covered.top(),
                               covered.right() - inner.right(), covered.bottom() - inner.bottom()});
    const QRect screen = owner.screen()->availableGeometry();
    const auto within = [&](int from, int length, int first, int last) {
        return std::clamp(from, first, std::max(first, last - length + 1));
    };
    const int left =
        within(covered.center().x() - size.width() / 2, size.width(), screen.left(), screen.right());
    const int top =
        within(covered.center().y() - size.height() / 2, size.height(), screen.top(), screen.bottom());
    if (screen.right() - covered.right() >= size.width())
        return QPoint(covered.right() + 1, top);
    if (covered.left() - screen.left() >= size.width())
        return QPoint(covered.left() - size.width(), top);
    if (screen.bottom() - covered.bottom() >= size.height())
        return QPoint(left, covered.bottom() + 1);
    if (covered.top() - screen.top() >= size.height())
        return QPoint(left, covered.top() - size.height());
    return std::nullopt;
}

/// Two to a row, in their order; a last one that would stand alone joins the row above, beside its fellows.
part option_rows(const QList<part>& buttons)
{
    constexpr int widest_row = 3;
    if (buttons.size() % 2 == 0 || buttons.size() == 1)
        return tiles(2, buttons);
    if (buttons.size() == widest_row)
        return tiles(widest_row, buttons);
    return vbox{tiles(2, buttons.first(buttons.size() - widest_row)),
                tiles(widest_row, buttons.last(widest_row))};
}

struct notice {
    QString text, title, picture;
};

/// The notices that came while a message was open.
QList<notice> waiting;

bool message_open() { return dynamic_cast<frm_mensaje*>(QApplication::activeModalWidget()); }

std::optional<QString> show_message(const QString& texto, const QString& tipo,
                                    const QString& title = message_title,
                                    const QString& picture = "iconsistema.ico",
                                    frm_mensaje::focus focused = frm_mensaje::focus::first);

/// Told from the event loop while a message is open, as when an outside program answers, a notice waits
/// until it closes: two messages are never open together.
void notify(const QString& text, const QString& title, const QString& picture)
{
    if (message_open())
        waiting += {text, title, picture};
    else
        show_message(text, "M", title, picture);
}

std::optional<QString> show_message(const QString& texto, const QString& tipo, const QString& title,
                                    const QString& picture, frm_mensaje::focus focused)
{
    auto answer = show_modal<frm_mensaje>(texto, tipo, title, picture, focused);
    // The notices that waited come after whatever the answer leads to, once the program waits again.
    if (!waiting.isEmpty())
        QTimer::singleShot(0, qApp, [] {
            if (!waiting.isEmpty() && !message_open()) {
                const notice next = waiting.takeFirst();
                notify(next.text, next.title, next.picture);
            }
        });
    return answer;
}

} // namespace

frm_mensaje::frm_mensaje(const QString& texto, const QString& tipo, const QString& title,
                         const QString& picture, focus focused)
    : modal_form(title), texto_(texto.trimmed().replace("\r\n", "\n").replace(u'\r', u'\n')),
      asks_(tipo == "P")
{
    const auto answering = [this](const QString& caption, const QString& answer) -> btn& {
        return button(caption, "", [this, answer] { finish(answer); }).chars(9);
    };
    on_enter_ = &(tipo == "M" ? answering("&Aceptar", "A") : answering("&Si", "S"));
    QList<part> answers{spring(), *on_enter_};
    if (tipo == "P") {
        btn& no = answering("&No", "N");
        answers += no;
        if (focused == focus::no) {
            no.setFocus();
            on_enter_ = &no;
        }
    }
    // What a notice says, such as where a file lies, can be copied from it.
    if (tipo == "M")
        texto_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    else
        remove_close_box();

    texto_.wrapped(message_width).setMinimumHeight(texto_.heightForWidth(message_width));
    set_layout(vbox{hbox{make<imagen>(picture, QSize(56, 56)), texto_}, hbox(answers)});
}

void frm_mensaje::showEvent(QShowEvent* event)
{
    // Centred over a screen narrower than itself, a question would cover the fields that it asks about.
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        asks_ && owner && owner->isVisible() && width() > owner->width())
        if (const auto beside = place_beside(*this, *owner))
            move(*beside);
    modal_form::showEvent(event);
}

void frm_mensaje::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QAbstractButton*>(focusWidget()))
        on_enter_->click();
    else
        modal_form::keyPressEvent(event);
}

bool frm_opciones::prepare()
{
    const result_set rows = sistema::set_opciones(id_opcion_);
    QList<part> btnopc;
    for (const record& row : rows) {
        const value valor = value::typed(row.text("Tipo_Retorno"), row.text("Valor_Devolver"));
        btnopc += button(row.text("Texto_Boton"), "", [this, valor] { finish(valor); });
        if (btnopc.size() == most_option_buttons)
            break;
    }
    setWindowTitle(rows.first().text("Titulo_Ventana"));
    remove_close_box();
    set_layout(
        vbox{label(rows.first().text("Mensaje")).heading().wrapped(message_width), option_rows(btnopc)});
    return !rows.empty();
}

std::optional<QString> choose_file(const QString& prompt, const QString& extension,
                                   const QString& button_caption)
{
    QFileDialog dialog(current_window(), prompt, {},
                       QString("%1 (*.%2 *.%1)").arg(extension.toUpper(), extension));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::Accept, button_caption);
    return dialog.exec() ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

void desktop_interface::inform(const QString& text) { notify(text, message_title, "iconsistema.ico"); }

bool desktop_interface::ask(const QString& question) { return show_message(question, "P") == "S"; }

bool desktop_interface::ask_before_discarding(const QString& question)
{
    return show_message(question, "P", message_title, "iconsistema.ico", frm_mensaje::focus::no) == "S";
}

void desktop_interface::report_failure(const QString& text) { notify(text, "Error", "dialog-warning"); }

bool desktop_interface::ask_to_retry(const QString& title, const QString& question)
{
    return show_message(question, "P", title, "dialog-question") == "S";
}

std::unique_ptr<progress_note> desktop_interface::start_progress()
{
    return std::make_unique<progress_panel>();
}

} // namespace morvel
