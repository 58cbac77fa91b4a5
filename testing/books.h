#pragma once

#include "core/base/decimal.h"
#include "testing/shown_values.h"

#include <QStringList>

namespace morvel {

/// What breaks the rules that hold whatever was done, each as the rule and the offending row: sales equal
/// their lines and collections, a line is billed at most once, funds and stock equal their movements, and
/// numbers have no gaps.
QStringList unbalanced_books();

inline void expect_books_balance() { EXPECT_EQ(unbalanced_books(), QStringList()); }

/// What those tables hold, as one text, so that a test can show that a refused action wrote nothing.
QString contents_of(const QStringList& tables);
/// The same of every table of the database.
QString contents_of_every_table();

/// The site's stock of an item in the main warehouse.
decimal stock_of(const QString& id_local, const QString& id_item);

} // namespace morvel
