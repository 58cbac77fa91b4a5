#include "pos/tests/demo_sales.h"
#include "testing/installation_test.h"
#include "testing/private_server.h"
#include "testing/screen_test.h"
#include "tools/demo/demo_company.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <pwd.h>
#include <unistd.h>

#include <optional>

namespace morvel {
namespace {

/// A test of what the manual says to do.
class manual_test : public on_screen<installation_test> {
protected:
    /// The company works: a cashier logs in at a dining hall and sells there.
    void a_cashier_sells()
    {
        log_in_by_screen("cajera", "ATE");
        ASSERT_TRUE(session_started);
        const QString id_venta = demo::sell("1001", {demo::lunch, demo::water});
        EXPECT_EQ(
            sql_rows("SELECT Id_Medio, Monto FROM com_venta_cobros WHERE Id_Venta = ? ORDER BY Id_Medio",
                     {id_venta}),
            QStringList({"001|2.00", "002|12.00"}));
    }
};

using backup = manual_test;
using station = manual_test;

using examples = std::vector<std::pair<QString, QString>>;

/// The lines of the manual's section that are set out as code, one by one.
QStringList code_of(const QString& section)
{
    const QString manual = QCoreApplication::applicationDirPath() + "/../source/docs/installation.md";
    const QString text = QString::fromUtf8(read_file(manual).value());
    const QString heading = "\n## " + section + '\n';
    const qsizetype start = text.indexOf(heading), end = text.indexOf("\n## ", start + 1);
    EXPECT_GE(start, 0) << section.toStdString();
    QStringList code;
    for (const QString& line : text.mid(start, end - start).split(u'\n'))
        if (line.startsWith("    "))
            code += line.trimmed();
    return code;
}

/// The commands of the manual's section, with the servers, the administrator, the database, the build and the
/// program folder of the test in place of the manual's examples. Each of these must be found in the commands
/// once, and nothing of the manual's own machines may be left; else there are no commands to run.
QStringList documented_commands(const QString& section, const examples& replaced)
{
    QString all = code_of(section).join(u'\n');
    bool as_expected = true;
    for (const auto& [example, wanted] : replaced) {
        const qsizetype found = all.count(example);
        as_expected &= found == 1;
        EXPECT_EQ(found, 1) << section.toStdString() << ": " << example.toStdString();
        all.replace(example, wanted);
    }
    for (const char* trace : {"192.168.", "morvel_admin", "/opt/morvel", "build/release", "sudo"}) {
        as_expected &= !all.contains(trace);
        EXPECT_FALSE(all.contains(trace)) << section.toStdString() << ": " << trace << '\n'
                                          << all.toStdString();
    }
    return as_expected ? all.split(u'\n') : QStringList();
}

/// The test's build, which the manual's commands build and install, and its source.
QString build_folder() { return QDir(QCoreApplication::applicationDirPath() + "/..").canonicalPath(); }
QString source_folder() { return build_folder() + "/source"; }

/// How the manual builds the program and installs it into the station's folder, and runs the installer there.
examples station_examples(const QString& folder)
{
    return {
        {"PRESET=release", "PRESET=" + QFileInfo(build_folder()).fileName()},
        {"sudo cmake --install build/release --prefix /opt/morvel",
         "cmake --install " + build_folder() + " --prefix " + folder},
        {R"(sudo chown -R "$USER" /opt/morvel)", R"(chown -R "$USER" )" + folder},
        {"/opt/morvel/morvel-install --folder /opt/morvel", folder + "/morvel-install --folder " + folder}};
}

/// Runs the command in the shell, in that folder, with those lines typed at its prompts, and gives what it
/// printed; nothing when it failed.
std::optional<QString> run_in(const QString& folder, const QString& command, const QString& typed = {})
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // As in the administrator's own shell, which names its user.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value("USER").isEmpty())
        environment.insert("USER", QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
    shell.setProcessEnvironment(environment);
    shell.start("bash", {"-c", command});
    shell.write(typed.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    const QString printed = QString::fromUtf8(shell.readAll());
    const bool done = shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    EXPECT_TRUE(done) << command.toStdString() << '\n' << printed.toStdString();
    return done ? std::optional(printed) : std::nullopt;
}

TEST_F(station, made_given_its_parameters_and_updated_as_the_manual_says_on_a_server_with_a_binary_log)
{
    // The server is set up as the manual says, from its own line of the server's configuration.
    const QStringList setting = code_of("The server").filter("log_bin_trust_function_creators");
    ASSERT_EQ(setting.size(), 1);
    const private_server server({"--log-bin", "--" + QString(setting[0]).remove(u' ')});
    const server_settings administrator = server.administrator();

    // The program comes from the test's own build, whose shipped files take the place of the links to them.
    for (const char* shipped : {"Graficos", "Plantillas", "Reportes"})
        ASSERT_TRUE(QDir(program_path(shipped)).removeRecursively());
    const QString folder = program_folder();
    examples first_station = station_examples(folder);
    first_station.emplace_back("--server 192.168.1.10 --server-admin morvel_admin",
                               "--server " + administrator.servidor + " --server-admin admin");
    const QStringList first = documented_commands("The first station", first_station);
    ASSERT_EQ(first.size(), 4);
    for (const QString& command : first.first(3))
        ASSERT_TRUE(run_in(source_folder(), command));
    EXPECT_TRUE(QFile::exists(folder + "/morvel"));
    const QStringList answers{"una frase",
                              administrator.clave,
                              demo_company.ruc,
                              demo_company.razon_social,
                              demo_company.direccion,
                              demo_company.ubigeo,
                              demo_company.departamento,
                              demo_company.provincia,
                              demo_company.distrito,
                              test_password,
                              test_password};
    const auto installed = run_in(source_folder(), first[3], answers.join(u'\n') + u'\n');
    ASSERT_TRUE(installed);
    EXPECT_EQ(*installed, "Base de datos morvel instalada en " + administrator.servidor + '\n');
    oConexion = cnxmysql(cnxmysql::server::local);
    ASSERT_EQ(oConexion.in_use().servidor, administrator.servidor);

    const QStringList parameters = documented_commands(
        "Parameters",
        {{"/opt/morvel/morvel-install --folder /opt/morvel", folder + "/morvel-install --folder " + folder}});
    ASSERT_EQ(parameters.size(), 1);
    ASSERT_TRUE(run_in(folder, parameters[0]));
    EXPECT_EQ(sql_rows("SELECT Id_Parametro, Valor_Parametro FROM prg_parametros "
                       "WHERE Id_Parametro IN ('CTB01', 'PRG05') ORDER BY Id_Parametro"),
              QStringList({"CTB01|18.00", "PRG05|soporte@empresa.example"}));

    install_demo();
    const QString tables = contents_of_every_table();
    const QStringList update = documented_commands("Updating", station_examples(folder));
    ASSERT_EQ(update.size(), 4);
    for (const QString& command : update.first(3))
        ASSERT_TRUE(run_in(source_folder(), command));
    // Nothing is typed: an update asks for nothing.
    const auto updated = run_in(source_folder(), update[3]);
    ASSERT_TRUE(updated);
    EXPECT_EQ(*updated, "Base de datos morvel actualizada en " + administrator.servidor + '\n');
    EXPECT_EQ(contents_of_every_table(), tables);

    a_cashier_sells();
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

    a_cashier_sells();
}

} // namespace
} // namespace morvel
