#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The title of a message that gives none.
inline constexpr auto message_title = "Morvel 5.0  Tesral";

/// The message box; screens reach it through mensaje() and pregunta(). Type "M" has "Aceptar" and answers
/// "A", "P" has "Si" and "No" and answers "S" or "N", and "S" has "Si" alone. The first button has the focus,
/// unless "No" is asked to have it. A question wider than the screen that it asks about opens beside it,
/// which leaves in view what the user needs to read to answer.
class frm_mensaje : public modal_form<> {
public:
    enum class focus { first, no };

    frm_mensaje(const QString& texto, const QString& tipo, const QString& title = message_title,
                const QString& picture = "iconsistema.ico", focus focused = focus::first);

    QString texto() const { return texto_.text(); }

private:
    void showEvent(QShowEvent* event) override;
    /// Enter answers as the button that had the keys first, even once the text has them to be copied.
    void keyPressEvent(QKeyEvent* event) override;

    etiqueta texto_;
    bool asks_;
    btn* on_enter_ = nullptr;
};

/// A question whose buttons are rows of the database; screens reach it through sistema::selec_opcion().
class frm_opciones : public modal_form<value> {
public:
    explicit frm_opciones(const QString& id_opcion) : id_opcion_(id_opcion) {}

private:
    bool prepare() override;

    QString id_opcion_;
};

/// The path of an existing file with that extension, chosen by the user.
std::optional<QString> choose_file(const QString& prompt, const QString& extension,
                                   const QString& button_caption);

/// Reaches the user through the program's own dialogs.
class desktop_interface : public user_interface {
    void inform(const QString& text) override;
    bool ask(const QString& question) override;
    bool ask_before_discarding(const QString& question) override;
    void report_failure(const QString& text) override;
    bool ask_to_retry(const QString& title, const QString& question) override;
    std::unique_ptr<progress_note> start_progress() override;
};

} // namespace morvel
