#pragma once

#include "core/db/cnxmysql.h"

namespace morvel {

/// Whether the server lets the account into its database.
bool can_connect(const QString& driver, const server_settings& account);

/// As the server's administrator, makes the database and an account with rights on it alone. An account that
/// exists keeps its password, since other stations may be using it.
void create_account(const QString& driver, const server_settings& administrator,
                    const server_settings& account);

} // namespace morvel
