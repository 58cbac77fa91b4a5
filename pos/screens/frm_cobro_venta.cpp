/*
 * Builds one line for each collection method of a registered sale and records the collection once
 * revisar finds nothing missing.
 */
#include "pos/screens/frm_cobro_venta.h"

namespace morvel {

bool frm_cobro_venta::prepare()
{
    constexpr int most_lines_in_view = 10, line_height = 35;
    if (id_venta_.isEmpty() || !(cobro_ = cobro_de_venta::abrir(id_venta_)))
        return false;

    QList<part> lines;
    // The lines keep the order of pagos, so the row number in falta later finds the right one.
    for (cobro_de_venta::pago& pago : cobro_->pagos) {
        lines_ += &make<cntmpago>(pago);
        lines += *lines_.last();
    }
    total_.as_total().set_value(cobro_->total());
    registrar_.primary().on_click([this] { collect(); });
    const part methods = vbox(lines);
    // Twelve methods scroll in a view 350 high; ten are shown whole.
    set_layout(vbox{cntmpago::titles(),
                    lines.size() > most_lines_in_view ? scrolled(methods, most_lines_in_view * line_height)
                                                      : methods,
                    hbox{label("TOTAL A COBRAR").heading(), total_.named("Total"), spring(), registrar_}});
    if (cobro_->pendiente().is_zero())
        registrar_.focus();
    return true;
}

void frm_cobro_venta::collect()
{
    // The first objection moves the focus to its field and leaves the dialog open.
    const auto falta = cobro_->revisar();
    if (!falta)
        return finish(cobro_->registrar());
    if (cntmpago* line = lines_.value(falta->fila))
        line->focus_on(falta->campo);
    mensaje(falta->mensaje);
}

} // namespace morvel
