/*
 * Turns a newly installed local database into that of the demo company, and gives up if a session
 * was ever recorded in it.
 */
#include "core/db/cnxmysql.h"
#include "tools/demo/demo_company.h"
#include "tools/installer/console.h"
#include "tools/installer/settings.h"

using namespace morvel;

int main(int argc, char** argv)
{
    return run_tool(argc, argv,
                    "Agrega la empresa de demostración a una base de datos local recién instalada.", {},
                    [](const QCommandLineParser&) {
                        oConexion = cnxmysql(cnxmysql::server::local);
                        odbc::connection connection = open_connection();
                        // One row is enough to tell, so the table is not read further.
                        if (!connection.run("SELECT 1 FROM seg_sesiones LIMIT 1").rows.empty())
                            give_up("La base de datos ya está en uso");
                        store_company(demo_company);
                        // Without a condition, this reaches all the sites present before the
                        // demo's script runs.
                        connection.run("UPDATE gen_locales SET Direccion = ?", {demo_company.direccion});
                        install_demo();
                    });
}
