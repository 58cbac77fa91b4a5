#include "core/base/cipher.h"
#include "testing/database_test.h"
#include "tools/installer/account.h"

namespace morvel {
namespace {

using connecting = database_test;

TEST_F(connecting, whatever_keeps_the_server_away_ends_in_the_retry_question_alone)
{
    const connection_settings good = connection_settings::read();
    const std::function<bool()> faults[] = {
        [&] {
            return connection_settings{good.driver, {"127.0.1.1", "x", "x", good.local.clave}}.write();
        },
        [&] { return QFile::remove(connection_settings::path()); },
        [&] { return good.write() && write_file(cipher::passphrase_path(), "otra frase"); },
    };
    for (const auto& fault : faults) {
        ASSERT_TRUE(fault());
        oConexion = cnxmysql(cnxmysql::server::local);
        EXPECT_FALSE(sistema::generar_indice("SEG00"));
        EXPECT_EQ(messages(),
                  QStringList({"Se hicieron 10 intentos de conexión sin éxito.\n¿Desea volver a intentar?",
                               "No se ha logrado la conexion con la base de datos"}));
    }
}

TEST_F(connecting, a_password_may_hold_the_characters_that_end_a_value)
{
    const connection_settings server = connection_settings::read();
    for (const char* password : {"a;b}c", "}{;UID=admin;", "{x}", "o'b\\?}}"}) {
        sql("DROP USER IF EXISTS quoting");
        const server_settings account{server.local.servidor, server.local.base_datos, "quoting", password};
        server_account maker(server.driver, server.local, account);
        maker.make();
        maker.keep();
        EXPECT_TRUE(can_connect(server.driver, account)) << password;
    }
    sql("DROP USER quoting");
}

TEST_F(connecting, the_settings_file_is_read_in_any_order_and_a_later_line_wins)
{
    const QString lines = "\r\n Base_Local | " + encriptar("vieja") + "\nOtra|x\r\nDriver|" + encriptar("D") +
                          " \r\n\r\nBase_Local|" + encriptar("nueva") + "\nClave_Local|basura";
    ASSERT_TRUE(write_file(connection_settings::path(), lines.toLatin1()));
    const connection_settings read = connection_settings::read();
    EXPECT_EQ(read.generar_cadena(read.local),
              "Driver={D};Server=;Database=nueva;UID=;PWD=;charset=latin1;Port=3306;Option=11;");
}

} // namespace
} // namespace morvel
