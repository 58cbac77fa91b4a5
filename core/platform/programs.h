#pragma once

#include <QStringList>

#include <chrono>
#include <optional>

namespace morvel {

/// Runs an outside program without a shell and waits for its exit code; nothing when it could not start,
/// crashed or ran out of time. A bare name is looked for beside this program first.
std::optional<int> run_program(const QString& program, const QStringList& arguments,
                               std::chrono::seconds limit = std::chrono::minutes(2));

/// Whether run_program would find it.
bool program_exists(const QString& program);

/// Hands a file to the desktop's program for its kind, and waits neither for the program nor for the opener's
/// answer. When no program takes it, tells the user so and where the file is: at once, and false, when there
/// is no opener; otherwise when the opener says so.
bool open_with_desktop(const QString& path);

} // namespace morvel
