/*
 * Lists the purchase requirements of a chosen site and starts the work on them. Add and edit both
 * go through open, which shows the editor and reloads the list at the id it answers. Editing and
 * terminating someone else's requirement needs a user attribute, a different one for each.
 */
#include "logistics/screens/purchasing/frm_requerimiento_compra_listado.h"

#include "logistics/screens/purchasing/reports.h"
#include "logistics/screens/purchasing/requirement_editor.h"

namespace morvel {

namespace {

// The attribute is looked up only when the requirement belongs to another person, because the
// owner test comes first and ends the expression.
bool own_or_allowed(const record& requirement, const QString& id_atributo)
{
    return requirement.text("Id_Personal") == oUser.Id_Personal ||
           sistema::verificar_atributo_user(id_atributo);
}

} // namespace

frm_requerimiento_compra_listado::frm_requerimiento_compra_listado()
    : site_list(
          {.caption = "Lista de Requerimientos",
           .columns = {col("Id. Requerimiento", "Id_Requerimiento").chars(17), col("Tipo", "Tipo").chars(17),
                       col("Fecha de Emisión", "Fec_Emision").date(), col("Desde", "Fec_Desde").date(),
                       col("Hasta", "Fec_Hasta").date(), col("Fecha Atención", "Fec_Atencion").date(),
                       col("Estado Actual", "Desc_Estado")},
           .key = "Id_Requerimiento",
           .rows = logistica::lista_req_compra_x_local})
{
    local.required("Seleccione Local");
    set_commands({button("&Agregar Requerimiento", "list-add",
                         [this] {
                             // An empty id makes the editor start a new requirement. The check
                             // comes first because open passes on the chosen site.
                             if (passes_checks())
                                 open({});
                         }),
                  button("&Editar Requerimiento", "document-edit", [this] { edit(); }),
                  button("&Terminar Requerimiento", "dialog-ok-apply", [this] { terminate(); }),
                  row_button("&Imprimir Requerimiento", "document-print", grid, [](const record& row) {
                      generar_requerimiento_compra(row.text("Id_Requerimiento"));
                  })});
}

void frm_requerimiento_compra_listado::open(const QString& id_requerimiento)
{
    // Without an answer from the editor the list stays as it was.
    if (const auto saved = show_modal<frm_requerimiento_compra>(local.value(), id_requerimiento))
        reload(*saved);
}

void frm_requerimiento_compra_listado::edit()
{
    const record row = grid.current();
    if (!passes_checks())
        return;
    if (!row)
        return mensaje("Seleccione requerimiento a editar");
    if (!own_or_allowed(row, "003"))
        return mensaje("No puede gestionar requerimientos de otra persona");
    open(row.text("Id_Requerimiento"));
}

void frm_requerimiento_compra_listado::terminate()
{
    const record row = grid.current();
    // The state is tested before ownership, so a requirement past the registered state is turned
    // down even for its owner.
    if (row.integer("Estado") != purchase_state::registered)
        return mensaje(requirement_processed);
    if (!own_or_allowed(row, "004"))
        return mensaje(
            "El usuario actual no tiene atributos para procesar requerimiento compra de otra persona");
    const QString id = row.text("Id_Requerimiento");
    // The three steps depend on each other: without a chosen ending nothing is sent, and the list
    // reloads only when the termination succeeds.
    if (const auto estado = choose_ending("001"); estado && logistica::terminar_requerimiento(id, *estado))
        reload(id);
}

} // namespace morvel
