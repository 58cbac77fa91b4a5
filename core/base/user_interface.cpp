#include "core/base/user_interface.h"

#include <QScopeGuard>
#include <QStringList>

#include <cstdio>

namespace morvel {
namespace {

user_interface command_line;
user_interface* installed = &command_line;

/// Keeps what it is told. Asked, it answers no, as the command line does.
class holding_back : public user_interface {
public:
    void inform(const QString& text) override { told += text; }

    QStringList told;
};

} // namespace

void user_interface::inform(const QString& text) { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }

bool user_interface::ask(const QString& question)
{
    inform(question + " No.");
    return false;
}

user_interface& user_interface::current() { return *installed; }

void user_interface::install(user_interface* replacement)
{
    installed = replacement ? replacement : &command_line;
}

std::optional<QString> refusal_of(const std::function<bool()>& work)
{
    holding_back listener;
    user_interface* const before = std::exchange(installed, &listener);
    const auto restore = qScopeGuard([&] { installed = before; });
    if (work())
        return std::nullopt;
    return listener.told.value(0);
}

} // namespace morvel
