#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace morvel {

/// The folder that holds Soporte, Reportes, TmpFiles and the rest: the current one unless set.
QString program_folder();
void set_program_folder(const QString& folder);
/// program_path("Reportes/rpttiket.html"); an absolute path stays as it is.
QString program_path(const QString& relative);

/// A path in TmpFiles that nothing uses yet.
QString temporary_path(const QString& extension);
/// Deletes the files directly inside TmpFiles.
void limpiar_tmpfiles();

/// The text as one piece of a file name: it cannot name another folder or a hidden file.
QString safe_file_name(const QString& text);

std::optional<QByteArray> read_file(const QString& path);

enum class readers { owner, anyone };
/// Writes the whole file or leaves it as it was; missing folders are made.
[[nodiscard]] bool write_file(const QString& path, const QByteArray& bytes, readers who = readers::owner);

} // namespace morvel
