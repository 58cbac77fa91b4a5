#pragma once

#include "core/db/cnxmysql.h"

#include <QStringList>

namespace morvel {

/// A durable MariaDB server of the test's own, in the program folder, started with those options of the
/// server's and stopped with the test.
class private_server {
public:
    explicit private_server(QStringList options = {});
    ~private_server();
    private_server(const private_server&) = delete;
    private_server& operator=(const private_server&) = delete;

    /// Ends it at once, as a power cut would, and starts it again.
    void crash_and_restart() const;

    /// Its administrator, on that database.
    server_settings administrator(const QString& database = "mysql") const;
    /// A file of client options that logs its administrator in, for the server's own client programs.
    static QString client_options();

private:
    static QString setting(const QString& name);
    void shell(const QString& function) const;

    QStringList options_;
};

} // namespace morvel
