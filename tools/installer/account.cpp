#include "tools/installer/account.h"

#include "tools/installer/console.h"
#include "tools/installer/installation.h"

#include <QRegularExpression>

namespace morvel {
namespace {

odbc::connection connect(const QString& driver, const server_settings& server)
{
    return odbc::connection(connection_settings{driver}.generar_cadena(server));
}

} // namespace

bool can_connect(const QString& driver, const server_settings& account)
{
    try {
        connect(driver, account);
        return true;
    } catch (const odbc::error&) {
        return false;
    }
}

void create_account(const QString& driver, const server_settings& administrator,
                    const server_settings& account)
{
    // These statements take no bound values.
    static const QRegularExpression plain_name(QRegularExpression::anchoredPattern("[A-Za-z0-9_]{1,32}"));
    if (!plain_name.match(account.base_datos).hasMatch() || !plain_name.match(account.usuario).hasMatch())
        give_up(
            "Los nombres de la base de datos y de la cuenta llevan hasta 32 letras, dígitos o guiones bajos");

    odbc::connection server = connect(driver, administrator);
    const QString password =
        server.run("SELECT QUOTE(?) AS Clave", {account.clave}).rows.first().text("Clave");
    const QString user = '\'' + account.usuario + "'@'%'";
    create_database(server, account.base_datos);
    server.run("CREATE USER IF NOT EXISTS " + user + " IDENTIFIED BY " + password);
    if (!can_connect(driver, {account.servidor, "", account.usuario, account.clave}))
        give_up("La cuenta " + account.usuario +
                " ya existe con otra clave: indíquela con "
                "--account-password-file, o copie la carpeta Soporte de otra estación");
    // In a grant "_" stands for any character.
    server.run("GRANT ALL ON `" + QString(account.base_datos).replace("_", "\\_") + "`.* TO " + user);
}

} // namespace morvel
