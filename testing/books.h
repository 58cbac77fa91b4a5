#pragma once

#include "testing/shown_values.h"

#include <QStringList>

namespace morvel {

/// What breaks the rules that hold whatever was done, each as the rule and the offending row: sales equal
/// their lines and collections, a line is billed at most once, funds and stock equal their movements, and
/// numbers have no gaps.
QStringList unbalanced_books();

inline void expect_books_balance() { EXPECT_EQ(unbalanced_books(), QStringList()); }

} // namespace morvel
