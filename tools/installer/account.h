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

    /// Makes the database and the account, with rights on that database alone. An account that exists keeps
    /// its password, since other stations may be using it.
    void make();
    /// What was made stays.
    void keep() { made_database_ = made_account_ = false; }

private:
    QString driver_;
    server_settings administrator_, account_;
    odbc::connection server_;
    bool made_database_ = false, made_account_ = false;
};

} // namespace morvel
