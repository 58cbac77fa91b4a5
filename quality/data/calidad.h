#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Evaluation sheets, and the evaluations of dining halls.
class calidad : public aa_clase_base_datos_aa {
public:
    static bool fichacab_insertar(const cld_fichas_cabecera& ficha);
    static bool fichacab_modificar(const cld_fichas_cabecera& ficha);
    static result_set fichacab_listado();

    static bool secficha_insertar(const cld_fichas_secciones& seccion);
    static bool secficha_modificar(const cld_fichas_secciones& seccion);
    static result_set secficha_listado();

    static bool criterio_insertar(const cld_fichas_criterios& criterio);
    static bool criterio_modificar(const cld_fichas_criterios& criterio);
    static result_set criterio_x_seccion(const QString& id_seccion);

    static bool evaluacab_insertar(const cld_evaluacion_cab& evaluacion);
    static bool evaluadet_insertar(const cld_evaluacion_det& respuesta);
    static bool evaluadet_modificar(const cld_evaluacion_det& respuesta);
    /// The section titles and the criteria in play; an empty id stands for an evaluation not stored yet.
    static result_set detalle_criterios_evaluacion(const QString& id_ficha, const QString& id_evaluacion);
    static result_set listado_evaluaciones();
    static bool cerrar_evaluacion(const QString& id_evaluacion);
    static result_set informe_evaluacion(const QString& id_evaluacion);

    /// The answer to a criterion, if it has one.
    static result_set respuesta(const QString& id_evaluacion, const QString& id_criterio);
    /// Stores an answer in place of any that the criterion had, stamped with the current user and time, and
    /// gives its id. A closed evaluation refuses.
    static std::optional<QString> registrar_respuesta(cld_evaluacion_det given);
};

} // namespace morvel
