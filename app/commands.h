#pragma once

#include <QString>

namespace morvel {

/// Runs the command of a menu entry or a top-bar button: a name from a fixed table and, for some, one
/// argument after a blank. The text is only ever looked up.
void run_command(const QString& comando);

} // namespace morvel
