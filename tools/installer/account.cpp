/*
 * Makes the program's database and account through an administrator's connection, and undoes that
 * work unless told to keep it. The constructor logs in and checks the names, make notes in the
 * flags and in granted_ what it added, and the destructor takes back what is noted there. keep
 * clears those notes, which leaves the destructor nothing to do. It is therefore to be called once
 * the rest of the run has succeeded.
 */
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
        // The connection is a temporary that goes at once; that it could be opened is the answer.
        connect(driver, account);
        return true;
    } catch (const odbc::error&) {
        return false;
    }
}

// server_ is opened from driver_ and administrator_, so the class must declare it after them. The
// administrator's settings name no database, since the program's may not exist yet.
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
        // Dropping an account takes its rights along, so only an account that was there before
        // needs the REVOKE.
        if (made_account_)
            server_.run("DROP USER IF EXISTS " + user());
        else if (!granted_.isEmpty())
            server_.run("REVOKE " + granted_.join(", ") + " ON `" + database_pattern() + "`.* FROM " +
                        user());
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

odbc::connection server_account::administrator_connection() const { return connect(driver_, administrator_); }

connection_settings server_account::as_administrator() const
{
    const server_settings view{account_.servidor, account_.base_datos, administrator_.usuario,
                               administrator_.clave};
    return {driver_, view, view};
}

void server_account::make()
{
    // CREATE USER gets the password as text inside the statement, so the server quotes it first:
    // it's comes back as 'it\'s', quotes included.
    const QString password =
        server_.run("SELECT QUOTE(?) AS Clave", {account_.clave}).rows.first().text("Clave");
    if (!has_database()) {
        create_database(server_, account_.base_datos);
        // Set only after the statement has succeeded, as made_account_ is below, so that the
        // destructor does not drop a database that this run did not make.
        made_database_ = true;
    }
    if (server_.run("SELECT 1 FROM mysql.user WHERE User = ? AND Host = '%'", {account_.usuario})
            .rows.empty()) {
        server_.run("CREATE USER " + user() + " IDENTIFIED BY " + password);
        made_account_ = true;
    }
    // For an account that already existed this tests the given password. No database is named,
    // because the account may have no rights on it before the GRANT below.
    if (!can_connect(driver_, {account_.servidor, "", account_.usuario, account_.clave}))
        give_up("La cuenta " + account_.usuario +
                " ya existe con otra clave: indíquela con "
                "--account-password-file, o copie la carpeta Soporte de otra estación");
    // Rights are read before and after the GRANT, and the difference is what a failed run revokes.
    // If the account held SELECT and then has SELECT and INSERT, granted_ gets INSERT alone.
    const QStringList held = rights();
    server_.run("GRANT ALL ON `" + database_pattern() + "`.* TO " + user());
    for (const QString& right : rights())
        if (!held.contains(right))
            granted_ += right;
}

void server_account::keep()
{
    made_database_ = made_account_ = false;
    granted_.clear();
}

QStringList server_account::rights()
{
    QStringList found;
    for (const record& right :
         server_
             .run("SELECT PRIVILEGE_TYPE FROM information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE = ? AND "
                  "TABLE_SCHEMA = ?",
                  {user(), database_pattern()})
             .rows)
        found += right.text("PRIVILEGE_TYPE");
    return found;
}

// In a grant "_" stands for any character.
QString server_account::database_pattern() const { return QString(account_.base_datos).replace("_", "\\_"); }

// The quoted form serves both in the account statements and as the value that GRANTEE is compared
// with in rights.
QString server_account::user() const { return '\'' + account_.usuario + "'@'%'"; }

} // namespace morvel
