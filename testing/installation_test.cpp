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
    sql("DROP DATABASE IF EXISTS " + name_);
    sql("DROP USER IF EXISTS " + name_);
}

int installation_test::table_count()
{
    oConexion = cnxmysql(cnxmysql::server::local, server_);
    const int count =
        sql_text("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?", {name_}).toInt();
    oConexion = cnxmysql(cnxmysql::server::local);
    return count;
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
    tool.write(typed.toUtf8());
    tool.closeWriteChannel();
    tool.waitForFinished(-1);
    output = QString::fromUtf8(tool.readAll());
    oConexion = cnxmysql(cnxmysql::server::local);
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace morvel
