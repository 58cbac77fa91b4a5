#pragma once

#include "core/db/cnxmysql.h"

#include <QLockFile>

namespace morvel {

/// The password of every user of the tests' company.
inline const QString test_password = "Prueba-2026";

/// The private server that scripts/test starts, as its administrator, on that database.
connection_settings test_server(const QString& database);
/// A file in the folder of that server, which all the tests share.
QString server_file(const QString& name);

/// One database of a pool, held by one test at a time and holding the demo company. Installing takes
/// seconds, so it is done only when the SQL or the date changed; otherwise the tables that the last test
/// touched are copied back from a template.
class test_database {
public:
    test_database();

    /// Back to the demo company.
    void reset() const;
    const connection_settings& settings() const { return settings_; }

private:
    std::unique_ptr<QLockFile> lease_;
    connection_settings settings_;
};

} // namespace morvel
