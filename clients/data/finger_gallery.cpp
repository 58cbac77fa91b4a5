/*
 * Keeps the fingerprint templates in memory and renews them by comparing stamps, so that unchanged
 * templates are not downloaded again. refresh builds a new list beside the old one and puts it in
 * place once the needed templates have arrived. The index in templates() is also the index for
 * id_comensal(), so both must be used without a refresh in between.
 */
#include "clients/data/finger_gallery.h"

#include "core/system/public_objects.h"

#include <QHash>

namespace morvel {

bool finger_gallery::refresh()
{
    const result_set stamps = query("com_sellos_huellas", oLoc.Id_Local);
    if (!stamps)
        return false;
    QHash<QString, const entry*> known;
    for (const entry& kept : std::as_const(entries_))
        known[kept.id_comensal] = &kept;

    // Sized at once and not grown afterwards, because stale holds pointers to its elements. A
    // diner without a stamp in this answer is simply not carried over.
    QList<entry> current(stamps.size());
    QList<entry*> stale;
    for (qsizetype place = 0; place < stamps.size(); ++place) {
        const QString id = stamps[place].text("Id_Comensal"), sello = stamps[place].text("Sello");
        if (const entry* kept = known.value(id); kept && kept->sello == sello)
            current[place] = *kept;
        else
            stale += &(current[place] = {id, sello, finger_template()});
    }
    // With 450 changed templates the calls ask for 200, 200 and 50.
    constexpr qsizetype per_call = 200;
    for (qsizetype from = 0; from < stale.size(); from += per_call)
        if (!load_templates(stale.mid(from, per_call)))
            return false;
    entries_ = current;
    return true;
}

bool finger_gallery::load_templates(const QList<entry*>& stale)
{
    arguments ids;
    for (const entry* wanted : stale)
        ids += argument(wanted->id_comensal);
    // One placeholder for each id, "?,?,?" for three. The list is not empty here, as refresh makes
    // no call when nothing is stale; IN () would not be valid SQL.
    const QString places = QStringList(stale.size(), "?").join(u',');
    const auto read =
        mysql::run("SELECT Id_Comensal, Huella FROM com_huellas WHERE Id_Comensal IN (" + places + ')', ids);
    if (!read)
        return false;
    for (entry* wanted : stale)
        wanted->huella = finger_template(read->rows.find("Id_Comensal", wanted->id_comensal).bytes("Huella"));
    return true;
}

QList<finger_template> finger_gallery::templates() const
{
    QList<finger_template> all;
    for (const entry& kept : entries_)
        all += kept.huella;
    return all;
}

} // namespace morvel
