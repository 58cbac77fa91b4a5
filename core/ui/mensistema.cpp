/*
 * Keeps a user's menu in a temporary text file and builds the menu bar from it.
 * obtener_menu_x_usuario() must run first, as it alone sets the file's path; construir_menu() can
 * then be called again and again without a query. Both sides must agree on the order of the
 * fields, the "|" between them and the Windows-1252 encoding.
 */
#include "core/ui/mensistema.h"

#include "core/base/files.h"
#include "core/ui/handlers.h"
#include "core/ui/pictures.h"

#include <QMenuBar>

namespace morvel {
namespace {

// The members follow the order of the fields in a saved line. The line's last two fields, Opcion
// and an empty one, are not read back.
struct menu_row {
    QString Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Icono;
    int Permiso;
    QString MPadre;
};

// Missing fields read as empty text, and a missing Permiso as 0. A blank line thus gives a row
// without Tipo_Menu, which construir_menu() passes over.
QList<menu_row> parse_menu(const QString& saved)
{
    QList<menu_row> rows;
    for (const QString& line : saved.split(u'\n')) {
        const QStringList fields = line.trimmed().split(u'|');
        rows += {fields.value(0), fields.value(1),         fields.value(2), fields.value(3),
                 fields.value(4), fields.value(5).toInt(), fields.value(6)};
    }
    // Ids sort as text, so "01" comes before "0101". A parent has to come before its children,
    // because construir_menu() finds only menus it has already made.
    std::ranges::sort(rows, {}, &menu_row::Id_Menu);
    return rows;
}

} // namespace

void mensistema::obtener_menu_x_usuario(const QString& id_user)
{
    const result_set rows = query("seg_menu_x_usuario", id_user);
    // A user without rows gets no new file, and an earlier path stays in use.
    if (rows.empty())
        return;
    document_text saved;
    for (const record& row : rows)
        saved.add({row.text("Id_Menu"), row.text("Tipo_Menu"), row.text("Texto_Mostrar"), row.text("Comando"),
                   row.text("Icono"), row.integer("Permiso"), row.text("MPadre"), row.text("Opcion"), ""});
    file_menu_ = temporary_path("txt");
    if (!write_file(file_menu_, to_windows_1252(saved.text())))
        report_failure("No se pudo grabar el archivo " + file_menu_);
}

bool mensistema::construir_menu()
{
    const auto saved = read_file(file_menu_);
    if (!saved)
        return false;

    bar_.clear();
    // clear() takes the menus off the bar but does not delete them. Only direct children are
    // listed, because a nested menu is deleted with its parent and would otherwise be deleted
    // twice.
    qDeleteAll(bar_.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    QHash<QString, QMenu*> menus;
    for (const menu_row& row : parse_menu(from_windows_1252(*saved))) {
        // Real ampersands are doubled before the mark becomes one: "Compras & \<Ventas" turns into
        // "Compras && &Ventas". The other way round, the access key would be doubled too and lost.
        const QString prompt = QString(row.Texto_Mostrar).replace("&", "&&").replace("\\<", "&");
        const QIcon icon = load_icon(row.Icono.isEmpty() ? "IconSistema.ico" : row.Icono);
        // Null when the parent is unknown; a submenu or an entry is then left out.
        QMenu* parent = menus.value(row.MPadre);
        if (row.Tipo_Menu == "M") {
            menus[row.Id_Menu] = bar_.addMenu(prompt);
        } else if (row.Tipo_Menu == "S" && parent) {
            menus[row.Id_Menu] = parent->addMenu(icon, prompt);
        } else if (row.Tipo_Menu == "E" && parent) {
            QAction* entry = parent->addAction(icon, prompt);
            // An entry without permission is still shown, but greyed.
            entry->setEnabled(row.Permiso != 0);
            // Queued: the screen that it opens rebuilds the bar, this entry included.
            QObject::connect(
                entry, &QAction::triggered, &bar_,
                [run = run_, comando = row.Comando] { run_handler([run, comando] { run(comando); }); },
                Qt::QueuedConnection);
        }
    }
    return true;
}

} // namespace morvel
