#include "core/base/files.h"
#include "core/db/cnxmysql.h"
#include "tools/generator/entity_source.h"
#include "tools/installer/installation.h"

#include <QCoreApplication>

using namespace morvel;

// generar_entidades SERVER_FOLDER ENTITIES_FOLDER
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto setting = [&](const char* name) {
        return QString::fromUtf8(read_file(argv[1] + QString("/") + name).value()).trimmed();
    };
    server_settings server{setting("address"), "mysql", "admin", setting("admin.password")};
    oConexion = cnxmysql(cnxmysql::server::nube, {"MariaDB Unicode", server, server});
    odbc::connection connection = open_connection();
    server.base_datos = "entities";
    connection.run("DROP DATABASE IF EXISTS entities");
    create_database(connection, server.base_datos);
    oConexion = cnxmysql(cnxmysql::server::nube, {"MariaDB Unicode", server, server});
    install_schema();

    const auto schema = read_schema();
    const QString stem = argv[2] + QString("/entidades");
    return schema && write_file(stem + ".h", entities_header(*schema).toUtf8(), readers::anyone) &&
                   write_file(stem + ".cpp", entities_source(*schema).toUtf8(), readers::anyone)
               ? 0
               : 1;
}
