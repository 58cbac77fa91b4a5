/*
 * Gives a test its own program folder and database, records what the program tells the user, and
 * offers tools to make writes fail, wait or collide. folder_test installs itself as the user
 * interface, so messages gather in a list that the test has to empty before it ends. database_test
 * adds the connection, the services, the parameters and a logged-in user. The sql functions run
 * statements for the tests, while race, held_writes and await_lock_waits let several connections
 * meet at a chosen moment.
 */
#include "testing/database_test.h"

#include "core/base/cipher.h"
#include "core/system/services.h"
#include "security/data/seguridad.h"
#include "tools/installer/installation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QThread>

#include <atomic>
#include <latch>
#include <thread>

namespace morvel {
namespace {

void link_shipped_files(const QString& folder)
{
    const QDir shipped(QCoreApplication::applicationDirPath() + "/../source/" + folder);
    QDir().mkpath(program_path(folder));
    // The canonical path is absolute, so the link also works from the test's own folder.
    for (const QFileInfo& entry : shipped.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(entry.canonicalFilePath(), program_path(folder + '/' + entry.fileName()));
}

/// A desktop opener that only notes what it was given, and answers as xdg-open does.
void write_desktop_opener(int exit_code)
{
    const QString opener = program_path("bin/xdg-open");
    EXPECT_TRUE(
        write_file(opener, QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/opened\"\nexit %1\n")
                               .arg(exit_code)
                               .toUtf8()));
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
}

} // namespace

folder_test::folder_test() : search_path_(qgetenv("PATH"))
{
    // Comes first, since program_path is used by the steps that follow.
    set_program_folder(folder_.path());
    EXPECT_TRUE(write_file(cipher::passphrase_path(), "clave-prueba1\n"));
    for (const char* folder : {"Graficos", "Plantillas", "Reportes"})
        link_shipped_files(folder);
    QDir().mkpath(program_path("FactElect/Xml_Generado"));
    write_desktop_opener(0);
    // Puts the test's bin folder in front, so that its xdg-open is found before the system's. The
    // destructor restores the old value.
    qputenv("PATH", program_path("bin").toUtf8() + ':' + qgetenv("PATH"));
    user_interface::install(this);
}

folder_test::~folder_test()
{
    EXPECT_THAT(messages(), testing::IsEmpty()) << "the test did not expect these messages";
    user_interface::install(nullptr);
    qputenv("PATH", search_path_);
}

QStringList folder_test::messages()
{
    const std::scoped_lock lock(mutex_);
    // Returns the messages and empties the list in one step, under the lock, because stations in
    // other threads may be adding to it.
    return std::exchange(messages_, {});
}

QString folder_test::message()
{
    const QStringList all = messages();
    EXPECT_THAT(all, testing::SizeIs(1));
    // Gives an empty text when there was no message, after the failure has been recorded.
    return all.value(0);
}

void folder_test::desktop_without_programs()
{
    constexpr int no_method_available = 3;
    write_desktop_opener(no_method_available);
}

QStringList folder_test::opened_files(int expected) const
{
    // The opener may still be running when the test gets here, so the file is read again every 10
    // ms for up to 5 seconds. After that it returns what there is, possibly fewer paths than
    // expected.
    for (const QDeadlineTimer limit(5000);; QThread::msleep(10)) {
        const QString noted = QString::fromUtf8(read_file(program_path("bin/opened")).value_or(""));
        const QStringList paths = noted.split(u'\n', Qt::SkipEmptyParts);
        if (paths.size() >= expected || limit.hasExpired())
            return paths;
    }
}

void folder_test::inform(const QString& text)
{
    const std::scoped_lock lock(mutex_);
    messages_ += text;
}

bool folder_test::ask(const QString& question)
{
    // A question counts as a message too, so the test has to collect it.
    inform(question);
    return says_yes;
}

database_test::database_test()
{
    // The settings are written before the connection to the local server is set up.
    EXPECT_TRUE(database_.settings().write());
    oConexion = cnxmysql(cnxmysql::server::local);
    services = {.accion_x_cargo = seguridad::accion_x_cargo,
                .bitacora_insertar = seguridad::bitacora_insertar,
                .aprobar_atributo = [](const QString&) { return std::nullopt; }};
    EXPECT_TRUE(oSet.cargar_parametros());
    oSesion = seguridad::registro_a_objeto<seg_sesiones>("SES0000000");
    log_in("US000", "LC000");
}

void database_test::log_in(const QString& id_user, const QString& id_local)
{
    oUser = seguridad::datos_usuario_actual(id_user);
    oLoc = seguridad::registro_a_objeto<gen_locales>(id_local);
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(oUser.Valido && oLoc.Valido);
}

void database_test::set_parameter(const QString& id, const QString& text)
{
    sql("UPDATE prg_parametros SET Valor_Parametro = ? WHERE Id_Parametro = ?", {text, id});
    // The program works with the parameters loaded into oSet, so changing the table is not enough.
    ASSERT_TRUE(oSet.cargar_parametros());
}

result_set sql(const QString& statement, const QList<value>& values)
{
    return open_connection().run(statement, values).rows;
}

// Two rows of two cells become 1|a and 2|b. A bar inside a value is not escaped.
QStringList sql_rows(const QString& statement, const QList<value>& values)
{
    QStringList lines;
    for (const record& row : sql(statement, values)) {
        QStringList cells;
        for (const value& cell : row.values())
            cells += cell.text();
        lines += cells.join(u'|');
    }
    return lines;
}

QString sql_text(const QString& statement, const QList<value>& values)
{
    return sql_rows(statement, values).join(u'\n');
}

failing_writes::failing_writes(const QString& table, const QString& kind)
    : trigger_("fail_" + kind + '_' + table)
{
    // The trigger fires per row, so a statement that touches no row does not fail. Its name comes
    // from kind and table, so two for the same pair cannot exist at once.
    sql(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW "
                "SIGNAL SQLSTATE 'HY000' SET MESSAGE_TEXT = 'fallo simulado'")
            .arg(trigger_, kind, table));
}

failing_writes::~failing_writes() { sql("DROP TRIGGER " + trigger_); }

action_result call(const QString& procedure, const QList<value>& arguments)
{
    try {
        // Three arguments give CALL name(?,?,?).
        return sql("CALL " + procedure + '(' + QStringList(arguments.size(), "?").join(',') + ')', arguments);
    } catch (const odbc::error& error) {
        ADD_FAILURE() << procedure.toStdString() << ": " << error.what();
        // The failure is recorded and an empty answer returned, so the test can go on.
        return action_result(record());
    }
}

QString fault(const action_result& answer)
{
    return answer ? QString() : answer.refused() ? answer.mensaje() : "no answer";
}

// Returns how many stations answered true. The action must not throw, because an exception that
// leaves a thread ends the program.
int race(int stations, const std::function<bool(int)>& action)
{
    std::atomic<int> winners = 0;
    std::latch start(stations);
    std::vector<std::jthread> threads;
    for (int station = 0; station < stations; ++station)
        threads.emplace_back([&, station] {
            // No station starts before the last thread is ready, which makes them collide.
            start.arrive_and_wait();
            winners += action(station);
        });
    // Destroying the threads joins them, so the count is final when it is read.
    threads.clear();
    return winners;
}

void await_lock_waits(int count)
{
    // The server renews what it shows of its transactions only once nobody has read it for a tenth of a
    // second. The tests that run at once share the server, so they read it one at a time, each after such a
    // pause: else, between them, it would never be renewed.
    QLockFile readers(server_file("transactions.lock"));
    // Zero keeps the lock file from being taken as stale for its age alone, however long the queue
    // of tests.
    readers.setStaleLockTime(0);
    for (const QDeadlineTimer limit(10000); !limit.hasExpired(); QThread::msleep(300)) {
        if (!readers.lock())
            break;
        QThread::msleep(120);
        // Counts waits in this test's database and not those of tests running beside it.
        const int waiting = sql_text("SELECT COUNT(*) FROM information_schema.INNODB_TRX t "
                                     "JOIN information_schema.PROCESSLIST p ON p.ID = t.trx_mysql_thread_id "
                                     "WHERE t.trx_state = 'LOCK WAIT' AND p.DB = DATABASE()")
                                .toInt();
        readers.unlock();
        if (waiting >= count)
            return;
    }
    ADD_FAILURE() << "no " << count << " connections waited for a lock";
}

// Makes writes to a table wait at a gate. The trigger wants the one row of compuerta, which gate_
// keeps locked in an open transaction until release().
held_writes::held_writes(const QString& table, const QString& kind)
    : trigger_("hold_" + kind + '_' + table), gate_(open_connection())
{
    sql("CREATE TABLE IF NOT EXISTS compuerta (n INT PRIMARY KEY) ENGINE = InnoDB");
    // The row has to exist, since FOR UPDATE would otherwise find nothing to lock.
    sql("INSERT IGNORE INTO compuerta VALUES (1)");
    sql(QString("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW "
                "SELECT n INTO @compuerta FROM compuerta FOR UPDATE")
            .arg(trigger_, kind, table));
    gate_.run("START TRANSACTION");
    gate_.run("SELECT n FROM compuerta FOR UPDATE");
}

held_writes::~held_writes()
{
    // Comes before the drop, which would have to wait for writers still held inside the table.
    // After an earlier release the second COMMIT does nothing.
    release();
    sql("DROP TRIGGER " + trigger_);
}

void held_writes::release() { gate_.run("COMMIT"); }

// The second action starts once the first is known to wait, and the gate opens when both do, which
// fixes their order. Both threads are joined on return.
void one_waiting_for_the_other(held_writes& held, const std::function<void()>& first,
                               const std::function<void()>& second)
{
    const std::jthread one(first);
    await_lock_waits(1);
    const std::jthread other(second);
    await_lock_waits(2);
    held.release();
}

} // namespace morvel
