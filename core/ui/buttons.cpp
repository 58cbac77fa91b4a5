#include "core/ui/buttons.h"

#include "core/system/public_objects.h"
#include "core/ui/pictures.h"

#include <QPointer>
#include <QShortcutEvent>

namespace morvel {

btn::btn(const QString& caption, const QString& picture)
{
    setText(caption);
    setAutoDefault(false);
    if (!picture.isEmpty())
        setIcon(load_icon(picture));
    connect(this, &QPushButton::clicked, this, [this] { run(); });
}

btn& btn::primary()
{
    setProperty("role", "primary");
    return *this;
}

btn& btn::ignoring_entry()
{
    leaves_entry_ = false;
    setFocusPolicy(Qt::TabFocus);
    return *this;
}

void btn::set_plain_caption(const QString& caption, int line_length)
{
    QStringList lines;
    for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && lines.last().size() + word.size() < line_length)
            lines.last() += ' ' + word;
        else
            lines += word;
    }
    setText(lines.join(u'\n').replace("&", "&&"));
    named(caption);
}

btn& btn::valida_local_admin() { return at_office() ? *this : read_only(); }

btn& btn::valida_servidor_nube()
{
    return oConexion.conexion() == cnxmysql::server::nube ? *this : read_only();
}

bool btn::event(QEvent* event)
{
    // At once and without taking the focus: Qt's animated click would let the next keys overtake it.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void btn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void btn::run()
{
    if (running_ || !window()->isVisible())
        return;
    // A handler may replace the panel that holds its own button.
    const QPointer<btn> alive(this);
    const handlers<> clicked = clicked_;
    running_ = true;
    if (!leaves_entry_ || leave_current(*window()))
        clicked();
    if (alive)
        running_ = false;
}

btnimg::btnimg(const QString& picture, const QString& tip, int icon_size) : btn({}, picture)
{
    constexpr int frame = 12;
    setProperty("role", "picture");
    setToolTip(tip.toHtmlEscaped());
    setIconSize({icon_size, icon_size});
    setFixedSize(icon_size + frame, icon_size + frame);
    named(tip);
}

etiqueta::etiqueta(const QString& text)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

etiqueta& etiqueta::heading()
{
    setProperty("role", "heading");
    return *this;
}

etiqueta& etiqueta::note()
{
    setProperty("role", "note");
    return *this;
}

etiqueta& etiqueta::wrapped(int width)
{
    setWordWrap(true);
    setFixedWidth(width);
    return *this;
}

imagen::imagen(const QString& picture, QSize size)
{
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    set_picture(picture);
}

void imagen::set_picture(const QString& picture) { setPixmap(load_icon(picture).pixmap(size())); }

} // namespace morvel
