#pragma once

#include "app/main_window.h"
#include "testing/books.h"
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

    /// Presses a save with a text that the database cannot store in the box: the letter is refused, no
    /// counter moves, nothing is written, and the window stays with what was typed.
    void expect_refused_before_any_id(const QString& button, const QStringList& counters, const QString& box,
                                      const QString& typed)
    {
        const auto values = [&] {
            QStringList found;
            for (const QString& counter : counters)
                found += counter + ' ' +
                         sql_text("SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = ?", {counter});
            return found;
        };
        const QString letter = "李";
        ASSERT_TRUE(typed.contains(letter));
        const QStringList drawn = values();
        const QString before = contents_of_every_table();
        const QString title = user.title();
        EXPECT_EQ(press_and_read(button), "El texto contiene un carácter que no se puede grabar: " + letter);
        EXPECT_EQ(values(), drawn);
        EXPECT_EQ(contents_of_every_table(), before);
        EXPECT_EQ(user.title(), title);
        EXPECT_EQ(user.shown(box), typed);
    }

    /// Escapes each window over the main one, throwing away what it holds.
    void close_every_window()
    {
        for (int left = 5; left > 0 && &user.window() != &window; --left) {
            user.key(Qt::Key_Escape);
            if (user.title() == message_title)
                user.answer("Si");
        }
        ASSERT_EQ(&user.window(), &window);
    }

    bool session_started = false;
    main_window window;
    screen_driver user;
};

using screen_test = on_screen<database_test>;

} // namespace morvel
