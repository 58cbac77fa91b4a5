/*
 * Shows a register's sales and, for the current one, its lines, dishes and payments, and offers to
 * print, export, annul or invoice it. Data flows from left to right: listar fills the sales, the
 * current sale fills lines and payments through cargar_venta, and the current line fills the
 * dishes. Annulling and invoicing collect what they need in a modal form, call the caja functions
 * and then run listar again with the sale's id. A second form shows how many of each item a
 * register has sold.
 */
#include "pos/screens/ventas_en_caja.h"

#include "billing/data/excel.h"
#include "billing/screens/frm_emitir_doc_caja.h"
#include "billing/screens/reports.h"
#include "pos/data/caja.h"
#include "pos/screens/reports.h"

namespace morvel {
namespace {

constexpr int icon_size = 32;
const QColor annulled_colour(248, 203, 173);

} // namespace

frm_ventas_en_caja::frm_ventas_en_caja(const QString& id_caja)
    : id_caja_(id_caja),
      ventas_({col("Correlativo", "Correlativo").chars(11), col("Fecha", "Fecha").date(),
               col("Hora", "Hora").centred().chars(5), col("Cliente", "RazSoc").wide().chars(30),
               col("Total", "Total").amount(), col("Activo", "Estado").check()}),
      lineas_({col("Descripción", "Desc_Item").wide().chars(20), col("Und. Medida", "UndMedida"),
               col("Cantd.", "Cantidad"), col("SubTotal", "Total").amount()}),
      platos_({col("Platos | Menu Consumido", "Descripcion")}),
      cobros_({col("Medio de Cobro", "Medio").wide(), col("Monto", "Monto").amount(),
               col("Cod. Opera", "CodOpera"), col("E. Finac", "Entidad").chars(10)})
{
    // A sale whose Estado is not set is painted as annulled; the others get QColor(), an invalid
    // colour that asks for none.
    ventas_.row_colour([](const record& venta) { return venta.flag("Estado") ? QColor() : annulled_colour; })
        .on_current([this](const record& venta) { cargar_venta(venta); });
    // Without a current line the grid gets an empty set, so the dishes of the line shown before do
    // not linger.
    lineas_.on_current([this](const record& linea) {
        platos_.set_rows(linea ? caja::platos_x_servicios(linea.text("Id_Registro")) : result_set());
    });
    // Exports by the register's id and not through action(), so it needs no current sale and also
    // works on an empty list.
    btn& exportar = make<btnimg>("x-office-spreadsheet", "Exportar Data a Excel", icon_size).on_click([this] {
        excel::ventas_en_caja(id_caja_);
    });
    set_layout(vbox{
        // On a small display the sales and the sale's details share what is lacking.
        hbox{yielding(grow(ventas_.lines(18))),
             yielding(vbox{grow(lineas_.lines(6)), platos_.lines(4), cobros_.lines(4)})},
        buttons({action("document-print", "Impresión de Tikets | Comprobante", &frm_ventas_en_caja::imprimir),
                 exportar, action("edit-delete", "Anular Venta", &frm_ventas_en_caja::anular),
                 action("document-sign", "Emitir Comprobante de la Venta", &frm_ventas_en_caja::emitir)}),
    });
}

btn& frm_ventas_en_caja::action(const QString& picture, const QString& tip,
                                void (frm_ventas_en_caja::*on_sale)(const record&))
{
    // The sale is read when the button is pressed, not when it is built, so a handler gets the row
    // current at that moment. With no current row the press does nothing, which spares the
    // handlers a check for an empty record.
    return make<btnimg>(picture, tip, icon_size).on_click([this, on_sale] {
        if (const record venta = ventas_.current())
            (this->*on_sale)(venta);
    });
}

bool frm_ventas_en_caja::listar(const QString& id_venta)
{
    // From the register itself, which may have no sales yet.
    const record caja = caja::cabecera_caja(id_caja_).first();
    // The three values go in with a single arg call, which replaces them in one pass. A user name
    // containing "%1" would therefore appear as it is, where chained calls could substitute into
    // it.
    setWindowTitle(QString("Ventas de la Caja: %1     Aperturada: %2          Usuario: %3")
                       .arg(id_caja_, caja.text("Fec_Apertura"), caja.text("User_Nombre")));
    const result_set ventas = caja::ventas_x_cja(id_caja_);
    // The id names the sale that should be current afterwards. emitir depends on this, because it
    // prints whatever ventas_.current() gives after the reload.
    ventas_.set_rows(ventas, "Id_Venta", id_venta);
    return bool(ventas);
}

void frm_ventas_en_caja::cargar_venta(const record& venta)
{
    // An empty record empties both grids, as happens when no sale is current.
    lineas_.set_rows(venta ? caja::detalle_venta(venta.text("Id_Venta")) : result_set());
    cobros_.set_rows(venta ? caja::cobros_x_venta(venta.text("Id_Venta")) : result_set());
}

void frm_ventas_en_caja::imprimir(const record& venta)
{
    // DocEmitido decides which paper is printed: empty gives the sale's ticket, anything else the
    // ticket of the issued document.
    const QString documento = venta.text("DocEmitido");
    if (documento.isEmpty()) {
        if (pregunta("¿Desea imprmir el Tiket de la Venta: " + venta.text("Cod_Venta") + '?'))
            tik_venta(venta.text("Id_Venta"));
    } else if (pregunta("Desea imprimir la: " + documento + '?')) {
        compelect_tiket(venta.text("Id_Venta"));
    }
}

void frm_ventas_en_caja::anular(const record& venta)
{
    // A sale with an issued document is refused before the form is shown. Otherwise the form
    // answers an id only after a successful annulment, so leaving it any other way skips the
    // reload.
    if (!venta.text("DocEmitido").isEmpty())
        return mensaje("No es posible anular esta venta");
    if (const auto id = show_modal<frm_anular_venta>(venta.text("Id_Venta")))
        listar(*id);
}

void frm_ventas_en_caja::emitir(const record& venta)
{
    if (!venta.text("DocEmitido").isEmpty())
        return mensaje("Esta venta ya tiene un documento tributario emitido: " + venta.text("DocEmitido"));
    if (venta.integer("xFacturar") == 0)
        return mensaje("Esta venta no tiene items que pueden incluirse en un documento tributario");
    const QString id_venta = venta.text("Id_Venta");
    const auto pedido = show_modal<frm_emitir_doc_caja>(id_venta);
    if (!pedido)
        return;

    // The buyer is stored first, and && stops the invoicing if that fails.
    const bool enviado =
        caja::asignar_comprador(id_venta, pedido->Id_DocIdent, pedido->NumDocumento, pedido->RazSocial) &&
        caja::facturar_venta_caja(id_venta, pedido->Id_Serie, oUser.Id_User);
    // listar stands first in the condition so that the list is reloaded even when the invoicing
    // failed.
    if (!listar(id_venta) || !enviado)
        return;
    const record documento = caja::ultimo_documento(id_venta).first();
    if (documento.text("Estado_Snt") != "A")
        mensaje(documento ? "El documento no fue aceptado por SUNAT:\r" + documento.text("Msg_RptaSunat")
                          : "");
    else if (pregunta("Se ha emitido el documento correctamente, ¿Desea imprimir?"))
        imprimir(ventas_.current());
}

// The sale is loaded before the body runs, because the layout binds its fields. prepare then
// reports whether the load gave a valid sale.
frm_anular_venta::frm_anular_venta(const QString& id_venta)
    : modal_form("Anulación de Venta"), oventa_(caja::registro_a_objeto<com_venta_cab>(id_venta))
{
    set_layout(vbox{form{{"Id. Venta", key(oventa_.Id_Venta)},
                         {"Id. Caja", key(oventa_.Id_Caja)},
                         {"Monto Venta", amount(oventa_.Total, "99,999.99").read_only()}},
                    captioned("Justifiación | Motivo de Anulación", justifica_.lines(4)),
                    buttons({button("&Anular Venta", "edit-delete", [this] { anular(); })})});
}

void frm_anular_venta::anular()
{
    if (!pregunta("¿Esta seguro de querer anular esta venta"))
        return;
    const auto autoriza = sistema::verificar_atributo_user("012");
    if (!autoriza)
        return mensaje("No se ha autorizado la anulación de la venta");

    // The answer of the authorisation check travels with the request as the user who approves. The
    // result's message is shown either way, but finish runs only on success, so a refusal leaves
    // the form open with the reason typed.
    const action_result answer = caja::anular_venta({oventa_.Id_Venta, *autoriza, justifica_.value()});
    mensaje(answer.mensaje());
    if (answer)
        finish(oventa_.Id_Venta);
}

frm_resumen_servicio_dia_local::frm_resumen_servicio_dia_local(const QString& id_caja)
    : frm_base("Resumen de Consumo por Servicios Día"), id_caja_(id_caja),
      grid_({col("Descripción Item", "Desc_Larga").wide().chars(40), col("Cantidad", "Cantidad")})
{
    set_layout(grid_);
}

bool frm_resumen_servicio_dia_local::prepare()
{
    // Without a register id nothing is queried, the grid stays empty and the result is false.
    if (!id_caja_.isEmpty())
        grid_.set_rows(caja::conteo_items_x_caja(id_caja_));
    return bool(grid_.rows());
}

} // namespace morvel
