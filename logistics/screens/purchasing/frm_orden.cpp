/*
 * Edits one purchase order, new or stored, held in order_. The heading and the notes write
 * straight into its header, while lines go in and out through order_ and show_items draws the rows
 * and their totals from one result set. prepare fills the supplier panel and the grid; save copies
 * the supplier back, checks, stores and returns the order's id. An order that can't be edited
 * keeps the same layout with its commands locked.
 */
#include "logistics/screens/purchasing/frm_orden.h"

#include "logistics/screens/purchasing/order_lines.h"

namespace morvel {

frm_orden::frm_orden(const QString& id_orden)
    : order_(id_orden),
      grid_({col("Descripción del Item", "Desc_Item").wide(), col("Unidad de Medida", "Desc_UndMedida"),
             col("Cantidad", "Cantidad").amount(6), col("Precio Unitario", "Prec_Unit").amount(4),
             col("Subtotal", "Valor_Compra").amount(4), col("Impuesto", "Valor_Impuesto").amount(4),
             col("Total", "Total_Compra").amount(4)})
{
    id_tabla = "LOG10";
    accion = order_.is_new() ? "N" : "E";
    setWindowTitle(order_.is_new()     ? "Registro de nueva orden"
                   : order_.editable() ? "Edición de Orden de Compra"
                                       : "Edición de Orden de Compra *** Solo visualización ***");
    const part fields = heading();
    // Asks whether the order ever had lines, not whether the grid has rows now.
    grid_.lines(8).check([this] { return order_.ever_had_lines(); },
                         "Debe de agregar detalle o items que componen la orden de compra");
    set_layout(
        vbox{fields, grid_,
             hbox{grow(captioned("Anotacion | Justificación", memo(order_.header.Justifica))),
                  captioned("SubTotal", subtotal_.read_only()), captioned("Impuesto", impuesto_.read_only()),
                  captioned("Total", total_.read_only())},
             commands()});
}

part frm_orden::heading()
{
    log_orden_cabecera& header = order_.header;
    // The same day as the issue date is allowed: issued on the 10th, attention on the 10th passes
    // and on the 9th fails.
    txtfecha& atencion = date(header.FecAtenc)
                             .required("Debe de ingresar fecha de atención")
                             .check([&header] { return header.FecAtenc >= header.Fec_Emision; },
                                    "La fecha de atención no puede ser menor a la de emisión");
    lookup& condicion = make<cnttabla>(lookup_source{"CTB01", "Id_Condicion", "Desc_Larga"})
                            .bind(header.Id_CondPago)
                            .required("Seleccione condición de pago");
    // The id is empty until a lookup has found a supplier, so a typed number without a match fails
    // here.
    proveedor_.check([this] { return !proveedor_.id_proveedor().isEmpty(); }, "Seleccione Proveedor");
    lookup& recibe =
        make<cnttabla>(sites()).bind(header.Id_LocAtenc).required("Seleccione local de recepción");
    cmb& tipo = choice(header.Tipo_Orden, {{"COMPRA", "C"}, {"SERVICIO", "S"}}).read_only().chars(16);

    return vbox{form{{"Id. Orden", key(header.Id_Orden), "Tipo de Orden", tipo},
                     {"Fec. Emisión", date(header.Fec_Emision).read_only(!order_.is_new()),
                      "Condición de  Pago", condicion},
                     {"Fec. Atención", atencion, "Local de Recepción", recibe}},
                group("Proveedor", proveedor_)};
}

part frm_orden::commands()
{
    // Read once, while the window is being built; the commands are not locked or opened again
    // afterwards by this code.
    const bool locked = !order_.editable();
    return hbox{
        button("&Cargar Items Aprobados", "view-task", [this] { add_required(); }).read_only(locked),
        button("&Agregar Item", "list-add", [this] { add_unrequired(); }).read_only(locked),
        row_button("&Quitar Linea", "list-remove", grid_, [this](const record& item) { remove(item); })
            .read_only(locked),
        spring(), button("&Grabar", "document-save", [this] { save(); }).primary().read_only(locked)};
}

bool frm_orden::prepare()
{
    if (!order_.loaded())
        return false;
    if (order_.is_new()) {
        // A new order starts with the configured document type, so the number alone is enough to
        // look a supplier up.
        proveedor_.CntDocumento.cargar_doc(oSet.text("GEN01"));
    } else {
        const auto supplier = logistica::registro_a_objeto<log_proveedores>(order_.header.Id_Proveedor);
        proveedor_.CntDocumento.cargar_doc(supplier.Id_DocIdentf, supplier.NumDoc);
        // The document type must already be set, since cargar_datos returns at once without one.
        // It also does nothing on a disabled control, so the panel is locked only after loading.
        proveedor_.cargar_datos(supplier.Id_DocIdentf, supplier.NumDoc);
        proveedor_.read_only();
    }
    show_items(order_.items());
    return true;
}

bool frm_orden::may_close()
{
    // An order that has lost stored lines is saved on the way out, without a question.
    if (order_.lost_stored_lines())
        save();
    // A save that worked has closed the window already.
    return !retorno;
}

void frm_orden::show_items(const result_set& items)
{
    grid_.set_rows(items);
    // The totals are summed from the very rows being shown, so an empty order shows zeros. Use
    // this rather than filling the grid alone, or the totals would go stale.
    subtotal_.set_value(items.sum("Valor_Compra"));
    impuesto_.set_value(items.sum("Valor_Impuesto"));
    total_.set_value(items.sum("Total_Compra"));
}

void frm_orden::add_required()
{
    // The ids of requirements already in the order are handed to the selection.
    const auto chosen = show_modal<frm_selecciona_item_orden_compra>(order_.required_ids());
    // Each chosen item asks for its own price. Cancelling one leaves out that item only, and
    // cancelling the selection leaves nothing to go through.
    for (const QString& id : chosen.value_or(QStringList()))
        if (const auto precio = show_modal<frm_dato_ocompra>(id); precio && order_.add_required(id, *precio))
            show_change();
}

void frm_orden::add_unrequired()
{
    // An item without a requirement needs a user with attribute 006. This is settled before the
    // item is asked for, and that user's id goes into the order with the line.
    const auto id_user = sistema::verificar_atributo_user("006");
    if (!id_user)
        return;
    if (const auto line = show_modal<frm_item_compra_sin_req>();
        line && order_.add_unrequired(line->Id_Item, line->Cantidad, line->Prec_Unit, *id_user))
        show_change();
}

void frm_orden::remove(const record& item)
{
    // Lines are identified by Id_Item, and the rows are redrawn only if the order accepted the
    // removal.
    if (pregunta("Seguro de quitar la linea de: " + item.text("Desc_Item")) &&
        order_.remove(item.text("Id_Item")))
        show_change();
}

void frm_orden::save()
{
    // The supplier panel is not bound to the header as the other fields are, so its id has to be
    // copied before the order is stored.
    order_.header.Id_Proveedor = proveedor_.id_proveedor();
    if (!passes_checks() || !order_.save())
        return;
    // Runs after storing and before closing, so the window shows the header as saving left it. The
    // id is the result with which the order list reloads.
    show_record();
    mensaje("Lo Orden de Compra: " + order_.header.Id_Orden + " se ha grabado / actualizado correctamente");
    finish(order_.header.Id_Orden);
}

} // namespace morvel
