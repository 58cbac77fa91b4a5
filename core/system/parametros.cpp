#include "core/system/parametros.h"

namespace morvel {

std::optional<QString> parametros::stored(const QString& id)
{
    const result_set rows =
        ejecuta_sql("SELECT Valor_Parametro FROM prg_parametros WHERE Id_Parametro = ?", id);
    return rows ? std::optional(rows.first().text("Valor_Parametro")) : std::nullopt;
}

bool parametros::cargar_parametros()
{
    const result_set rows = parametro_listado();
    values_.clear();
    for (const record& row : rows)
        values_[row.text("Id_Parametro").toUpper()] =
            value::typed(row.text("Tipo_Dato"), row.text("Valor_Parametro"));
    return bool(rows);
}

const value& parametros::operator[](const QString& id) const
{
    const auto found = values_.find(id.toUpper());
    if (found == values_.end())
        throw std::out_of_range("Falta el parámetro " + id.toStdString());
    return *found;
}

QStringList tablas::crear_objeto_tablas()
{
    QStringList ids;
    for (const record& row : tabla_listado())
        ids += row.text("Id_Tabla");
    return ids;
}

} // namespace morvel
