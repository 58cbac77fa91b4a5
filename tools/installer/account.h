#pragma once

#include "core/db/cnxmysql.h"
#include "core/db/odbc.h"

namespace morvel {

/// Whether the server lets the account into its database.
bool can_connect(const QString& driver, const server_settings& account);

/// The program's database and account on a server, seen by the server's administrator. It makes them only
/// when asked, and until then only reads; and until `keep`, it takes away again what it made, so that a run
/// that fails later leaves the server as it was.
class server_account {
public:
    /// Refuses names that the statements could not hold, and an administrator who cannot log in.
    server_account(const QString& driver, const server_settings& administrator,
                   const server_settings& account);
    ~server_account();
    server_account(const server_account&) = delete;
    server_account& operator=(const server_account&) = delete;

    /// Whether the account's database is there.
    bool has_database();
    /// The settings of a station that would work on that database as the administrator.
    connection_settings as_administrator() const;

    /// A connection of the administrator's own, to no database.
    odbc::connection administrator_connection() const;

    /// Makes the database and the account, with rights on that database alone. An account that exists keeps
    /// its password, since other stations may be using it.
    void make();
    /// What was made and granted stays.
    void keep();

private:
    /// The account's rights on the database, by the names that GRANT and REVOKE take.
    QStringList rights();
    /// The database as a grant names it.
    QString database_pattern() const;
    QString user() const;

    QString driver_;
    server_settings administrator_, account_;
    odbc::connection server_;
    bool made_database_ = false, made_account_ = false;
    /// The rights that an account that was there already got from us.
    QStringList granted_;
};

} // namespace morvel
