#pragma once

#include "tools/installer/installation.h"

// What an installation keeps in its database and no screen edits. These work on the database of `oConexion`
// and throw when they cannot do their work.

namespace morvel {

/// Whether this station's passphrase is the one that enciphered the users' passwords.
bool passphrase_fits();

company stored_company();
void store_company(const company& owner);

/// Refuses an unknown id, and a value that is not of the parameter's kind.
void store_parameter(const QString& id, const QString& text);

/// Stores the program folder's picture as the central image, unless there is one already.
void store_default_image();

} // namespace morvel
