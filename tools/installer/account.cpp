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

server_account::server_account(const QString& driver, const server_settings& administrator,
                               const server_settings& account)
    : driver_(driver), administrator_{account.servidor, "", administrator.usuario, administrator.clave},
      account_(account), server_(connect(driver, administrator_))
{
    // These statements take no bound values.
    static const QRegularExpression plain_name(QRegularExpression::anchoredPattern("[A-Za-z0-9_]{1,32}"));
    if (!plain_name.match(account.base_datos).hasMatch() || !plain_name.match(account.usuario).hasMatch())
        give_up(
            "Los nombres de la base de datos y de la cuenta llevan hasta 32 letras, dígitos o guiones bajos");
}

server_account::~server_account()
{
    try {
        if (made_account_)
            server_.run("DROP USER IF EXISTS '" + account_.usuario + "'@'%'");
        if (made_database_)
            server_.run("DROP DATABASE IF EXISTS `" + account_.base_datos + '`');
    } catch (const odbc::error&) {
        // The failure that brought us here is the one to tell.
    }
}

bool server_account::has_database()
{
    return !server_
                .run("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?", {account_.base_datos})
                .rows.empty();
}

connection_settings server_account::as_administrator() const
{
    const server_settings view{account_.servidor, account_.base_datos, administrator_.usuario,
                               administrator_.clave};
    return {driver_, view, view};
}

void server_account::make()
{
    const QString password =
        server_.run("SELECT QUOTE(?) AS Clave", {account_.clave}).rows.first().text("Clave");
    const QString user = '\'' + account_.usuario + "'@'%'";
    if (!has_database()) {
        create_database(server_, account_.base_datos);
        made_database_ = true;
    }
    if (server_.run("SELECT 1 FROM mysql.user WHERE User = ? AND Host = '%'", {account_.usuario})
            .rows.empty()) {
        server_.run("CREATE USER " + user + " IDENTIFIED BY " + password);
        made_account_ = true;
    }
    if (!can_connect(driver_, {account_.servidor, "", account_.usuario, account_.clave}))
        give_up("La cuenta " + account_.usuario +
                " ya existe con otra clave: indíquela con "
                "--account-password-file, o copie la carpeta Soporte de otra estación");
    // In a grant "_" stands for any character.
    server_.run("GRANT ALL ON `" + QString(account_.base_datos).replace("_", "\\_") + "`.* TO " + user);
}

} // namespace morvel
