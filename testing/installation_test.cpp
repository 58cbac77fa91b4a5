/*
 * Runs morvel-install as a child process against the test server and inspects what it left there.
 * Queries go through the shared oConexion, which is pointed at the server's administrator for one
 * query and then back at the default local connection. The destructor connects as the
 * administrator once more and drops the databases and accounts that carry the test's name.
 */
#include "testing/installation_test.h"

#include "core/base/cipher.h"

#include <QCoreApplication>
#include <QProcess>

namespace morvel {

installation_test::installation_test()
    : name_("install_" + QString::number(QCoreApplication::applicationPid()))
{
    QFile::remove(cipher::passphrase_path());
    EXPECT_TRUE(write_file(program_path("server.password"), server_.local.clave.toUtf8()));
}

installation_test::~installation_test()
{
    oConexion = cnxmysql(cnxmysql::server::local, server_);
    // In LIKE an underscore matches any character, so it is escaped. The name install_47 becomes
    // install\_47\_%, which finds install_47_b but not install_471, the database of another
    // process.
    const QString others = QString(name_).replace("_", "\\_") + "\\_%";
    for (const QString& database : sql_rows("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                                            "WHERE SCHEMA_NAME = ? OR SCHEMA_NAME LIKE ?",
                                            {name_, others}))
        sql("DROP DATABASE " + database);
    for (const QString& account :
         sql_rows("SELECT DISTINCT User FROM mysql.user WHERE User = ? OR User LIKE ?", {name_, others}))
        sql("DROP USER " + account);
}

QString installation_test::as_administrator(const QString& query, const QList<value>& values)
{
    return rows_as_administrator(query, values).join(u'\n');
}

QStringList installation_test::rows_as_administrator(const QString& query, const QList<value>& values)
{
    oConexion = cnxmysql(cnxmysql::server::local, server_);
    const QStringList found = sql_rows(query, values);
    oConexion = cnxmysql(cnxmysql::server::local);
    return found;
}

int installation_test::table_count()
{
    return as_administrator("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?", {name_})
        .toInt();
}

bool installation_test::has_database(const QString& name)
{
    return !as_administrator("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?", {name})
                .isEmpty();
}

bool installation_test::has_account(const QString& name)
{
    return !as_administrator("SELECT 1 FROM mysql.user WHERE User = ?", {name}).isEmpty();
}

bool installation_test::run_installer(const QStringList& options, const QString& typed)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QCoreApplication::applicationDirPath() + "/morvel-install",
               QStringList{"--folder", program_folder(), "--server", server_.local.servidor, "--database",
                           name_, "--server-admin", "admin", "--server-password-file",
                           program_path("server.password")} +
                   options);
    // All answers are written at once and the input is closed. A prompt beyond them meets the end
    // of input; left open, it could wait forever, since the wait below has no limit.
    tool.write(typed.toUtf8());
    tool.closeWriteChannel();
    tool.waitForFinished(-1);
    output = QString::fromUtf8(tool.readAll());
    oConexion = cnxmysql(cnxmysql::server::local);
    // The exit code means nothing after a crash, so the way the process ended is checked as well.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace morvel
