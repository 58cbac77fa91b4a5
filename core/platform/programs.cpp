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
    // Absolute, so that a name beginning with "-" is not taken for an option.
    if (QProcess::startDetached("xdg-open", {QFileInfo(path).absoluteFilePath()}))
        return true;
    user_interface::current().report_failure("No se pudo abrir el archivo " + path);
    return false;
}

} // namespace morvel
