/*
 * Installs or updates the program's database from the embedded SQL statements and from procedures
 * generated out of the table structure. install_schema handles tables, indexes and routines, in
 * that order, and install_database calls it before adding reference rows and, where there are no
 * users, the first administrator. The remaining functions inspect, create or empty a database
 * around that work. Session variables, temporary tables and foreign_key_checks belong to one
 * connection, so steps that share them must be given the same one.
 */
#include "tools/installer/installation.h"

#include "core/base/cipher.h"
#include "core/db/cnxmysql.h"
#include "tools/generator/basic_procedures.h"
#include "tools/installer/console.h"
#include "tools/installer/sql_script.h"

#include <QRegularExpression>

namespace morvel {
namespace {

/// A company's database has these, and so each table and routine made in it.
const QString character_set = "CHARACTER SET latin1 COLLATE latin1_spanish_ci";

// Keeps the order of the list within the kind. Callers pass over the same list several times, once
// for each kind, to have tables before routines wherever the files put them.
void run_all(odbc::connection& connection, const QList<sql_statement>& statements,
             decltype(sql_statement::kind) kind)
{
    for (const sql_statement& statement : statements)
        if (statement.kind == kind)
            statement.run(connection);
}

/// The table's indexes but the primary key, as the server writes them, by their quoted names.
QMap<QString, QString> indexes_of(odbc::connection& connection, const QString& table)
{
    // From the line "  KEY `a` (`x`)," the first capture is KEY `a` (`x`) and the second `a`. The
    // trailing comma stays out, so that an index compares equal whether or not it is the last
    // line. Lines with PRIMARY KEY or CONSTRAINT do not match.
    static const QRegularExpression index_line(
        R"(^  ((?:UNIQUE |FULLTEXT |SPATIAL )?KEY (`(?:[^`]|``)+`) .*?),?$)");
    QMap<QString, QString> indexes;
    const QString definition = connection.run("SHOW CREATE TABLE " + table).rows.first().text("Create Table");
    for (const QString& line : definition.split(u'\n'))
        if (const auto index = index_line.match(line); index.hasMatch())
            indexes.insert(index.captured(2), index.captured(1));
    return indexes;
}

/// Puts in place each index of the table's statement that the table lacks, or has otherwise under its name.
/// The server reads the statement, which names most indexes only by their columns. An index that the table
/// has beyond those, such as one that the server made for a foreign key, stays.
void complete_indexes(odbc::connection& connection, const sql_statement& statement)
{
    const QString model = "modelo_de_tabla";
    // A temporary table is seen by this connection alone, and the real table is not touched while
    // the two are compared.
    connection.run(statement.temporary_copy(model));
    const QMap<QString, QString> wanted = indexes_of(connection, model);
    connection.run("DROP TEMPORARY TABLE " + model);

    const QMap<QString, QString> found = indexes_of(connection, statement.table_name());
    QStringList changes;
    for (const auto& [name, definition] : wanted.asKeyValueRange()) {
        if (found.value(name) == definition)
            continue;
        // An index cannot be altered in place. If the table has KEY `a` (`y`) and the model KEY
        // `a` (`x`), the changes are DROP KEY `a` and ADD KEY `a` (`x`); a missing index gets the
        // ADD alone.
        if (found.contains(name))
            changes += "DROP KEY " + name;
        changes += "ADD " + definition;
    }
    // All changes go in one ALTER TABLE, so a refused ADD does not leave the table without the
    // index that was to be replaced. With nothing to change the statement would be incomplete,
    // hence the test.
    if (!changes.isEmpty())
        sql_statement{sql_statement::other,
                      "ALTER TABLE " + statement.table_name() + ' ' + changes.join(", "), statement.origin}
            .run(connection);
}

/// Every one that no file writes.
void install_basic_procedures(odbc::connection& connection)
{
    const auto schema = read_schema();
    // Going on without the schema would end the installation as if it were complete, with no basic
    // procedure made.
    if (!schema)
        throw odbc::error("No se pudo leer la estructura de la base de datos", 0);
    for (const schema_table& table : *schema)
        for (const basic_procedure& procedure : basic_procedures(table))
            if (!written_routines().contains(procedure.name.toLower()))
                sql_statement{sql_statement::routine, procedure.text, procedure.name}.run(connection);
}

void install_first_administrator(odbc::connection& connection, const QString& password)
{
    // Enciphered before anything is sent, so a failure here leaves the database unchanged.
    const QString enciphered = encriptar(password);
    if (enciphered.isEmpty())
        throw odbc::error("No se pudo cifrar la clave del administrador", 0);
    connection.run("SET @clave = ?", {enciphered});
    // The rows are committed together or not at all. A user left behind by a half-finished set
    // would make install_database skip this step on the next run.
    connection.run("START TRANSACTION");
    run_all(connection, embedded_sql("administrator"), sql_statement::other);
    connection.run("COMMIT");
}

} // namespace

const QHash<QString, QString>& written_routines()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. It comes from the embedded files and needs no database.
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
    // The caller owns the connection, and what is set on its session ends with it.
    return std::move(*connection);
}

void create_database(odbc::connection& server, const QString& name)
{
    // A backtick in the name is doubled, as a quoted identifier needs: a`b becomes `a``b`. A
    // database that exists is left as it is, its character set included.
    server.run("CREATE DATABASE IF NOT EXISTS `" + QString(name).replace("`", "``") + "` " + character_set);
}

void require_routines_allowed(odbc::connection server)
{
    // With a binary log, the server lets only a SUPER user make a function, unless it trusts every creator.
    const record log = server
                           .run("SELECT @@GLOBAL.log_bin AS Registro, "
                                "@@GLOBAL.log_bin_trust_function_creators AS Confianza")
                           .rows.first();
    // Both values matter: a log without trust is refused, while no log, or a log with trust,
    // passes.
    if (log.flag("Registro") && !log.flag("Confianza"))
        give_up(
            "No se cambió nada: el servidor guarda un registro binario y no deja que la cuenta del programa "
            "cree sus funciones. Ponga log_bin_trust_function_creators = 1 en la sección [mysqld] de la "
            "configuración del servidor, reinícielo y vuelva a ejecutar la instalación");
}

// The order of the tests counts. An empty database is settled first, and the rows of seg_usuarios
// are counted only after its column was found, since the query would fail on a missing table. A
// database with the right columns but no users is classed as other.
contents database_contents()
{
    odbc::connection connection = open_connection();
    const auto count = [&](const QString& query) { return connection.run(query).rows.first().integer("N"); };
    if (count("SELECT (SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()) + "
              "(SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE()) + "
              "(SELECT COUNT(*) FROM information_schema.EVENTS WHERE EVENT_SCHEMA = DATABASE()) AS N") == 0)
        return contents::nothing;
    // An installation has its users, whose passwords an update reads, and its parameters, the company's
    // among them.
    const bool ours =
        count("SELECT COUNT(*) AS N FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
              "DATABASE() AND (TABLE_NAME, COLUMN_NAME) IN (('seg_usuarios', 'User_Clave'), "
              "('prg_parametros', 'Id_Parametro'), ('prg_parametros', 'Valor_Parametro'))") == 3 &&
        count("SELECT COUNT(*) AS N FROM seg_usuarios") > 0;
    return ours ? contents::installation : contents::other;
}

void empty_database()
{
    odbc::connection connection = open_connection();
    // The tables are dropped in the order in which the server lists them, and a table that others
    // still refer to would otherwise be refused.
    connection.run("SET foreign_key_checks = 0");
    // The first column holds the word that DROP takes: views stay VIEW, any other table type
    // becomes TABLE, and a routine's type is already PROCEDURE or FUNCTION.
    const result_set made =
        connection
            .run("SELECT IF(TABLE_TYPE = 'VIEW', 'VIEW', 'TABLE') AS Tipo, TABLE_NAME "
                 "AS Nombre FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                 "UNION ALL SELECT ROUTINE_TYPE, ROUTINE_NAME FROM "
                 "information_schema.ROUTINES WHERE ROUTINE_SCHEMA = DATABASE()")
            .rows;
    for (const record& each : made)
        connection.run("DROP " + each.text("Tipo") + " `" + each.text("Nombre") + '`');
}

void install_schema()
{
    odbc::connection connection = open_connection();
    const QList<sql_statement> statements = embedded_sql("schema");

    // One restored into a database made by hand has the server's default, which renewed routines would take.
    connection.run("ALTER DATABASE " + character_set);
    // Must be filled before the tables are made. A table that this run creates gets its indexes
    // from its own statement, so only the earlier ones need completing.
    QSet<QString> existing;
    // The name is taken by position because the heading of that column contains the name of the
    // database.
    for (const record& table : connection.run("SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'").rows)
        existing += table.values().first().text().toLower();

    // Without the checks a table may refer to one that a later file makes.
    connection.run(
        "SET foreign_key_checks = 0, default_storage_engine = InnoDB, default_tmp_storage_engine = InnoDB");
    run_all(connection, statements, sql_statement::table);
    for (const sql_statement& statement : statements)
        if (existing.contains(statement.table_name().toLower()))
            complete_indexes(connection, statement);
    // Turned on again once tables and indexes are done. The tables that were already there are not
    // checked again by this.
    connection.run("SET foreign_key_checks = 1");
    run_all(connection, statements, sql_statement::routine);
    // Comes after the tables, because these procedures are derived from the structure that the
    // database has by now.
    install_basic_procedures(connection);
}

void install_database(const company& owner, const QString& administrator_password)
{
    install_schema();
    // The variables, the temporary table and the statements that follow share this connection; on
    // another one they would not see each other.
    odbc::connection connection = open_connection();
    // The company's data travel as bound values into session variables, so that the embedded
    // statements, which are run without parameters, can read them.
    connection.run("SET @ruc = ?, @razon_social = ?, @direccion = ?, @ubigeo = ?, @departamento = ?, "
                   "@provincia = ?, @distrito = ?",
                   {owner.ruc, owner.razon_social, owner.direccion, owner.ubigeo, owner.departamento,
                    owner.provincia, owner.distrito});
    // Notes the menu before the reference rows are added. If it held entries 1 and 2 and then
    // holds 1, 2 and 3, the INSERT at the end gives the profile 001 entry 3 alone, and a
    // permission for 1 or 2 that was taken away does not come back.
    connection.run("CREATE TEMPORARY TABLE menu_anterior SELECT Id_Menu FROM prg_menu");
    run_all(connection, embedded_sql("schema"), sql_statement::other);
    // Asked after the reference rows are in. The password is used in this branch alone; with users
    // present it is ignored, and an update may pass an empty one.
    if (connection.run("SELECT 1 FROM seg_usuarios LIMIT 1").rows.empty())
        install_first_administrator(connection, administrator_password);
    else
        connection.run(
            "INSERT IGNORE INTO seg_permiso_perfil (Id_Perfil, Id_Menu) SELECT '001', Id_Menu FROM prg_menu "
            "WHERE Id_Menu NOT IN (SELECT Id_Menu FROM menu_anterior)");
}

} // namespace morvel
