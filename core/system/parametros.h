#pragma once

#include "core/db/aa_clase_base_datos_aa.h"

#include <QMap>

namespace morvel {

/// The rows of prg_parametros, read once at start-up. Asking for one that is not there throws.
class parametros : public aa_clase_base_datos_aa {
public:
    static result_set parametro_listado() { return query("prgparametros_listado"); }
    /// One value as it is stored now; nothing when it could not be read.
    static std::optional<QString> stored(const QString& id);

    [[nodiscard]] bool cargar_parametros();

    const value& operator[](const QString& id) const;
    QString text(const QString& id) const { return (*this)[id].text(); }
    decimal number(const QString& id) const { return (*this)[id].number(); }

private:
    QMap<QString, value> values_;
};

class tablas : public aa_clase_base_datos_aa {
public:
    static result_set tabla_listado() { return query("prgtablas_listado"); }
    /// Every table id.
    static QStringList crear_objeto_tablas();
};

} // namespace morvel
