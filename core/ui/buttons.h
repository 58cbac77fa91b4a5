#pragma once

#include "core/ui/control.h"

#include <QLabel>
#include <QPushButton>

namespace morvel {

/// A command button; "&" marks its access key. Pressing it first lets the box being typed in be left, and
/// pressing it again while its handler runs does nothing.
class btn : public control<btn, QPushButton> {
public:
    explicit btn(const QString& caption = {}, const QString& picture = {});

    btn& on_click(std::function<void()> handler) { return clicked_.add(std::move(handler)), *this; }
    /// The screen's main action.
    btn& primary();
    /// For buttons such as "Cancelar", which work whatever the current box holds.
    btn& ignoring_entry();
    /// Shows data as the caption: wrapped at that many characters, and with no access key.
    void set_plain_caption(const QString& caption, int line_length = 14);

    /// Disabled unless the user works at the administration office, or on the cloud server.
    btn& valida_local_admin();
    btn& valida_servidor_nube();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void run();

    handlers<> clicked_;
    bool leaves_entry_ = true;
    bool running_ = false;
};

/// A button with a picture and a tip, and no caption.
class btnimg : public btn {
public:
    btnimg(const QString& picture, const QString& tip, int icon_size = 16);
};

/// A label, always in plain text.
class etiqueta : public control<etiqueta, QLabel> {
public:
    explicit etiqueta(const QString& text = {});

    etiqueta& heading();
    /// Smaller and paler.
    etiqueta& note();
    etiqueta& wrapped(int width);
};

class imagen : public control<imagen, QLabel> {
public:
    imagen(const QString& picture, QSize size);

    /// A name for load_icon, or a file's path. It is scaled to fit.
    void set_picture(const QString& picture);
};

} // namespace morvel
