#pragma once

#include "core/base/user_interface.h"

#include <QCommandLineParser>

#include <functional>

namespace morvel {

/// The terminal of a command-line tool. Answers are lines of standard input; at its end they are empty.
class console : public user_interface {
public:
    bool ask(const QString& question) override;

    static void print(const QString& line);
    static QString read(const QString& prompt);
    /// What is typed is not shown.
    static QString read_secret(const QString& prompt);
};

/// Ends the running tool with that message.
[[noreturn]] void give_up(const QString& reason);

/// The body of a tool's main(): reads the options, --help and --folder among them, and turns whatever the
/// work throws into a message and a failing exit code.
int run_tool(int argc, char** argv, const QString& description, const QList<QCommandLineOption>& options,
             const std::function<void(const QCommandLineParser&)>& work);

} // namespace morvel
