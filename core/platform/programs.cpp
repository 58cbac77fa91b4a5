#include "core/platform/programs.h"

#include "core/base/files.h"
#include "core/base/user_interface.h"

#include <QCoreApplication>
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

QString not_opened_notice(const QString& path)
{
    return "No se pudo abrir el archivo con ningún programa de este equipo.\rQuedó grabado en:\r" +
           QFileInfo(path).absoluteFilePath();
}

bool hand_to_desktop(const QString& path, const std::function<void(bool shown)>& answered)
{
    // Absolute, so that a name beginning with "-" is not taken for an option, and so that the user can find
    // it.
    const QString whole = QFileInfo(path).absoluteFilePath();
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Not waited for, so that the window goes on answering. The answer is given once, from the event loop
    // rather than from inside the process's signal.
    const auto given = std::make_shared<bool>(false);
    const auto answer = [=](bool shown) {
        if (!std::exchange(*given, true))
            QTimer::singleShot(0, QCoreApplication::instance(), [answered, shown] { answered(shown); });
    };
    auto* showing = new QTimer(opener);
    showing->setSingleShot(true);
    QObject::connect(showing, &QTimer::timeout, opener, [=] { answer(true); });
    QObject::connect(opener, &QProcess::finished, opener, [=](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        answer(status == QProcess::NormalExit && code == 0);
    });
    opener->start("xdg-open", {whole});
    if (opener->waitForStarted()) {
        showing->start(showing_after_ms);
        return true;
    }
    delete opener;
    answered(false);
    return false;
}

bool open_with_desktop(const QString& path)
{
    return hand_to_desktop(path, [path](bool shown) {
        if (!shown)
            user_interface::current().inform(not_opened_notice(path));
    });
}

} // namespace morvel
