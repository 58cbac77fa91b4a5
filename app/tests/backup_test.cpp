#include "pos/tests/demo_sales.h"
#include "testing/installation_test.h"
#include "testing/private_server.h"
#include "testing/screen_test.h"
#include "tools/demo/demo_company.h"

#include <QCoreApplication>
#include <QProcess>

namespace morvel {
namespace {

using backup = on_screen<installation_test>;

/// The commands of the manual's section, with the servers, the administrator, the database and the program
/// folder of the test in place of the manual's examples. Each of these must be found in the commands once.
QStringList documented_commands(const QString& section,
                                const std::vector<std::pair<QString, QString>>& examples)
{
    const QString manual = QCoreApplication::applicationDirPath() + "/../source/docs/installation.md";
    const QString text = QString::fromUtf8(read_file(manual).value());
    const QString heading = "\n## " + section + '\n';
    const qsizetype start = text.indexOf(heading), end = text.indexOf("\n## ", start + 1);
    EXPECT_GE(start, 0) << section.toStdString();
    QStringList commands;
    for (const QString& line : text.mid(start, end - start).split(u'\n'))
        if (line.startsWith("    "))
            commands += line.trimmed();
    QString all = commands.join(u'\n');
    for (const auto& [example, wanted] : examples) {
        EXPECT_EQ(all.count(example), 1) << example.toStdString();
        all.replace(example, wanted);
    }
    return all.split(u'\n');
}

/// Runs the command in the shell, in that folder, with those lines typed at its prompts.
bool run_in(const QString& folder, const QString& command, const QString& typed = {})
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("bash", {"-c", command});
    shell.write(typed.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    const bool done = shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    EXPECT_TRUE(done) << command.toStdString() << '\n' << shell.readAll().toStdString();
    return done;
}

TEST_F(backup, as_the_manual_says_brings_back_a_working_company_on_a_new_server_whatever_its_defaults)
{
    const QString twice = test_password + '\n' + test_password + '\n';
    ASSERT_TRUE(run_installer({"--ruc", demo_company.ruc, "--name", demo_company.razon_social, "--address",
                               demo_company.direccion, "--ubigeo", demo_company.ubigeo, "--department",
                               demo_company.departamento, "--province", demo_company.provincia, "--district",
                               demo_company.distrito},
                              "una frase\n" + twice))
        << output;
    install_demo();
    const server_settings original = oConexion.in_use();
    const QString tables = contents_of_every_table();

    // Debian's own defaults: neither latin1 nor the Spanish collation, which a database of ours has.
    const private_server fresh({"--character-set-server=utf8mb4", "--collation-server=utf8mb4_general_ci"});
    const server_settings administrator = fresh.administrator();
    const QString tools = QCoreApplication::applicationDirPath();
    const QStringList commands = documented_commands(
        "Backups",
        {{"mariadb-dump -h 192.168.1.10 -u morvel_admin -p",
          "mariadb-dump --defaults-file=" + tools + "/../server/admin.cnf -h " + original.servidor},
         {"--databases morvel ", "--databases " + database() + ' '},
         {"mariadb -h 192.168.1.20 -u morvel_admin -p",
          "mariadb --defaults-file=" + private_server::client_options() + " -h " + administrator.servidor},
         {"/opt/morvel/morvel-install --folder /opt/morvel",
          tools + "/morvel-install --folder " + program_folder()},
         {"--server 192.168.1.20 --server-admin morvel_admin",
          "--server " + administrator.servidor + " --server-admin admin"}});
    ASSERT_EQ(commands.size(), 3);
    ASSERT_TRUE(run_in(program_folder(), commands[0]));
    ASSERT_TRUE(run_in(program_folder(), commands[1]));
    ASSERT_TRUE(run_in(program_folder(), commands[2], administrator.clave + '\n'));

    oConexion = cnxmysql(cnxmysql::server::local);
    ASSERT_EQ(oConexion.in_use().servidor, administrator.servidor);
    EXPECT_EQ(contents_of_every_table(), tables);

    log_in_by_screen("cajera", "ATE");
    ASSERT_TRUE(session_started);
    const QString id_venta = demo::sell("1001", {demo::lunch, demo::water});
    EXPECT_EQ(sql_rows("SELECT Id_Medio, Monto FROM com_venta_cobros WHERE Id_Venta = ? ORDER BY Id_Medio",
                       {id_venta}),
              QStringList({"001|2.00", "002|12.00"}));
}

} // namespace
} // namespace morvel
