/*
 * Keeps one transaction per thread on the outermost object's connection; objects opened inside it
 * join it, and one destroyed without a successful commit() rolls back the whole.
 */
#include "core/db/transaction.h"

#include "core/base/user_interface.h"
#include "core/db/mysql.h"

namespace morvel {
namespace {

thread_local transaction* outermost = nullptr;

} // namespace

transaction::transaction() : outer_(outermost)
{
    if (outer_)
        return;
    connection_ = mysql::connect();
    outermost = this;
    mysql::run("START TRANSACTION");
}

transaction::~transaction()
{
    if (!committed_)
        abandon();
    if (outermost == this)
        outermost = nullptr;
}

bool transaction::commit()
{
    // A joined commit sends nothing to the server: it reports whether the outermost connection is
    // still there, so it is false after a rollback.
    if (outer_)
        return committed_ = outer_->connection_.has_value();
    committed_ = mysql::run("COMMIT").has_value();
    if (committed_) {
        connection_.reset();
        outermost = nullptr;
    }
    return committed_;
}

void transaction::abandon()
{
    if (!outermost || !outermost->connection_)
        return;
    try {
        outermost->connection_->run("ROLLBACK");
    } catch (const odbc::error&) {
        // The connection is lost, and the server rolls back by itself.
    }
    // outermost stays set, so until its destructor runs, a new transaction joins the one rolled
    // back and its commit() returns false.
    outermost->connection_.reset();
}

transaction* transaction::current() { return outermost; }

void report_failure(const QString& text)
{
    transaction::abandon();
    user_interface::current().report_failure(text);
}

void refuse_after_rollback(const QString& text)
{
    transaction::abandon();
    user_interface::current().inform(text);
}

} // namespace morvel
