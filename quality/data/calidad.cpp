/*
 * Passes evaluation sheets, their sections and criteria, and the evaluations themselves between
 * the screens and the database, mostly by handing a record or key to a named stored procedure.
 * Storing an answer takes more: registrar_respuesta looks up the earlier answer with respuesta,
 * then goes through evaluadet_modificar if there was one and evaluadet_insertar if not. That
 * sequence runs inside one transaction, under a lock tied to the evaluation's id.
 */
#include "quality/data/calidad.h"

namespace morvel {

bool calidad::fichacab_insertar(const cld_fichas_cabecera& ficha)
{
    return insert("cldfichascabecera_insertar", ficha);
}

bool calidad::fichacab_modificar(const cld_fichas_cabecera& ficha)
{
    return update("cldfichascabecera_modificar", ficha);
}

result_set calidad::fichacab_listado() { return query("cldfichascabecera_listado"); }

bool calidad::secficha_insertar(const cld_fichas_secciones& seccion)
{
    return insert("cldfichassecciones_insertar", seccion);
}

bool calidad::secficha_modificar(const cld_fichas_secciones& seccion)
{
    return update("cldfichassecciones_modificar", seccion);
}

result_set calidad::secficha_listado() { return query("cldfichassecciones_listado"); }

bool calidad::criterio_insertar(const cld_fichas_criterios& criterio)
{
    return insert("cldfichascriterios_insertar", criterio);
}

bool calidad::criterio_modificar(const cld_fichas_criterios& criterio)
{
    return update("cldfichascriterios_modificar", criterio);
}

result_set calidad::criterio_x_seccion(const QString& id_seccion)
{
    return query("cld_criterio_x_seccion", id_seccion);
}

bool calidad::evaluacab_insertar(const cld_evaluacion_cab& evaluacion)
{
    return insert("cldevaluacioncab_insertar", evaluacion);
}

// Both procedures refuse an answer of a closed evaluation, and hold the evaluation's lock until the commit.
bool calidad::evaluadet_insertar(const cld_evaluacion_det& respuesta)
{
    transaction tx;
    // The commit is tried only after the insert succeeded, and a failed commit makes the result
    // false as well.
    return insert("cldevaluaciondet_insertar", respuesta) && tx.commit();
}

bool calidad::evaluadet_modificar(const cld_evaluacion_det& respuesta)
{
    transaction tx;
    return update("cldevaluaciondet_modificar", respuesta) && tx.commit();
}

result_set calidad::detalle_criterios_evaluacion(const QString& id_ficha, const QString& id_evaluacion)
{
    // An empty id is never passed on: the procedure gets ten X instead.
    return query("cld_criterios_evaluacion", id_ficha,
                 id_evaluacion.isEmpty() ? "XXXXXXXXXX" : id_evaluacion);
}

result_set calidad::listado_evaluaciones() { return query("cld_listado_evaluaciones"); }

bool calidad::cerrar_evaluacion(const QString& id_evaluacion)
{
    return write("cld_cerrar_evaluacion", id_evaluacion);
}

result_set calidad::informe_evaluacion(const QString& id_evaluacion)
{
    return query("rpt_informe_evaluacion", id_evaluacion);
}

result_set calidad::respuesta(const QString& id_evaluacion, const QString& id_criterio)
{
    return ejecuta_sql("SELECT * FROM cld_evaluacion_det WHERE Id_Evaluacion = ? AND Id_Criterio = ?",
                       id_evaluacion, id_criterio);
}

std::optional<QString> calidad::registrar_respuesta(cld_evaluacion_det given)
{
    transaction tx;
    // Under the evaluation's lock, two stations do not both find the criterion unanswered.
    locked_row<cld_evaluacion_cab>(given.Id_Evaluacion);
    const record earlier = respuesta(given.Id_Evaluacion, given.Id_Criterio).first();
    // A repeated answer keeps the Id_Registro of the first, so a new index is drawn only when the
    // criterion had no answer.
    const auto id = earlier ? earlier.text("Id_Registro") : sistema::generar_indice_local("CLD05");
    if (!id)
        return std::nullopt;

    // given is a copy, so the caller's record stays as it was. User, date and time are set again
    // on a repeated answer too, and so tell of the latest one.
    given.Valido = bool(earlier);
    given.Id_Registro = *id;
    given.Id_User_Regisra = oUser.Id_User;
    given.Fec_Registro = today();
    given.Hor_Registro = minutes_now();
    // The id comes back only when the write and this outer commit both succeed; otherwise the
    // caller gets nothing.
    return (earlier ? evaluadet_modificar(given) : evaluadet_insertar(given)) && tx.commit() ? id
                                                                                             : std::nullopt;
}

} // namespace morvel
