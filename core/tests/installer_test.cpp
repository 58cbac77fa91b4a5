#include "core/base/cipher.h"
#include "security/data/seguridad.h"
#include "testing/installation_test.h"
#include "testing/private_server.h"
#include "testing/text_matchers.h"
#include "tools/installer/installation.h"
#include "tools/installer/sql_script.h"

#include <QDir>
#include <QFile>

namespace morvel {
namespace {

class installer : public installation_test {
protected:
    static constexpr const char* answers =
        "una frase\nO'HARA S.A.\nAV. SOL 1\n080101\nCUSCO\nCUSCO\nSAN BLAS\nClave-ñ\nClave-ñ\n";

    /// A company given as options, which a run into a database without one takes.
    const QStringList company{"--ruc",      "20123456786", "--name",     "NUBE S.A.",    "--address",
                              "AV. SOL 2",  "--ubigeo",    "080101",     "--department", "CUSCO",
                              "--province", "CUSCO",       "--district", "SAN BLAS"};

    bool install() { return run_installer({"--ruc", "20123456786"}, answers); }

    /// A line for each thing that an installation makes in a database: the database's character set, and
    /// each table, column, index, constraint and routine.
    QStringList schema_lines(const QString& schema)
    {
        const std::tuple<QString, QString, QString> views[] = {
            {"SCHEMATA", "SCHEMA_NAME", "DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME"},
            {"TABLES", "TABLE_SCHEMA",
             "TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION, CREATE_OPTIONS, TABLE_COMMENT"},
            {"COLUMNS", "TABLE_SCHEMA",
             "TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, "
             "CHARACTER_SET_NAME, COLLATION_NAME, COLUMN_KEY, EXTRA"},
            {"STATISTICS", "TABLE_SCHEMA",
             "TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART, INDEX_TYPE, "
             "COLLATION"},
            {"TABLE_CONSTRAINTS", "TABLE_SCHEMA", "TABLE_NAME, CONSTRAINT_NAME, CONSTRAINT_TYPE"},
            {"ROUTINES", "ROUTINE_SCHEMA",
             "ROUTINE_TYPE, ROUTINE_NAME, MD5(ROUTINE_DEFINITION), DTD_IDENTIFIER, IS_DETERMINISTIC, "
             "SQL_DATA_ACCESS, SECURITY_TYPE, SQL_MODE, DEFINER, CHARACTER_SET_CLIENT, COLLATION_CONNECTION, "
             "DATABASE_COLLATION"},
        };
        QStringList lines;
        for (const auto& [view, column, columns] : views)
            lines += rows_as_administrator(
                QString("SELECT '%1', %2 FROM information_schema.%1 WHERE %3 = ?").arg(view, columns, column),
                {schema});
        return lines;
    }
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
    ASSERT_TRUE(run_installer({"--set", "CTB01=10.5"})) << output;
    EXPECT_FALSE(run_installer({"--set", "CTB01=10,5"}) || run_installer({"--set", "ZZZ99=1"}));
    EXPECT_FALSE(run_installer({"--set", "PRG08=COMEDOR 李 S.A.C."}));
    EXPECT_THAT(output, Says("PRG08: El texto contiene un carácter que no se puede grabar: 李"));
    EXPECT_EQ(parametros::stored("PRG08"), "O'HARA S.A.");
    const QString drawn = sistema::generar_indice("RHS03").value();
    sql("DELETE FROM seg_permiso_perfil WHERE Id_Menu IN ('M0190', 'M0191')");
    sql("DELETE FROM prg_menu WHERE Id_Menu = 'M0191'");
    sql("DROP PROCEDURE prg_generar_indice");

    ASSERT_TRUE(run_installer({})) << output;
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
    EXPECT_FALSE(run_installer({}, "una frase\n"));
    EXPECT_FALSE(run_installer(known_account, "otra frase\n"));
    ASSERT_TRUE(run_installer(known_account, "una frase\n")) << output;
    EXPECT_EQ(connection_settings::read().nube, first.local);
}

// What a run is told and asks for is checked before the server gets anything, and the station's settings are
// written last.
TEST_F(installer, a_cloud_run_that_fails_leaves_the_station_and_the_server_as_they_were)
{
    ASSERT_TRUE(install()) << output;
    const QByteArray settings = read_file(connection_settings::path()).value();
    const QString cloud = database() + "_nube";
    const QStringList to_cloud{"--cloud", "--database", cloud, "--account", cloud};

    EXPECT_FALSE(run_installer(to_cloud, "\n"));
    EXPECT_THAT(output, Says("Falta o no es válido: RUC de la empresa (11 dígitos)"));
    EXPECT_FALSE(has_database(cloud) || has_account(cloud));
    EXPECT_EQ(read_file(connection_settings::path()), settings);

    // Another program's account or database by that name: what the run made goes again, and theirs stays.
    const struct {
        QStringList theirs;
        QString reason;
        bool database, account;
    } others[] = {
        {{"CREATE USER " + cloud + " IDENTIFIED BY 'otra'"},
         "La cuenta " + cloud + " ya existe con otra clave",
         false,
         true},
        {{"CREATE DATABASE " + cloud, "CREATE TABLE " + cloud + ".seg_usuarios (Otra INT)"},
         "No se instaló nada: la base de datos " + cloud,
         true,
         false},
    };
    for (const auto& [theirs, reason, database, account] : others) {
        for (const QString& statement : theirs)
            as_administrator(statement);
        EXPECT_FALSE(run_installer(to_cloud + company, "Otra-clave\nOtra-clave\n"));
        EXPECT_THAT(output, Says(reason));
        EXPECT_EQ(has_database(cloud), database) << theirs.first().toStdString();
        EXPECT_EQ(has_account(cloud), account) << theirs.first().toStdString();
        EXPECT_EQ(read_file(connection_settings::path()), settings);
        as_administrator("DROP DATABASE IF EXISTS " + cloud);
        as_administrator("DROP USER IF EXISTS " + cloud);
    }

    // On a server of its own, the cloud is a company of its own, with its own ADMIN.
    ASSERT_TRUE(run_installer(to_cloud + company, "Otra-clave\nOtra-clave\n")) << output;
    const connection_settings both = connection_settings::read();
    EXPECT_EQ(both.local.base_datos, database());
    EXPECT_EQ(both.nube.base_datos, cloud);
    oConexion = cnxmysql(cnxmysql::server::nube);
    EXPECT_EQ(parametros::stored("PRG08"), "NUBE S.A.");
    EXPECT_EQ(cipher("una frase").desencriptar_codigo(seguridad::datos_usuario_actual("US000").User_Clave),
              "Otra-clave");
}

// The company's fields are on every tax document, where a letter that the database lacks would print as "?".
TEST_F(installer, a_company_field_with_a_letter_that_the_database_lacks_stops_it_before_anything_is_installed)
{
    const QString refused = ": El texto contiene un carácter que no se puede grabar: 李";
    const std::tuple<QString, QString, QString> fields[] = {
        {"--ruc", "2012345678李", "Falta o no es válido: RUC de la empresa (11 dígitos)"},
        {"--name", "COMEDOR 李 S.A.C.", "Razón social" + refused},
        {"--address", "AV. 李 1", "Dirección" + refused},
        {"--ubigeo", "08010李", "Falta o no es válido: Ubigeo (6 dígitos)"},
        {"--department", "CUSCO 李", "Departamento" + refused},
        {"--province", "李", "Provincia" + refused},
        {"--district", "SAN BLAS 李", "Distrito" + refused},
    };
    const QStringList company{"--ruc",      "20123456786", "--name",     "O'HARA S.A.",  "--address",
                              "AV. SOL 1",  "--ubigeo",    "080101",     "--department", "CUSCO",
                              "--province", "CUSCO",       "--district", "SAN BLAS"};
    for (const auto& [option, text, reason] : fields) {
        QStringList options = company;
        options[options.indexOf(option) + 1] = text;
        EXPECT_FALSE(run_installer(options, "una frase\nClave-ñ\nClave-ñ\n")) << option.toStdString();
        EXPECT_THAT(output, Says(reason));
        EXPECT_FALSE(QFile::exists(cipher::passphrase_path()) || QFile::exists(connection_settings::path()));
        EXPECT_EQ(table_count(), 0) << option.toStdString();
    }

    // Typed at its prompt, the field is refused before the server has the database.
    EXPECT_FALSE(run_installer({"--ruc", "20123456786"}, QString(answers).replace("SAN BLAS", "SAN 李")));
    EXPECT_THAT(output, Says("Distrito" + refused));
    EXPECT_FALSE(has_database(database()) || has_account(database()));
}

// Another program's database on the same server is no place for ours, and nothing of it changes; an empty
// one, which an administrator made for us, is.
TEST_F(installer, refuses_another_programs_database_before_anything_changes_and_installs_into_an_empty_one)
{
    const QString theirs = database() + "_tienda";
    for (const QString& statement :
         {"CREATE DATABASE " + theirs + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci",
          "CREATE TABLE " + theirs + ".gen_locales (Codigo INT PRIMARY KEY, Nombre VARCHAR(40))",
          "INSERT INTO " + theirs + ".gen_locales VALUES (1, 'TIENDA CENTRAL')",
          "CREATE PROCEDURE " + theirs + ".ventas_del_dia() SELECT COUNT(*) FROM " + theirs + ".gen_locales",
          "CREATE USER " + theirs + " IDENTIFIED BY 'su-clave'",
          "GRANT SELECT, INSERT ON " + theirs + ".* TO " + theirs})
        as_administrator(statement);
    const auto everything = [&] {
        return schema_lines(theirs) + rows_as_administrator("CHECKSUM TABLE " + theirs + ".gen_locales") +
               rows_as_administrator("SHOW GRANTS FOR " + theirs);
    };
    const QStringList theirs_before = everything();
    const QString refused = "No se instaló nada: la base de datos " + theirs + " de ";

    // A first station's run, in a folder that it makes and takes away again.
    const QString folder = program_path("nueva");
    EXPECT_FALSE(run_installer({"--folder", folder, "--database", theirs, "--ruc", "20123456786"}, answers));
    EXPECT_THAT(output, Says(refused));
    EXPECT_EQ(everything(), theirs_before);
    EXPECT_FALSE(QFile::exists(folder));

    ASSERT_TRUE(install()) << output;
    const QByteArray settings = read_file(connection_settings::path()).value();
    EXPECT_FALSE(run_installer(
        QStringList{"--cloud", "--database", theirs, "--account", database() + "_nube"} + company,
        "Otra-clave\nOtra-clave\n"));
    EXPECT_THAT(output, Says(refused));
    EXPECT_EQ(everything(), theirs_before);
    EXPECT_EQ(read_file(connection_settings::path()), settings);

    const QString empty = database() + "_vacia";
    as_administrator("CREATE DATABASE " + empty + " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    ASSERT_TRUE(run_installer(QStringList{"--cloud", "--database", empty, "--account", empty} + company,
                              "Otra-clave\nOtra-clave\n"))
        << output;
    EXPECT_THAT(output, Says("Base de datos " + empty + " instalada"));
    EXPECT_EQ(as_administrator("SELECT DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                               "WHERE SCHEMA_NAME = ?",
                               {empty}),
              "latin1_spanish_ci");
}

// The settings are written last, and ADMIN's first password after them, so a run that cannot write either has
// made everything else, and takes it away again.
TEST_F(installer, a_first_run_that_cannot_write_its_last_files_leaves_the_server_and_the_folder_as_they_were)
{
    // An account that an administrator made for the program, without rights on its database yet.
    as_administrator("CREATE USER " + database() + " IDENTIFIED BY 'su-clave'");
    ASSERT_TRUE(write_file(program_path("account.password"), "su-clave\n"));
    const QString grants = "SHOW GRANTS FOR " + database();
    const QStringList rights = rows_as_administrator(grants);
    const auto entries = [](const QString& path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };

    const struct {
        QString blocked;
        bool database_was_there;
    } runs[] = {{"SetCnx.dll", false}, {"SetCnx.dll", true}, {"ClaveInicial.txt", false}};
    for (const auto& [blocked, database_was_there] : runs) {
        // A folder in the place of the file.
        const QString folder = program_path("nueva_" + blocked + QString::number(database_was_there));
        ASSERT_TRUE(QDir().mkpath(folder + "/Soporte/" + blocked));
        if (database_was_there)
            as_administrator("CREATE DATABASE " + database());
        EXPECT_FALSE(run_installer(
            QStringList{"--folder", folder, "--account-password-file", program_path("account.password")} +
                company,
            "una frase\n\n"));
        EXPECT_THAT(output, Says("No se pudo grabar " + folder + "/Soporte/" + blocked));
        EXPECT_EQ(has_database(database()), database_was_there);
        EXPECT_EQ(
            as_administrator("SELECT (SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                             "?) + (SELECT COUNT(*) FROM information_schema.ROUTINES WHERE "
                             "ROUTINE_SCHEMA = ?)",
                             {database(), database()}),
            "0");
        EXPECT_EQ(rows_as_administrator(grants), rights);
        EXPECT_EQ(entries(folder), QStringList{"Soporte"});
        EXPECT_EQ(entries(folder + "/Soporte"), QStringList{blocked});
        as_administrator("DROP DATABASE IF EXISTS " + database());
    }
}

// The key is made of the passphrase's letters in Windows-1252: one with any other letter would share its key
// with every passphrase of its length.
TEST_F(installer, refuses_a_passphrase_with_a_letter_outside_windows_1252_wherever_it_is_given)
{
    const QString chinese = "李王张刘陈";
    ASSERT_TRUE(write_file(program_path("frase.txt"), chinese.toUtf8() + '\n'));
    const QStringList from_file{"--passphrase-file", program_path("frase.txt")};
    const QString refused = "Frase de cifrado: El texto contiene un carácter que no se puede grabar: 李";

    const std::pair<QStringList, QString> new_station[] = {
        {{}, QString(answers).replace("una frase", chinese)},
        {from_file, QString(answers).section(u'\n', 1)},
    };
    // A new station's folder, which the run makes and takes away again.
    const QString folder = program_path("nueva");
    for (const auto& [options, typed] : new_station) {
        EXPECT_FALSE(run_installer(QStringList{"--folder", folder, "--ruc", "20123456786"} + options, typed));
        EXPECT_THAT(output, Says(refused));
        EXPECT_FALSE(QFile::exists(folder) || has_database(database()) || has_account(database()));
    }

    ASSERT_TRUE(install()) << output;
    const QByteArray passphrase = read_file(cipher::passphrase_path()).value();
    EXPECT_FALSE(run_installer(from_file));
    EXPECT_THAT(output, Says(refused));
    EXPECT_EQ(read_file(cipher::passphrase_path()), passphrase);
}

// The program's account makes the routines, and a server that keeps a binary log lets it make functions only
// when it trusts every creator of them.
TEST_F(installer, on_a_server_with_a_binary_log_installs_and_updates_whole_or_refuses_before_any_change)
{
    const private_server logging({"--log-bin"});
    const server_settings administrator = logging.administrator();
    ASSERT_TRUE(write_file(program_path("logging.password"), administrator.clave.toUtf8()));
    const auto on_server = [&](const QString& query, const QList<value>& values = {}) {
        oConexion = cnxmysql(cnxmysql::server::local, {"MariaDB Unicode", administrator, administrator});
        return sql_rows(query, values);
    };
    const auto trust = [&](bool trusted) {
        on_server(QString("SET GLOBAL log_bin_trust_function_creators = %1").arg(int(trusted)));
    };
    const auto routines = [&] {
        return on_server("SELECT ROUTINE_TYPE, ROUTINE_NAME, MD5(ROUTINE_DEFINITION), DEFINER FROM "
                         "information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ? ORDER BY ROUTINE_NAME",
                         {database()});
    };
    const QStringList there{"--server", administrator.servidor};
    const QStringList first_run =
        there +
        QStringList{"--server-password-file", program_path("logging.password"), "--ruc", "20123456786"};
    const QString refused = "Ponga log_bin_trust_function_creators = 1 en la sección [mysqld]";

    EXPECT_FALSE(run_installer(first_run, answers));
    EXPECT_THAT(output, Says(refused));
    EXPECT_THAT(on_server("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ? "
                          "UNION ALL SELECT User FROM mysql.user WHERE User = ?",
                          {database(), database()}),
                testing::IsEmpty());
    trust(true);
    ASSERT_TRUE(run_installer(first_run, answers)) << output;
    const QStringList installed = routines();
    ASSERT_GT(installed.size(), 600);

    // An update by the program's account, as after a restore.
    trust(false);
    EXPECT_FALSE(run_installer(there));
    EXPECT_THAT(output, Says(refused));
    EXPECT_EQ(routines(), installed);
    trust(true);
    ASSERT_TRUE(run_installer(there)) << output;
    EXPECT_THAT(output, Says("actualizada"));
    EXPECT_EQ(routines(), installed);
}

using replaced_routines = database_test;

// The server takes a routine's new text before the old one goes.
TEST_F(replaced_routines, one_that_the_server_refuses_keeps_the_one_it_would_replace)
{
    sql("CREATE PROCEDURE prueba_reemplazo() SELECT 'antes' AS Texto");
    odbc::connection connection = open_connection();
    const sql_statement refused{sql_statement::routine, "CREATE PROCEDURE prueba_reemplazo() SELEC 'después'",
                                "area/sql/prueba.sql:3"};
    EXPECT_THROW(refused.run(connection), odbc::error);
    EXPECT_EQ(sql_text("CALL prueba_reemplazo()"), "antes");

    sql_statement{sql_statement::routine, "CREATE PROCEDURE prueba_reemplazo() SELECT 'después' AS Texto",
                  "area/sql/prueba.sql:3"}
        .run(connection);
    EXPECT_EQ(sql_text("CALL prueba_reemplazo()"), "después");
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE() "
                       "AND ROUTINE_NAME IN ('prueba_reemplazo', 'rutina_en_prueba')"),
              "1");
}

using testing::IsEmpty;

/// The lines that one list has and the other lacks, marked "-" and "+".
QStringList differences(const QStringList& wanted, const QStringList& found)
{
    QStringList differing;
    for (const QString& line : wanted)
        if (!found.contains(line))
            differing += "- " + line;
    for (const QString& line : found)
        if (!wanted.contains(line))
            differing += "+ " + line;
    return differing;
}

// A company installed at an earlier version lacks indexes that a new one has. One restored into a database
// made by hand has the server's default collation, which its renewed routines would take and mix with the
// tables'.
TEST_F(installer, an_update_gives_the_database_the_indexes_and_the_collation_of_a_new_installation)
{
    ASSERT_TRUE(install()) << output;
    const QStringList fresh = schema_lines(database());

    const QString secondary = "SELECT DISTINCT TABLE_NAME, INDEX_NAME FROM information_schema.STATISTICS "
                              "WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME <> 'PRIMARY'";
    for (const record& index : sql(secondary)) {
        try {
            sql("ALTER TABLE " + index.text("TABLE_NAME") + " DROP INDEX " + index.text("INDEX_NAME"));
        } catch (const odbc::error& refusal) {
            // A foreign key needs it.
            ASSERT_EQ(refusal.code(), 1553) << refusal.what();
        }
    }
    EXPECT_THAT(sql_rows(secondary + " AND CONCAT(TABLE_NAME, '.', INDEX_NAME) IN "
                                     "('log_orden_detalle.Id_Item', 'log_requerimiento_det.Estado')"),
                IsEmpty());
    // Two with the names of the schema's but defined otherwise, and one of the company's own.
    sql("ALTER TABLE log_orden_detalle ADD KEY Id_Item (Id_Item, Id_Orden), ADD KEY propio (Cantidad)");
    sql("ALTER TABLE seg_usuarios ADD KEY User_Nombre (User_Nombre(4))");
    sql("ALTER DATABASE CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");

    ASSERT_TRUE(run_installer({})) << output;
    sql("ALTER TABLE log_orden_detalle DROP INDEX propio"); // kept, or this throws
    EXPECT_THAT(differences(fresh, schema_lines(database())), IsEmpty());
}

// What the server fails is told in Spanish, with what the run left undone, and the server's words only after.
TEST_F(installer, a_failure_of_the_server_is_told_in_spanish_and_a_parameter_under_a_lock_is_not_changed)
{
    EXPECT_FALSE(run_installer({"--servidor", "127.0.0.1"}));
    EXPECT_EQ(output.trimmed(),
              "morvel-install: La orden lleva una opción que no existe o le falta un valor; vea "
              "--help.\nDetalle: Unknown option 'servidor'.");
    EXPECT_FALSE(has_database(database()));

    ASSERT_TRUE(write_file(program_path("server.password"), "otra clave"));
    EXPECT_FALSE(install());
    EXPECT_THAT(output,
                Says("morvel-install: El servidor de la base de datos no aceptó la cuenta o su clave. "
                     "Compruébelas y vuelva a intentarlo.\nDetalle: Access denied"));
    EXPECT_FALSE(has_database(database()) || QFile::exists(connection_settings::path()));

    ASSERT_TRUE(write_file(program_path("server.password"), test_server("mysql").local.clave.toUtf8()));
    ASSERT_TRUE(install()) << output;
    const auto rate = parametros::stored("CTB01");
    // Another station holds what the parameter's change waits for, for longer than the change may wait.
    held_writes held("prg_parametros", "UPDATE");
    sql("CREATE TRIGGER espera_corta BEFORE UPDATE ON prg_parametros FOR EACH ROW "
        "PRECEDES hold_UPDATE_prg_parametros SET SESSION innodb_lock_wait_timeout = 1");
    EXPECT_FALSE(run_installer({"--set", "CTB01=10.5"}));
    EXPECT_EQ(output.trimmed(),
              "morvel-install: El parámetro CTB01 no se cambió. La operación no se realizó porque "
              "otra estación usaba los mismos datos al mismo tiempo. No se grabó nada; vuelva a "
              "intentarlo.");
    held.release();
    EXPECT_EQ(parametros::stored("CTB01"), rate);
    sql("DROP TRIGGER espera_corta");
}

} // namespace
} // namespace morvel
