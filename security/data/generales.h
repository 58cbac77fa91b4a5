/*
 * Declares the database calls for three kinds of record, each with an insert, an update and a
 * listing. All are static, so callers need no object, and a change answers with a bool that the
 * compiler lets a caller ignore.
 */
#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Sites, identity document types and the company's own code tables.
class generales : public aa_clase_base_datos_aa {
public:
    static bool local_insertar(const gen_locales& local);
    static bool local_modificar(const gen_locales& local);
    static result_set local_listado();

    static bool docidentidad_insertar(const gen_docidentidad& tipo);
    static bool docidentidad_modificar(const gen_docidentidad& tipo);
    static result_set docidentidad_listado();

    static bool tcomun_insertar(const gen_tcomunes& fila);
    static bool tcomun_modificar(const gen_tcomunes& fila);
    static result_set tcomun_obtener_x_id(const QString& id_registro);
    static result_set listado_tcomun_x_tabla(const QString& id_tabla);
};

} // namespace morvel
