#include "core/base/cipher.h"
#include "security/data/seguridad.h"
#include "testing/database_test.h"
#include "tools/installer/installation.h"

#include <QCoreApplication>
#include <QProcess>

namespace morvel {
namespace {

/// Runs morvel-install in an empty program folder, against a database named after the test's process.
class installer : public folder_test {
protected:
    installer()
    {
        QFile::remove(cipher::passphrase_path());
        EXPECT_TRUE(write_file(program_path("server.password"), server_.local.clave.toUtf8()));
    }

    ~installer() override
    {
        oConexion = cnxmysql(cnxmysql::server::local, server_);
        sql("DROP DATABASE IF EXISTS " + name_);
        sql("DROP USER IF EXISTS " + name_);
    }

    bool run(const QStringList& options, const QString& typed = {})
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

    bool install()
    {
        return run({"--ruc", "20123456786"},
                   "una frase\nO'HARA S.A.\nAV. SOL 1\n080101\nCUSCO\nCUSCO\nSAN BLAS\nClave-ñ\nClave-ñ\n");
    }

    QString output;

private:
    connection_settings server_ = test_server("mysql");
    QString name_ = "install_" + QString::number(QCoreApplication::applicationPid());
};

TEST_F(installer, makes_a_station_whose_administrator_can_work_and_whose_account_reaches_nothing_else)
{
    QFile::remove(program_path("Graficos/Pngs"));
    ASSERT_TRUE(write_file(program_path("Graficos/Pngs/ac.png"), "imagen"));
    ASSERT_TRUE(install()) << output;

    const current_user admin = seguridad::datos_usuario_actual("US000");
    EXPECT_EQ(cipher("una frase").desencriptar_codigo(admin.User_Clave), "Clave-ñ");
    EXPECT_TRUE(admin.Estado == 1 && admin.Est_Contrato == 1 &&
                seguridad::locales_x_usuario("US000").size() == 1);
    EXPECT_TRUE(sql("CALL seg_menu_x_usuario('US000')").where("Permiso", 0).empty());
    EXPECT_EQ(parametros::stored("PRG08"), "O'HARA S.A.");
    EXPECT_EQ(sistema::obtener_cadena_ubigeo(), "CUSCO|CUSCO|SAN BLAS");
    EXPECT_EQ(read_file(sistema::descargar_file("PRG00XXXXXXXXXX").value()), "imagen");

    EXPECT_THROW(sql("SELECT 1 FROM mysql.user"), odbc::error);
    EXPECT_TRUE(sql("CALL prg_obtener_tablas_bd('mysql')").empty());
    for (const QString& secret : {oConexion.in_use().clave, QString("una frase"), QString("Clave-ñ")})
        EXPECT_FALSE(output.contains(secret));
    for (const QString& path : {cipher::passphrase_path(), connection_settings::path()})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)) << path;
}

TEST_F(installer, an_update_keeps_the_data_and_grants_only_the_new_menu_entries)
{
    ASSERT_TRUE(install()) << output;
    ASSERT_TRUE(run({"--set", "CTB01=10.5"})) << output;
    EXPECT_FALSE(run({"--set", "CTB01=10,5"}) || run({"--set", "ZZZ99=1"}));
    const QString drawn = sistema::generar_indice("RHS03").value();
    sql("DELETE FROM seg_permiso_perfil WHERE Id_Menu IN ('M0190', 'M0191')");
    sql("DELETE FROM prg_menu WHERE Id_Menu = 'M0191'");
    sql("DROP PROCEDURE prg_generar_indice");

    ASSERT_TRUE(run({})) << output;
    EXPECT_EQ(parametros::stored("CTB01"), "10.5");
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM gen_ubigeo"), "3");
    EXPECT_GT(sistema::generar_indice("RHS03").value(), drawn);
    EXPECT_EQ(sql_text("SELECT Id_Menu FROM seg_permiso_perfil WHERE Id_Menu IN ('M0190', 'M0191')"),
              "M0191");

    // A second station must bring the passphrase, and never locks the first one out.
    const connection_settings first = connection_settings::read();
    ASSERT_TRUE(write_file(program_path("account.password"), first.local.clave.toUtf8()));
    ASSERT_TRUE(QFile::remove(cipher::passphrase_path()) && QFile::remove(connection_settings::path()));
    const QStringList known_account{"--account-password-file", program_path("account.password")};
    EXPECT_FALSE(run({}, "una frase\n"));
    EXPECT_FALSE(run(known_account, "otra frase\n"));
    ASSERT_TRUE(run(known_account, "una frase\n")) << output;
    EXPECT_EQ(connection_settings::read().nube, first.local);
}

} // namespace
} // namespace morvel
