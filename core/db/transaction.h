#pragma once

#include "core/db/odbc.h"

#include <optional>

namespace morvel {

/// While one lives, every data call of this thread runs on its connection, and all of them are stored or
/// none is. The first call that fails rolls it back before the user is told, and the later ones do not run:
///
///     transaction tx;
///     return rechum::adjunto_modificar(old) && rechum::adjunto_insertar(renewed) && tx.commit();
///
/// One opened inside another joins it. Procedures that commit by themselves must stay outside.
class transaction {
public:
    transaction();
    ~transaction();
    Q_DISABLE_COPY_MOVE(transaction)

    /// False when anything in it failed; the user has been told.
    [[nodiscard]] bool commit();

    /// Rolls back this thread's transaction, if any. Called before a dialog opens, so that no lock ever
    /// waits for a person.
    static void abandon();

private:
    friend class mysql;

    static transaction* current();

    transaction* outer_;
    bool committed_ = false;
    /// Of the outermost transaction, until it is rolled back.
    std::optional<odbc::connection> connection_;
};

/// Tells the user of a failure, after rolling back the open transaction.
void report_failure(const QString& text);
/// The same for a refusal, which is told as the others are: one that a procedure raised and did not answer
/// itself, or a text that the database cannot store.
void refuse_after_rollback(const QString& text);

} // namespace morvel
