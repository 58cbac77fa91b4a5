/*
 * Checks for a display, settles the program folder, and lets the main window run the log-in before
 * the event loop starts.
 */
#include "app/frm_inicio.h"
#include "app/main_window.h"
#include "core/base/files.h"
#include "core/ui/look.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

using namespace morvel;

int main(int argc, char** argv)
{
    // QApplication aborts the process when it finds no display, so this check has to come before
    // it is built.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                            qEnvironmentVariableIsEmpty)) {
        std::fputs("Morvel es un programa de escritorio y no hay ninguna pantalla (falta DISPLAY).\n",
                   stderr);
        return 1;
    }

    const QApplication application(argc, argv);
    // Started from a launcher, the current folder is seldom the program's.
    if (!QFile::exists(program_path("Soporte")))
        set_program_folder(QApplication::applicationDirPath());
    apply_look();
    lProduccion = true;

    main_window window;
    window.showMaximized();
    // The end of the desktop session thus goes through closeEvent.
    QObject::connect(&application, &QApplication::commitDataRequest, &window, &QWidget::close);

    bool started = false;
    run_handler([&] {
        show_modal<frm_inicio>();
        started = window.start_session();
    });
    // A log-in that was given up is no error.
    return started ? QApplication::exec() : 0;
}
