/*
 * Passes each record or id to the database procedure named for its table and action, and hands the
 * answer back unchanged: true or false for a change, rows for a reading. Nothing is checked or
 * kept in these methods, so any rule on a record's content has to be held by the caller or by the
 * procedure.
 */
#include "security/data/generales.h"

namespace morvel {

bool generales::local_insertar(const gen_locales& local) { return insert("genlocales_insertar", local); }

bool generales::local_modificar(const gen_locales& local) { return update("genlocales_modificar", local); }

result_set generales::local_listado() { return query("genlocales_listado"); }

bool generales::docidentidad_insertar(const gen_docidentidad& tipo)
{
    return insert("gendocidentidad_insertar", tipo);
}

bool generales::docidentidad_modificar(const gen_docidentidad& tipo)
{
    return update("gendocidentidad_modificar", tipo);
}

result_set generales::docidentidad_listado() { return query("gendocidentidad_listado"); }

bool generales::tcomun_insertar(const gen_tcomunes& fila) { return insert("gentcomunes_insertar", fila); }

bool generales::tcomun_modificar(const gen_tcomunes& fila) { return update("gentcomunes_modificar", fila); }

result_set generales::tcomun_obtener_x_id(const QString& id_registro)
{
    return query("gentcomunes_obtener_x_id_registro", id_registro);
}

result_set generales::listado_tcomun_x_tabla(const QString& id_tabla)
{
    return query("gentcomunes_listado_x_tabla", id_tabla);
}

} // namespace morvel
