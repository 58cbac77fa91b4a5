#pragma once

#include "core/ui/buttons.h"
#include "core/ui/dialogs.h"
#include "core/ui/mensistema.h"

#include <QMainWindow>

namespace morvel {

/// The main window. While it lives, it also gives the lower layers their dialogs and services.
class main_window : public QMainWindow {
public:
    main_window();
    ~main_window() override;

    /// From the log-in to the menu. False when the program is to end instead.
    bool start_session();

private:
    bool load_public_objects(const QString& id_user, const QString& id_local);
    void rebuild_top_bar();
    /// The shut-down: asks, and closes the session's row.
    bool Cerrar();
    void closeEvent(QCloseEvent* event) override;

    desktop_interface dialogs_;
    mensistema oMenu;
    imagen ImgCentro;
    QWidget* cntBarra = nullptr;
    bool in_session_ = false;
};

} // namespace morvel
