#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace morvel {

/// Runs an outside program without a shell and waits for its exit code; nothing when it could not start,
/// crashed or ran out of time. A bare name is looked for beside this program first.
std::optional<int> run_program(const QString& program, const QStringList& arguments,
                               std::chrono::seconds limit = std::chrono::minutes(2));

/// Whether run_program would find it.
bool program_exists(const QString& program);

/// Hands a file to the desktop's program for its kind, and waits neither for the program nor for the opener's
/// answer. Once the opener has answered, or has run long enough to be showing the file, `answered` is told
/// from the event loop whether it is shown; at once, and false, when there is no opener.
bool hand_to_desktop(const QString& path, const std::function<void(bool shown)>& answered);

/// The same, telling the user when no program takes the file, and where it lies.
bool open_with_desktop(const QString& path);

/// That no program of this computer opens the file, and where it lies.
QString not_opened_notice(const QString& path);

} // namespace morvel
