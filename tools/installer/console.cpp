/*
 * Gives the command-line tools their terminal and a common frame for main. run_tool parses the
 * options, installs the console as the user interface, sets the program folder and then calls the
 * work. Whatever the work throws is caught there and becomes a message and a failing exit code;
 * give_up is the way to stop with a message of one's own. Questions, prompts and passwords all end
 * up in console::read.
 */
#include "tools/installer/console.h"

#include "core/base/files.h"
#include "core/db/failure_message.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace morvel {

bool console::ask(const QString& question)
{
    // Anything that does not begin with s or S counts as a no, the empty answer at the end of the
    // input included.
    return read(question + " (s/n)").startsWith(u's', Qt::CaseInsensitive);
}

void console::print(const QString& line) { std::cout << line.toStdString() << std::endl; }

QString console::read(const QString& prompt)
{
    // With redirected input there is nobody to prompt. The prompt goes to standard error, which
    // keeps it out of output that is piped elsewhere.
    if (isatty(STDIN_FILENO))
        std::cerr << prompt.toStdString() << ": ";
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line).trimmed();
}

QString console::read_secret(const QString& prompt)
{
    termios usual{};
    // This fails when standard input is no terminal, as with a pipe; there is then no echo to turn
    // off.
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        return read(prompt);
    termios silent = usual;
    // ECHONL still shows the line break when Enter is pressed, so the next output starts on a line
    // of its own.
    silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // Runs after read has returned or thrown; without it the user's shell would be left without
    // echo.
    const auto restore = qScopeGuard([&] { tcsetattr(STDIN_FILENO, TCSANOW, &usual); });
    return read(prompt);
}

namespace {

/// What a tool refuses, in its own words, which are Spanish.
class refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

void give_up(const QString& reason) { throw refusal(reason.toStdString()); }

int run_tool(int argc, char** argv, const QString& description, const QList<QCommandLineOption>& options,
             const std::function<void(const QCommandLineParser&)>& work)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addOption({{"h", "help"}, "Muestra esta ayuda."});
    parser.addOption({"folder", "Carpeta del programa; por omisión, la actual.", "carpeta", "."});
    parser.addOptions(options);

    // Being static, it can be used by the lambda below without a capture, and it outlives this
    // call for whoever still holds the installed pointer.
    static console terminal;
    user_interface::install(&terminal);
    const auto fail = [](const QString& message) {
        terminal.inform(QCoreApplication::applicationName() + ": " + message);
        return EXIT_FAILURE;
    };
    // parse, unlike process, leaves the reporting of errors to the caller, so the message can be
    // in Spanish and go through fail.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail("La orden lleva una opción que no existe o le falta un valor; vea --help.\nDetalle: " +
                    parser.errorText());
    // showHelp ends the process, so no work starts after it.
    if (parser.isSet("help"))
        parser.showHelp();
    set_program_folder(parser.value("folder"));

    try {
        if (!parser.positionalArguments().isEmpty())
            give_up("Sobran argumentos; vea --help");
        work(parser);
        return EXIT_SUCCESS;
    } catch (const refusal& reason) {
        // refusal derives from std::runtime_error and so must be caught before std::exception,
        // which would announce it as an unexpected error.
        return fail(QString::fromUtf8(reason.what()));
    } catch (const odbc::error& failure) {
        return fail(failure_message(failure));
    } catch (const std::exception& fault) {
        return fail(
            "El trabajo se detuvo por un error inesperado y quedó sin terminar. Comunique a soporte el "
            "detalle.\nDetalle: " +
            QString::fromUtf8(fault.what()));
    }
}

} // namespace morvel
