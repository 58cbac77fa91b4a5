#pragma once

#include "core/db/odbc.h"

#include <QHash>

namespace morvel {

struct company {
    QString ruc, razon_social, direccion, ubigeo, departamento, provincia, distrito;
};

// These work on the database of `oConexion` and throw odbc::error when the server refuses something.

/// The routines that the area files write, by lower-case name, each with the file that writes it. One of a
/// basic procedure's name takes that procedure's place with the checks its table needs: the installer
/// generates none of these, and the generator replaces none.
const QHash<QString, QString>& written_routines();

odbc::connection open_connection();
void create_database(odbc::connection& server, const QString& name);

/// Refuses a server on which the program's account could not make every routine, before anything changes.
void require_routines_allowed(odbc::connection server);

/// What a database that is there already holds.
enum class contents { nothing, installation, other };
contents database_contents();
/// Drops every table, view and routine of the database, which held nothing before the run.
void empty_database();

/// Gives the database the character set and collation that a new one has, makes the tables that are missing,
/// adds to the others the indexes that they lack, and renews every routine.
void install_schema();
/// The same, and adds the reference rows that are missing.
/// A database without users also gets its office and its administrator, with that password; in any
/// other, the administrator's profile gets the menu entries that are new.
void install_database(const company& owner, const QString& administrator_password);

} // namespace morvel
