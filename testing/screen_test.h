#pragma once

#include "app/main_window.h"
#include "testing/database_test.h"
#include "testing/screen_driver.h"

namespace morvel {

/// A test in front of the main window, where messages are real dialogs for `user` to read.
template <class Test>
class on_screen : public Test {
protected:
    on_screen()
    {
        window.show();
        user.start([] {});
    }

    /// Goes through the log-in window, as at the start of the program.
    void log_in_by_screen(const QString& name, const QString& site, const QString& password = test_password)
    {
        lProduccion = true;
        user.start([this] { session_started = window.start_session(); });
        user.choose("Base de Datos", "Servidor Local");
        user.enter("Usuario", name);
        user.enter("Clave", password);
        if (user.enabled("Local - Sucursal - Sede"))
            user.choose("Local - Sucursal - Sede", site);
        user.press("Acceder al Sistema");
    }

    /// Answers the approval dialog on top.
    void approve_as(const QString& name)
    {
        user.enter("Usuario", name);
        user.type("Clave", test_password);
        user.press("Aprobar");
    }

    /// Presses a button and reads the notice that follows.
    QString press_and_read(const QString& button = "Grabar")
    {
        user.press(button);
        return user.message();
    }

    bool session_started = false;
    main_window window;
    screen_driver user;
};

using screen_test = on_screen<database_test>;

} // namespace morvel
