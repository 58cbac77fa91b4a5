#pragma once

#include "core/base/files.h"
#include "core/db/odbc.h"
#include "core/system/sistema.h"
#include "testing/shown_values.h"
#include "testing/test_database.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <mutex>

namespace morvel {

/// A test with a program folder of its own, which holds the passphrase and the shipped layouts, templates
/// and pictures. What the code tells the user is kept for the test to read, and left unread it fails the
/// test.
class folder_test : public testing::Test, private user_interface {
protected:
    folder_test();
    ~folder_test() override;

    /// The notices, questions and failures since the last call.
    QStringList messages();
    /// The only one since the last call.
    QString message();
    /// The files handed to the desktop so far, waiting for the first `expected` of them.
    QStringList opened_files(int expected = 1) const;
    /// From now on the desktop has no program for any file, as its opener answers.
    static void desktop_without_programs();

    /// What questions are answered.
    bool says_yes = false;

private:
    void inform(const QString& text) override;
    bool ask(const QString& question) override;

    QTemporaryDir folder_;
    QByteArray search_path_;
    std::mutex mutex_;
    QStringList messages_;
};

/// The same with a database of its own that holds the demo company (tools/demo), logged in as the
/// administrator at the office.
class database_test : public folder_test {
protected:
    database_test();

    void log_in(const QString& id_user, const QString& id_local);
    void set_parameter(const QString& id, const QString& text);
    void reset_database() const { database_.reset(); }

private:
    test_database database_;
};

/// Runs a statement behind the program's back; a refusal throws.
result_set sql(const QString& statement, const QList<value>& values = {});
/// The rows of a query with their cells joined by "|".
QStringList sql_rows(const QString& statement, const QList<value>& values = {});
/// The same for a query of one row; empty when it has none.
QString sql_text(const QString& statement, const QList<value>& values = {});

/// While it lives, the server refuses that kind of write ("INSERT", "UPDATE", "DELETE") on the table with
/// the text "fallo simulado".
class failing_writes {
public:
    failing_writes(const QString& table, const QString& kind);
    ~failing_writes();

private:
    QString trigger_;
};

/// Calls a procedure past the gateway, whose retries would hide a deadlock. A server error fails the test
/// and answers neither done nor refused.
action_result call(const QString& procedure, const QList<value>& arguments);
/// What went wrong with an answer of call(): its refusal, or "no answer"; empty when it was done.
QString fault(const action_result& answer);

/// Runs the action in that many threads at once, each with its number, and counts those that answer true.
int race(int stations, const std::function<bool(int)>& action);
/// Waits until that many connections to this test's database wait for a lock, and fails the test if none do
/// within ten seconds.
void await_lock_waits(int count);

/// While it lives, that kind of write ("INSERT", "UPDATE", "DELETE") on the table waits, with the row it
/// writes in hand, until release().
class held_writes {
public:
    held_writes(const QString& table, const QString& kind);
    ~held_writes();
    Q_DISABLE_COPY_MOVE(held_writes)

    void release();

private:
    QString trigger_;
    odbc::connection gate_;
};

/// A change of another station that a race holds at its write: that kind of write on the table.
struct held_change {
    const char* what;
    const char *table, *kind;
    std::function<bool()> change;
    /// The statement that puts back what it changed.
    const char* undo;
};

/// Runs the first until the held write waits, then the second until it waits too, and lets both go on.
void one_waiting_for_the_other(held_writes& held, const std::function<void()>& first,
                               const std::function<void()>& second);

} // namespace morvel
