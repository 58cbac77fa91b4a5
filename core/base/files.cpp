#include "core/base/files.h"

#include "core/base/text.h"

#include <QDir>
#include <QSaveFile>

namespace morvel {
namespace {

QString chosen_folder;

QDir temporary_folder() { return program_path("TmpFiles"); }

} // namespace

QString program_folder() { return chosen_folder.isEmpty() ? QDir::currentPath() : chosen_folder; }

void set_program_folder(const QString& folder) { chosen_folder = QDir(folder).absolutePath(); }

QString program_path(const QString& relative) { return QDir(program_folder()).filePath(relative); }

QString temporary_path(const QString& extension)
{
    const QDir folder = temporary_folder();
    QDir().mkdir(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.filePath(unique_token() + '.' + safe_file_name(extension));
}

void limpiar_tmpfiles()
{
    QDir folder = temporary_folder();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

QString safe_file_name(const QString& text)
{
    QString name = text.trimmed();
    for (QChar& c : name)
        if (!c.isPrint() || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    if (name.startsWith(u'.'))
        name[0] = u'_';
    return name;
}

std::optional<QByteArray> read_file(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(std::move(bytes)) : std::nullopt;
}

bool write_file(const QString& path, const QByteArray& bytes, readers who)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           (who == readers::anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace morvel
