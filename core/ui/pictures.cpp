/*
 * Turns a picture's name into an icon, preferring the program's own files to the icon theme.
 * load_icon() remembers each result by name, so find_icon() searches the folders once per name.
 */
#include "core/ui/pictures.h"

#include "core/base/files.h"

#include <QFileInfo>
#include <QHash>

namespace morvel {
namespace {

// Keys must match the requested name exactly, capitals and extension included.
const QHash<QString, QString> theme_names{
    {"add.png", "list-add"},
    {"anular.png", "list-remove"},
    {"editar.png", "document-edit"},
    {"save.png", "document-save"},
    {"nosave.png", "dialog-cancel"},
    {"clave.png", "document-encrypt"},
    {"vicpersonal.png", "link"},
    {"menu.png", "application-menu"},
    {"submenu.png", "view-list-tree"},
    {"buscar.png", "edit-find"},
    {"calendario.png", "view-calendar"},
    {"barra_user.png", "user-identity"},
    {"barra_sesion.png", "document-encrypt"},
    {"barra_local.png", "go-home"},
    {"barra_bdatos.png", "network-server-database"},
    {"barra_reloj.png", "clock"},
};

QIcon find_icon(const QString& name)
{
    // The exact name is tried in all four folders before the SVG one: "IconSistema.ico" first,
    // then "iconsistema.svg".
    for (const QString& file : {name, QFileInfo(name).completeBaseName().toLower() + ".svg"})
        for (const char* folder : {"Graficos/", "Graficos/Iconos/", "Graficos/Jpgs/", "Graficos/Pngs/"})
            if (const QString path = program_path(folder + safe_file_name(file)); QFileInfo(path).isFile())
                return QIcon(path);
    // A name without an entry above goes to the theme as it is, so theme names such as
    // "document-print" can be used directly.
    return QIcon::fromTheme(theme_names.value(name, name));
}

} // namespace

QIcon load_icon(const QString& name)
{
    // Absolute paths bypass the memory, so a new call makes a new icon from the file.
    if (QFileInfo(name).isAbsolute())
        return QIcon(name);
    // Never destroyed: icons must not outlive the application object.
    static auto& found = *new QHash<QString, QIcon>;
    // Tests for the name, not for a usable icon, so a picture that was not found is not searched
    // for again either.
    if (!found.contains(name))
        found[name] = find_icon(name);
    return found[name];
}

} // namespace morvel
