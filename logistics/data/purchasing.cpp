/*
 * Helpers for ending a purchase document and for grouping its lines by item and unit.
 */
#include "logistics/data/purchasing.h"

#include <QMap>

namespace morvel {

std::optional<int> choose_ending(const QString& id_opcion)
{
    const QString chosen = sistema::selec_opcion(id_opcion).text();
    if (chosen != "C" && chosen != "A")
        return std::nullopt;
    return chosen == "C" ? purchase_state::closed : purchase_state::annulled;
}

QList<result_set> by_item_and_unit(const result_set& lines, const QString& unit_column)
{
    // QMap keeps its keys sorted, which gives the groups their order by item and then by unit.
    QMap<std::pair<QString, QString>, result_set> groups;
    for (const record& line : lines) {
        result_set& group = groups[{line.text("Id_Item"), line.text(unit_column)}];
        // A group just created by the lookup has no columns yet.
        if (!group)
            group = result_set(lines.columns());
        group.append(line.values());
    }
    return groups.values();
}

} // namespace morvel
