#include "core/system/registered_table.h"

namespace morvel {

result_set registered_table::list(rows which) const
{
    if (!otabla_.Valido)
        return {};
    const QString sql = select() + (which == rows::active ? " WHERE Estado = 1" : " WHERE TRUE");
    if (source_.campo_filtro.isEmpty())
        return ejecuta_sql(sql + " ORDER BY 2");
    return ejecuta_sql(sql + " AND " + column(source_.campo_filtro) + " = ? ORDER BY 2",
                       source_.valor_filtro);
}

QString registered_table::describe(const QString& id) const
{
    if (!otabla_.Valido)
        return {};
    return ejecuta_sql(select() + " WHERE " + column(source_.campo_id) + " = ?", id)
        .first()
        .text("Descripcion");
}

QString registered_table::select() const
{
    return QString("SELECT %1 AS Indice, %2 AS Descripcion FROM %3")
        .arg(column(source_.campo_id), column(source_.campo_descripcion), table().Name);
}

QString registered_table::column(const QString& name) const
{
    if (const column_info* found = table().column(name))
        return found->name;
    throw std::out_of_range("no column " + name.toStdString() + " in " + table().Name);
}

const table_info& registered_table::table() const
{
    for (const table_info* each : all_tables())
        if (otabla_.NomTabla == each->Name)
            return *each;
    throw std::out_of_range("no table " + otabla_.NomTabla.toStdString());
}

} // namespace morvel
