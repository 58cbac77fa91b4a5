#include "tools/demo/demo_company.h"

#include "core/db/mysql.h"
#include "tools/installer/sql_script.h"

namespace morvel {

void install_demo()
{
    odbc::connection connection = open_connection();
    connection.run("SET @clave = (SELECT User_Clave FROM seg_usuarios WHERE Id_User = 'US000')");
    for (const sql_statement& statement : embedded_sql("demo")) {
        // Business procedures answer a refusal instead of failing, and the demo must not go on past one.
        const record answer = statement.run(connection).first();
        for (const char* flag : {"Estado", "Resultado"})
            if (answer.has(flag) && !answer.flag(flag))
                throw odbc::error(statement.origin + ": " + action_result(answer).mensaje(), 0);
    }
}

} // namespace morvel
