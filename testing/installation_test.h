#pragma once

#include "testing/database_test.h"

namespace morvel {

/// A test that has a bare program folder and no database until it runs morvel-install. The database and its
/// account are named after the test's process; they, and every other whose name begins with theirs, go with
/// it.
class installation_test : public folder_test {
protected:
    installation_test();
    ~installation_test() override;

    /// Runs morvel-install with those further options and answers to its prompts; true when it succeeds.
    bool run_installer(const QStringList& options, const QString& typed = {});

    /// The tables of the test's database, none when there is no database.
    int table_count();
    /// Whether the server has that database, and whether it has that account.
    bool has_database(const QString& name);
    bool has_account(const QString& name);

    /// The test's database.
    const QString& database() const { return name_; }

    /// What the last run printed.
    QString output;

    /// Runs a statement as the server's administrator, and gives its one row.
    QString as_administrator(const QString& statement, const QList<value>& values = {});
    /// The same for a query of any number of rows, with their cells joined by "|".
    QStringList rows_as_administrator(const QString& query, const QList<value>& values = {});

private:
    connection_settings server_ = test_server("mysql");
    QString name_;
};

} // namespace morvel
