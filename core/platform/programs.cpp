#include "core/platform/programs.h"

#include "core/base/files.h"
#include "core/base/user_interface.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace morvel {
namespace {

QString locate(const QString& program)
{
    if (program.contains(u'/'))
        return program_path(program);
    const QString beside = QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? program : beside;
}

/// The desktop's opener answers as soon as it has handed the file to a program, or has found none. Without
/// a desktop session it runs that program itself and answers only when it ends: still running after a moment,
/// it is showing the file, and it is left to run.
bool desktop_opens(const QString& path)
{
    constexpr int answer_ms = 3000;
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    opener->start("xdg-open", {path});
    if (!opener->waitForStarted()) {
        opener->deleteLater();
        return false;
    }
    if (!opener->waitForFinished(answer_ms))
        return true;
    return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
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
    if (desktop_opens(whole))
        return true;
    user_interface::current().report_failure(
        "No se pudo abrir el archivo con ningún programa de este equipo.\r"
        "Quedó grabado en:\r" +
        whole);
    return false;
}

} // namespace morvel
