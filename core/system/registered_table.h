#pragma once

#include "core/db/aa_clase_base_datos_aa.h"

namespace morvel {

/// Which rows and columns of a table registered in prg_tablas a lookup offers.
struct lookup_source {
    QString id_tabla;
    QString campo_id;
    QString campo_descripcion;
    /// When given, only the rows where it holds `valor_filtro`.
    QString campo_filtro;
    QString valor_filtro;
};

/// Reads for the generic lookups. Table and column names reach the SQL only through the entities' metadata;
/// one that is not there throws.
class registered_table : public aa_clase_base_datos_aa {
public:
    enum class rows { all, active };

    explicit registered_table(lookup_source source)
        : source_(std::move(source)), otabla_(registro_a_objeto<prg_tablas>(source_.id_tabla))
    {
    }

    QString title() const { return otabla_.Descripcion; }
    /// `Indice` and `Descripcion`, ordered by the latter.
    result_set list(rows which) const;
    /// Whatever the record's state; empty when there is no such record.
    QString describe(const QString& id) const;

private:
    QString select() const;
    QString column(const QString& name) const;
    const table_info& table() const;

    lookup_source source_;
    prg_tablas otabla_;
};

/// The name of a table id, as the screens of its catalogue show it.
inline QString table_title(const QString& id_tabla) { return registered_table({id_tabla}).title(); }

} // namespace morvel
