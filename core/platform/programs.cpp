#include "core/platform/programs.h"

#include "core/base/files.h"
#include "core/base/user_interface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace morvel {
namespace {

QString locate(const QString& program)
{
    if (program.contains(u'/'))
        return program_path(program);
    const QString beside = QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? program : beside;
}

/// Once the desktop's opener has run this long, it is showing the file: it has handed it to a program, or,
/// without a desktop session, runs that program itself until the user closes it. How it ends then is not
/// told.
constexpr int showing_after_ms = 30'000;

void tell_not_opened(const QString& path)
{
    user_interface::current().inform("No se pudo abrir el archivo con ningún programa de este equipo.\r"
                                     "Quedó grabado en:\r" +
                                     path);
}

} // namespace

std::optional<int> run_program(const QString& program, const QStringList& arguments,
                               std::chrono::seconds limit)
{
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setWorkingDirectory(program_folder());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(locate(program), arguments);
    if (!process.waitForFinished(int(std::chrono::milliseconds(limit).count()))) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.exitStatus() == QProcess::NormalExit ? std::optional(process.exitCode()) : std::nullopt;
}

bool program_exists(const QString& program)
{
    return !program.isEmpty() && !QStandardPaths::findExecutable(locate(program)).isEmpty();
}

bool open_with_desktop(const QString& path)
{
    // Absolute, so that a name beginning with "-" is not taken for an option, and so that the user can find
    // it.
    const QString whole = QFileInfo(path).absoluteFilePath();
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer running;
    running.start();
    // Not waited for, so that the window goes on answering. A failure is told when it comes, from the event
    // loop rather than from inside the process's signal.
    QObject::connect(opener, &QProcess::finished, opener, [=](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if ((status != QProcess::NormalExit || code != 0) && running.elapsed() < showing_after_ms)
            QTimer::singleShot(0, QCoreApplication::instance(), [whole] { tell_not_opened(whole); });
    });
    opener->start("xdg-open", {whole});
    if (opener->waitForStarted())
        return true;
    delete opener;
    tell_not_opened(whole);
    return false;
}

} // namespace morvel
