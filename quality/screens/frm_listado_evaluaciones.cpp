/*
 * Lists the evaluations and starts, edits, closes or prints one from a row of buttons. Editing and
 * closing first test the state held in the selected row, and a change is followed by load(), which
 * reads the list again and returns to the same evaluation. The rows are therefore as fresh as the
 * last load.
 */
#include "quality/screens/frm_listado_evaluaciones.h"

#include "quality/screens/evaluacion.h"
#include "quality/screens/reports.h"

namespace morvel {

frm_listado_evaluaciones::frm_listado_evaluaciones()
    : frm_base("Registro de Evaluaciones"),
      grid_({col("Id. Evaluacion", "Id_Evaluacion").chars(16), col("Local Evaluado", "Local").wide(),
             col("Evaluación", "Descripcion").wide(), col("Fecha Evalaución", "Fec_Evaluacion").date(),
             col("% Registro", "Prc_Registro").amount(),
             col("Clasificación Actual", "Clasificacion_Resultado"), col("Estado", "Desc_Estado").chars(10)})
{
    // Wraps an action so that it gets the current row, and does nothing when there is none.
    const auto tool = [this](const char* picture, const char* tip, const grd::row_handler& action) -> part {
        return make<btnimg>(picture, tip, 24).on_click([this, action] {
            if (const record row = grid_.current())
                action(row);
        });
    };
    grid_.lines(16).on_activate([this](const record& row) { edit(row); });
    set_layout(vbox{
        hbox{make<btnimg>("list-add", "Agregar Nueva Evaluacion", 24).on_click([this] { evaluate({}); }),
             tool("document-edit", "Editar Evaluacion", [this](const record& row) { edit(row); }),
             tool("object-locked", "Cerrar Evaluación", [this](const record& row) { close_evaluation(row); }),
             tool("document-print", "Imprimir Evalaucion",
                  [](const record& row) { informe_evaluacion(row.text("Id_Evaluacion")); })},
        grid_,
    });
}

bool frm_listado_evaluaciones::load(const QString& id_evaluacion)
{
    grid_.set_rows(calidad::listado_evaluaciones(), "Id_Evaluacion", id_evaluacion);
    return bool(grid_.rows());
}

void frm_listado_evaluaciones::evaluate(const QString& id_evaluacion)
{
    // Without an id nothing was stored, so the list is left alone. An existing evaluation gives
    // its id however it is closed, and its row is read again to show the new percentage.
    if (const auto id = show_modal<frm_evaluacion_calidad>(id_evaluacion))
        load(*id);
}

void frm_listado_evaluaciones::edit(const record& row)
{
    // Estado is set while the evaluation is open; a closed one can still be printed but not
    // edited.
    if (row.flag("Estado"))
        evaluate(row.text("Id_Evaluacion"));
    else
        mensaje("No puede editar este informe");
}

void frm_listado_evaluaciones::close_evaluation(const record& row)
{
    // Completeness is tested before the state: an open evaluation with two of three criteria
    // answered stands at 66.66 and gets the first message. The user is asked only after both tests
    // pass.
    if (row.number("Prc_Registro") != 100)
        mensaje("No es posible cerrar la evaluación sin terminar el registro");
    else if (!row.flag("Estado"))
        mensaje("Esta evalación no se puede cerrar");
    else if (pregunta("¿Esta seguro de cerrar esta evaluación?") &&
             calidad::cerrar_evaluacion(row.text("Id_Evaluacion")))
        load(row.text("Id_Evaluacion"));
}

} // namespace morvel
