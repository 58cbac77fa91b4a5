// setdesarollo [COMMAND]: the development start. In the current program folder, and with no log-in, it works
// as the demo company's administrator and opens the screen of that menu command. It is never installed.

#include "app/commands.h"
#include "app/main_window.h"
#include "core/ui/look.h"
#include "security/data/seguridad.h"

#include <QApplication>

using namespace morvel;

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    apply_look();
    main_window window;

    oConexion = cnxmysql(cnxmysql::server::nube);
    if (!oSet.cargar_parametros())
        return 1;
    oSesion = seguridad::registro_a_objeto<seg_sesiones>("SES0000000");
    oUser = seguridad::datos_usuario_actual("US000");
    oTablas = tablas::crear_objeto_tablas();
    oLoc = seguridad::registro_a_objeto<gen_locales>("LC000");
    if (!oSesion.Valido) {
        mensaje("El entorno de desarrollo solo funciona con la empresa de demostración");
        return 1;
    }

    window.setWindowTitle("Morvel 5.0 - Desarrollo");
    window.show();
    const QString comando = QApplication::arguments().mid(1).join(u' ');
    run_handler([&] { comando.isEmpty() ? mensaje("Seteo Cargado") : run_command(comando); });
    return QApplication::exec();
}
