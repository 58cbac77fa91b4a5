/*
 * Takes in goods that arrive against a supplier's purchase orders. The first dialog loads the
 * pending lines for the current site once, then shows those of the chosen order for ticking. The
 * second takes one order line, proposes the quantity still to come, and keeps subtotal, tax and
 * total in step with what is typed.
 */
#include "logistics/screens/purchasing/receipt_lines.h"

namespace morvel {

frm_selitem_ingreso_compra::frm_selitem_ingreso_compra(const QString& id_proveedor,
                                                       const QStringList& excluded)
    : modal_form("Selección de Items para Ingreso por Compra"),
      pending_(without_lines(
          logistica::items_para_ingreso_x_compra_local_proveedor(oLoc.Id_Local, id_proveedor), excluded)),
      grid_({col("Id. Item", "Id_Item"), col("Descripción del Item", "Desc_Item").wide(),
             col("Und. Medida", "Desc_UMed"), col("Cantidad", "Cantidad").amount(6),
             col("Precio Unitario", "Prec_Unit").amount(4)})
{
    orden_.chars(22).on_change([this] { show_order(); });
    // A click on the title of the first column calls tick_all.
    grid_.lines(10)
        .on_title(0, [this] { grid_.tick_all(); })
        .check([this] { return !grid_.ticked().isEmpty(); }, "Debe de seleccionar al menos un item");
    btn& procesar = button("&Procesar", "dialog-ok-apply", [this] {
        if (passes_checks())
            finish(grid_.ticked());
    });
    set_layout(vbox{form{{"Seleccione Orden", orden_, "Emitida el:", emitida_.read_only()},
                         {"Justificación", justificacion_.read_only()}},
                    grid_, buttons({procesar.primary()})});
}

bool frm_selitem_ingreso_compra::prepare()
{
    // The message is for a set that tests true but has no rows. One that tests false closes the
    // dialog without it.
    if (pending_.empty())
        return pending_ && refuse("El proveedor no tiene ingresos pendientes en este local");
    orden_.set_options(options_of(pending_.distinct("Id_Orden"), "Cod_Orden", "Id_Orden")).choose_if_only();
    // Fills the date, justification and grid for the order selected at the start, before the
    // window is used.
    show_order();
    return true;
}

void frm_selitem_ingreso_compra::show_order()
{
    // The rows of one order share its header data, so the first row is enough for the date and the
    // justification.
    const result_set lines = pending_.where("Id_Orden", orden_.value());
    emitida_.set_value(lines.first().date("Fec_Emision"));
    justificacion_.set_value(lines.first().text("Justifica"));
    grid_.offer(lines);
}

frm_procesar_ingreso_comprar::frm_procesar_ingreso_comprar(const QString& id_registro)
    : modal_form("Procesar Item para Ingreso")
{
    const auto ordered = logistica::registro_a_objeto<log_orden_detalle>(id_registro);
    const auto item = logistica::registro_a_objeto<log_items>(ordered.Id_Item);
    const auto unit = logistica::registro_a_objeto<log_undmedida>(ordered.Id_UndMedida);
    // What is still to come: 10 ordered and 4 already received leave 6, which is both the starting
    // quantity and the upper limit.
    const decimal pending = ordered.Cantidad - ordered.Cantd_Ingreso;
    // Must be filled before show_amounts runs below, since that method calculates from line_ and
    // not from the boxes.
    line_ = {id_registro,     item.Id_Item, item.Desc_Larga,
             unit.Desc_Corta, pending,      ordered.Prec_Unit.rounded(4)};

    cantidad_.bind(line_.Cantidad)
        .required("La cantidad no puede ser 0.000000")
        .check([this, pending] { return line_.Cantidad <= pending; },
               "La cantidad ingresada excede lo pendiente de la orden")
        .on_change([this] { show_amounts(); });
    precio_.bind(line_.Prec_Unit).required("El precio unitario no puede ser 0.0000").on_change([this] {
        show_amounts();
    });
    show_amounts();

    btn& registrar = button("&Registrar", "dialog-ok-apply", [this] {
        if (passes_checks())
            finish(line_);
    });
    set_layout(vbox{form{{"Id. Item", shown(item.Id_Item).chars(13)},
                         {"Descripción", showing(make<edt>(), item.Desc_Larga)},
                         {"Und. Medida", shown(unit.Desc_Larga).chars(13), "SubTotal", subtotal_.read_only()},
                         {"Cantidad", cantidad_, "Impuesto", impuesto_.read_only()},
                         {"Precio Unitario", precio_, "Total", total_.read_only()}},
                    buttons({registrar.primary()})});
}

void frm_procesar_ingreso_comprar::show_amounts()
{
    // The total comes from the rounded subtotal and the tax is the difference, so the three
    // figures always add up. With a factor of 1.18, 3 at 2.50 give 7.50, a total of 8.85 and a tax
    // of 1.35.
    const decimal subtotal = (line_.Cantidad * line_.Prec_Unit).rounded(4);
    const decimal total = (subtotal * tax_factor()).rounded(4);
    subtotal_.set_value(subtotal);
    impuesto_.set_value(total - subtotal);
    total_.set_value(total);
}

} // namespace morvel
