#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace morvel {

/// Shows that long work is going on, for as long as it lives.
class progress_note {
public:
    virtual ~progress_note() = default;
    /// With a total, a bar shows how much of it is done. Cheap enough to call for every row.
    virtual void show(const QString& /*text*/, qsizetype /*done*/ = 0, qsizetype /*total*/ = 0) {}
};

/// How code without widgets reaches whoever runs it. This base serves the command-line tools: it writes
/// to standard error and answers no.
class user_interface {
public:
    virtual ~user_interface() = default;

    virtual void inform(const QString& text);
    virtual bool ask(const QString& question);
    /// Something below the business rules went wrong: the database, a file, the program itself.
    virtual void report_failure(const QString& text) { inform(text); }
    virtual bool ask_to_retry(const QString& /*title*/, const QString& question) { return ask(question); }
    /// A question whose yes throws work away, so that an answer given without reading it keeps the work.
    virtual bool ask_before_discarding(const QString& question) { return ask(question); }
    virtual std::unique_ptr<progress_note> start_progress() { return std::make_unique<progress_note>(); }

    static user_interface& current();
    /// Null returns to the command line's.
    static void install(user_interface* replacement);
};

/// Runs the work with what it would tell the user held back, and gives the first of it when the work answers
/// false: for a caller that gives a refusal its own way, on a row of a report or in a tool's last line.
std::optional<QString> refusal_of(const std::function<bool()>& work);

} // namespace morvel
