#include "core/base/user_interface.h"

#include <cstdio>

namespace morvel {
namespace {

user_interface command_line;
user_interface* installed = &command_line;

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

} // namespace morvel
