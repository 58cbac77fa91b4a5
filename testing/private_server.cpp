/*
 * Starts, stops and kills a server by running shell functions from scripts/common.sh on the
 * program folder's "server" directory. The process number, address and password are read back from
 * files in that directory.
 */
#include "testing/private_server.h"

#include "core/base/files.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace morvel {

private_server::private_server(QStringList options) : options_(std::move(options)) { shell("server_start"); }

private_server::~private_server() { shell("server_stop"); }

void private_server::crash_and_restart() const
{
    const pid_t pid = setting("pid").toInt();
    // An unreadable number becomes 0, and kill() with 0 would signal the test's own process group.
    ASSERT_GT(pid, 1);
    ::kill(pid, SIGKILL);
    shell("server_stop");
    shell("server_start");
}

server_settings private_server::administrator(const QString& database) const
{
    return {setting("address"), database, "admin", setting("admin.password")};
}

QString private_server::client_options() { return program_path("server/admin.cnf"); }

QString private_server::setting(const QString& name)
{
    return QString(read_file(program_path("server/" + name)).value()).trimmed();
}

void private_server::shell(const QString& function) const
{
    const QString common = QCoreApplication::applicationDirPath() + "/../source/scripts/common.sh";
    // After -c, "test" becomes $0 and the script's path $1. "${@:2}" is then the function with its
    // arguments: the server's folder and, for a start only, the options.
    EXPECT_EQ(QProcess::execute("bash", QStringList{"-c", R"(source "$1"; "${@:2}")", "test", common,
                                                    function, program_path("server")} +
                                            (function == "server_start" ? options_ : QStringList())),
              0);
}

} // namespace morvel
