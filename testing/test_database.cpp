/*
 * Leases each test a database of its own and brings it to the state of a shared template. The
 * constructor takes the first free slot, installs that database and then the template if their
 * stamps are stale, and ends with reset(), which needs both. Lock files keep processes apart, and
 * stamp files record which SQL and day a database was built from. Locks and stamps lie in the
 * server's folder, so they outlast a test run.
 */
#include "testing/test_database.h"

#include "core/base/dates.h"
#include "core/base/files.h"
#include "tools/demo/demo_company.h"
#include "tools/installer/sql_script.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

namespace morvel {
namespace {

const QString template_name = "test_template";

QString server_setting(const QString& name)
{
    const auto text = read_file(server_file(name));
    if (!text)
        throw std::runtime_error("the tests' server is not running: use scripts/test");
    return QString::fromUtf8(*text).trimmed();
}

odbc::connection connect(const QString& database)
{
    const connection_settings settings = test_server(database);
    return odbc::connection(settings.generar_cadena(settings.local));
}

std::unique_ptr<QLockFile> lock_of(const QString& database)
{
    // With 0 a lock never goes stale by age, so a long test keeps its database.
    auto lock = std::make_unique<QLockFile>(server_file(database + ".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

QByteArray fingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* prefix : {"schema", "administrator", "demo"})
        for (const sql_statement& statement : embedded_sql(prefix))
            hash.addData(statement.text.toUtf8());
    // The day stands beside the hash, so the first run on another day installs again even when the
    // SQL is the same.
    return hash.result().toHex() + day_id(today()).toLatin1();
}

void install_if_stale(const QString& database, const QByteArray& wanted)
{
    const QString stamp = server_file(database + ".stamp");
    if (read_file(stamp) == wanted)
        return;
    // The stamp goes first and is written last, so an installation that breaks off leaves none and
    // is done again.
    QFile::remove(stamp);
    odbc::connection server = connect("mysql");
    server.run("DROP DATABASE IF EXISTS " + database);
    create_database(server, database);
    oConexion = cnxmysql(cnxmysql::server::local, test_server(database));
    install_database(demo_company, test_password);
    // Only the template gets the demo data here; the other databases receive it when restore()
    // copies the tables that differ.
    if (database == template_name)
        install_demo();
    if (!write_file(stamp, wanted))
        throw std::runtime_error("cannot write " + stamp.toStdString());
}

void restore(const QString& database)
{
    odbc::connection connection = connect(database);
    // Lets the tables be emptied and filled in any order. It holds for this connection only.
    connection.run("SET foreign_key_checks = 0");
    // Triggers go before any rows are copied, or they would fire on the DELETE and INSERT below.
    for (const record& trigger : connection.run("SHOW TRIGGERS").rows)
        connection.run("DROP TRIGGER " + trigger.text("Trigger"));
    // What a test made for itself goes too.
    const QString made_here =
        "SELECT 'TABLE' AS t, TABLE_NAME AS n FROM information_schema.TABLES "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME NOT IN "
        "(SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?) "
        "UNION ALL SELECT ROUTINE_TYPE, ROUTINE_NAME FROM information_schema.ROUTINES "
        "WHERE ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME NOT IN "
        "(SELECT ROUTINE_NAME FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ?)";
    const result_set made = connection.run(made_here, {template_name, template_name}).rows;
    for (const record& row : made)
        connection.run("DROP " + row.text("t") + ' ' + row.text("n"));

    QStringList tables;
    for (const record& row : connection.run("SHOW TABLES FROM " + template_name).rows)
        tables += row.values().first().text();
    // For tables a and b of test_0 this asks for "test_0.a, test_0.b". The rows come back in that
    // order, so one index serves tables, found and wanted.
    const auto checksums = [&](const QString& of) {
        return connection.run("CHECKSUM TABLE " + of + '.' + tables.join(", " + of + '.')).rows;
    };
    const result_set found = checksums(database), wanted = checksums(template_name);
    for (qsizetype at = 0; at < tables.size(); ++at) {
        if (found[at]["Checksum"] == wanted[at]["Checksum"])
            continue;
        connection.run("DELETE FROM " + tables[at]);
        connection.run(QString("INSERT INTO %1 SELECT * FROM %2.%1").arg(tables[at], template_name));
    }
}

} // namespace

QString server_file(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../server/" + name;
}

connection_settings test_server(const QString& database)
{
    const server_settings server{server_setting("address"), database, "admin",
                                 server_setting("admin.password")};
    return {"MariaDB Unicode", server, server};
}

test_database::test_database()
{
    QString name;
    // lease_ is null at first, so the body runs before any tryLock(). If test_0 is held by another
    // test, the loop goes on to test_1, and so on.
    for (int slot = 0; !lease_ || !lease_->tryLock(); ++slot) {
        name = "test_" + QString::number(slot);
        settings_ = test_server(name);
        lease_ = lock_of(name);
    }
    const QByteArray wanted = fingerprint();
    install_if_stale(name, wanted);
    // The stamp is read without the lock, as it is mostly up to date. install_if_stale() reads it
    // again under the lock, because another process may have installed the template during the
    // wait.
    if (read_file(server_file(template_name + ".stamp")) != wanted) {
        const auto installing = lock_of(template_name);
        while (!installing->tryLock(50)) {
        }
        install_if_stale(template_name, wanted);
    }
    reset();
}

void test_database::reset() const { restore(settings_.local.base_datos); }

} // namespace morvel
