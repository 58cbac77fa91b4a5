#include "tools/installer/installation.h"

#include "core/base/cipher.h"
#include "core/db/cnxmysql.h"
#include "tools/generator/basic_procedures.h"
#include "tools/installer/sql_script.h"

namespace morvel {
namespace {

void run_all(odbc::connection& connection, const QList<sql_statement>& statements,
             decltype(sql_statement::kind) kind)
{
    for (const sql_statement& statement : statements)
        if (statement.kind == kind)
            statement.run(connection);
}

/// Every one that no file writes.
void install_basic_procedures(odbc::connection& connection)
{
    const auto schema = read_schema();
    if (!schema)
        throw odbc::error("No se pudo leer la estructura de la base de datos", 0);
    for (const schema_table& table : *schema)
        for (const basic_procedure& procedure : basic_procedures(table))
            if (!written_routines().contains(procedure.name.toLower()))
                sql_statement{sql_statement::routine, procedure.text, procedure.name}.run(connection);
}

void install_first_administrator(odbc::connection& connection, const QString& password)
{
    const QString enciphered = encriptar(password);
    if (enciphered.isEmpty())
        throw odbc::error("No se pudo cifrar la clave del administrador", 0);
    connection.run("SET @clave = ?", {enciphered});
    connection.run("START TRANSACTION");
    run_all(connection, embedded_sql("administrator"), sql_statement::other);
    connection.run("COMMIT");
}

} // namespace

const QHash<QString, QString>& written_routines()
{
    static const QHash<QString, QString> written = [] {
        QHash<QString, QString> routines;
        for (const sql_statement& statement : embedded_sql("schema"))
            if (statement.kind == sql_statement::routine)
                routines.insert(statement.routine_name().toLower(), statement.origin.section(u':', 0, 0));
        return routines;
    }();
    return written;
}

odbc::connection open_connection()
{
    auto connection = oConexion.conectar();
    if (!connection)
        throw odbc::error("No se ha logrado la conexion con la base de datos", 0);
    return std::move(*connection);
}

void create_database(odbc::connection& server, const QString& name)
{
    server.run("CREATE DATABASE IF NOT EXISTS `" + QString(name).replace("`", "``") +
               "` CHARACTER SET latin1 COLLATE latin1_spanish_ci");
}

void install_schema()
{
    odbc::connection connection = open_connection();
    const QList<sql_statement> statements = embedded_sql("schema");

    // Without the checks a table may refer to one that a later file makes.
    connection.run("SET foreign_key_checks = 0, default_storage_engine = InnoDB");
    run_all(connection, statements, sql_statement::table);
    connection.run("SET foreign_key_checks = 1");
    run_all(connection, statements, sql_statement::routine);
    install_basic_procedures(connection);
}

void install_database(const company& owner, const QString& administrator_password)
{
    install_schema();
    odbc::connection connection = open_connection();
    connection.run("SET @ruc = ?, @razon_social = ?, @direccion = ?, @ubigeo = ?, @departamento = ?, "
                   "@provincia = ?, @distrito = ?",
                   {owner.ruc, owner.razon_social, owner.direccion, owner.ubigeo, owner.departamento,
                    owner.provincia, owner.distrito});
    connection.run("CREATE TEMPORARY TABLE menu_anterior SELECT Id_Menu FROM prg_menu");
    run_all(connection, embedded_sql("schema"), sql_statement::other);
    if (connection.run("SELECT 1 FROM seg_usuarios LIMIT 1").rows.empty())
        install_first_administrator(connection, administrator_password);
    else
        connection.run(
            "INSERT IGNORE INTO seg_permiso_perfil (Id_Perfil, Id_Menu) SELECT '001', Id_Menu FROM prg_menu "
            "WHERE Id_Menu NOT IN (SELECT Id_Menu FROM menu_anterior)");
}

} // namespace morvel
