/*
 * Shows the registered orders to the office and moves them through their states. A registered
 * order can be closed or annulled by terminate, and only a closed one can be approved. Each
 * successful change, and each order saved in the editor, reloads the list with that order's id so
 * its row can be found again.
 */
#include "logistics/screens/purchasing/frm_listado_ordenes.h"

#include "logistics/screens/purchasing/frm_orden.h"
#include "logistics/screens/purchasing/reports.h"

namespace morvel {

frm_listado_ordenes::frm_listado_ordenes()
    : frm_base("Listado de Ordenes Registradas"),
      grid_({col("Cóidgo de Orden", "Cod_Orden"), col("Tipo", "Tipo"),
             col("Fecha de Emisión", "Fec_Emision").date(), col("Condición de Pago", "Cond_Pago"),
             col("Local de Recepcion", "Desc_Local"), col("Razón Social", "RazSocial").wide(),
             col("Monto", "Monto_Total").amount(4), col("Estado", "Desc_Estado").chars(12)})
{
    set_layout(vbox{grid_.lines(16),
                    buttons({button("&Agregar Orden", "list-add", [this] { open({}); }),
                             row_button("&Editar Orden", "document-edit", grid_,
                                        [this](const record& order) { open(order.text("Id_Orden")); }),
                             row_button("&Terminar Orden", "dialog-ok-apply", grid_,
                                        [this](const record& order) { terminate(order); }),
                             row_button("A&probar Orden", "document-sign", grid_,
                                        [this](const record& order) { approve(order); }),
                             row_button("&Imprimir Orden", "document-print", grid_, [](const record& order) {
                                 orden_compra(order.text("Id_Orden"));
                             })})});
}

bool frm_listado_ordenes::prepare()
{
    // Away from the office the window is refused before any query runs.
    return at_office() ? reload()
                       : refuse("Esta opción solo esta disponible si el local es de adminitración");
}

bool frm_listado_ordenes::reload(const QString& id_orden)
{
    grid_.set_rows(logistica::listado_ordenes(), "Id_Orden", id_orden);
    // Tells whether the query worked, not whether it found rows, so an empty list still opens.
    return bool(grid_.rows());
}

// An empty id starts a new order. Closing the editor without a saved id leaves the list as it is.
void frm_listado_ordenes::open(const QString& id_orden)
{
    if (const auto saved = show_modal<frm_orden>(id_orden))
        reload(*saved);
}

void frm_listado_ordenes::terminate(const record& order)
{
    // Tested on the listed row, before any user is asked for authorisation.
    if (order.integer("Estado") != purchase_state::registered)
        return mensaje(order_processed);
    // The creator needs no further permission. For someone else's order, attribute 007 is checked,
    // and only in that case.
    if (order.text("User_Crea") != oUser.Id_User && !sistema::verificar_atributo_user("007"))
        return mensaje("Este usuario no puede terminar una orden de otro usuario");

    const QString id = order.text("Id_Orden");
    // Cancelling the choice leaves the order untouched. The chosen state goes to terminar_orden
    // and also decides the message: closed gives "se cerro", the other ending "se anulo".
    if (const auto estado = choose_ending("003"); estado && logistica::terminar_orden(id, *estado)) {
        reload(id);
        mensaje("Orden " + id +
                (estado == purchase_state::closed ? " se cerro de forma correcta"
                                                  : " se anulo de forma correcta"));
    }
}

void frm_listado_ordenes::approve(const record& order)
{
    // An order that is still registered must be closed first; the message names its present state.
    if (order.integer("Estado") != purchase_state::closed)
        return mensaje("La orden seleccionada no puede ser aprobada, su estado actual es: " +
                       order.text("Desc_Estado"));
    // Yields the id of the user who holds attribute 008. That id, not simply the current user's,
    // is passed to the approval.
    const auto id_user = sistema::verificar_atributo_user("008");
    if (!id_user)
        return mensaje("El usuario no puede aprobar la orden");

    if (const QString id = order.text("Id_Orden"); logistica::aprobar_orden(id, *id_user)) {
        reload(id);
        mensaje("La orden: " + id + " se ha aprobado");
    }
}

} // namespace morvel
