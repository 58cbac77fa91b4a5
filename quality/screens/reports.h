/*
 * Prints the report of one evaluation from the rows that calidad reads for it.
 */
#pragma once

#include "core/printing/reportes.h"
#include "quality/data/calidad.h"

namespace morvel {

inline bool informe_evaluacion(const QString& id_evaluacion)
{
    return reportes().imprimir(calidad::informe_evaluacion(id_evaluacion), "rptInformeEvalua");
}

} // namespace morvel
