/*
 * Runs the sale at the register from the first item to the printed paper. Choosing a register
 * starts a new sale; items arrive from the item entry or from the button panel and both go through
 * item_. save registers the sale, has it collected in a dialog, then issues and prints its papers
 * and starts the next sale. The sale object is shared with the diner entry, which writes the diner
 * into it, and the fingerprint reader is paused while another screen is opened through open_over.
 */
#include "pos/screens/frm_caja.h"

#include "billing/screens/reports.h"
#include "pos/data/caja.h"
#include "pos/screens/frm_cobro_venta.h"
#include "pos/screens/frm_regconsumo_rapido.h"
#include "pos/screens/pickers.h"
#include "pos/screens/reports.h"
#include "pos/screens/ventas_en_caja.h"

namespace morvel {

// comensal_ keeps a reference to venta_.comensal, so venta_ has to be declared before it and stay
// in place for as long as the screen lives.
frm_caja::frm_caja()
    : frm_base("Registro de Consumo en Punto de Venta"),
      comensal_(venta_.comensal, [this] { item_.focus(); }),
      item_([this] { return venta_.admite_items(); }, std::bind_front(&frm_caja::cargar_detalle, this)),
      lineas_({col("Desc. Item", "Descripcion").wide(), col("Cantidad", "Cantd"),
               col("Subtotal", "STotal").amount()})
{
    caja_.on_change([this] { choose_register(); });
    lineas_.lines(7).setFocusPolicy(Qt::NoFocus);
    btn& grabar = button("&Grabar Venta", "document-save", [this] { save(); }).primary();
    btn& cancelar = button("&Cancelar", "dialog-cancel", [this] { nueva_venta(); }).ignoring_entry();

    const vbox sale{
        group("Comensal", comensal_), group("Item", item_), grow(lineas_),
        hbox{grabar, cancelar, spring(), label("Total Venta").heading(), total_.as_total().named("Total")}};
    const vbox side{
        grow(group("Venta Directa", make<cntbotonera>(std::bind_front(&frm_caja::click_botonera, this)))),
        group("Comprobante", comprobante_), register_tools()};
    // All but the register's own row is disabled until a register is chosen.
    cnt& working = make<cnt>().enabled_when([this] { return !caja_.empty(); });
    hbox{grow(sale), side}.fill(working, 0);
    set_layout(
        vbox{hbox{form{{"Caja Activas", caja_.chars(48), "Fecha", fecha_.read_only()}}, spring()}, working});
}

template <class Screen>
void frm_caja::open_over(const auto&... arguments)
{
    comensal_.pause();
    show_modal<Screen>(arguments...);
    comensal_.resume();
}

part frm_caja::register_tools()
{
    const auto tool = [this](const char* picture, const char* tip, std::function<void()> action) -> btn& {
        constexpr int icon_size = 32;
        return make<btnimg>(picture, tip, icon_size).ignoring_entry().on_click(action);
    };
    const auto ventas = [this] {
        // The sale in progress is dropped before the list of the register's sales opens.
        nueva_venta();
        open_over<frm_ventas_en_caja>(caja_.value());
    };
    const auto resumen = [this] { open_over<frm_resumen_servicio_dia_local>(caja_.value()); };
    return hbox{grow(captioned("Registro Rápido", servicio_)),
                tool("media-seek-forward", "Registro Rápido de Servicios", [this] { registro_rapido(); }),
                tool("view-financial-list", "Gestión de Ventas registradas en esta caja", ventas),
                tool("office-chart-bar", "Resumen de Consumo por Servicios", resumen)};
}

void frm_caja::registro_rapido()
{
    if (servicio_.empty())
        servicio_.object_to("Seleccione un servicio a atender");
    else
        open_over<frm_regconsumo_rapido>(caja_.value(), servicio_.value(), comprobante_.copias());
}

bool frm_caja::prepare()
{
    cajas_ = caja::cajas_del_usuario("011");
    if (cajas_.empty())
        return cajas_ && refuse("El actual usaurio no tiene caja activas");

    comprobante_.set_control(oLoc.Id_Local);
    caja_.set_options(options_of(cajas_, "Mostrar", "Id_Caja")).choose_if_only();
    return true;
}

void frm_caja::choose_register()
{
    fecha_.set_value(cajas_.find("Id_Caja", caja_.value()).date("Fec_Apertura"));
    // Green means the register was opened today, red that it dates from another day.
    set_background(fecha_, fecha_.value() == today() ? QColor(170, 240, 170) : QColor(255, 160, 150));
    nueva_venta();
}

void frm_caja::nueva_venta()
{
    // Assigned over the old sale rather than put in a new object, because the diner entry refers
    // to a member of this one. It resets last, and so clears the diner of the new sale.
    venta_ = venta_en_curso(caja_.value());
    show_lines();
    item_.reset(oLoc.CritBusItem);
    comensal_.reset();
}

bool frm_caja::cargar_detalle(const itmvta& item, int cantidad)
{
    // The sale calls this back when it needs a menu chosen for a service; the picker offers those
    // of today at this site.
    const bool added = venta_.agregar(item, cantidad, [](const QString& id_servicio) {
        return show_modal<frm_selmenu_x_dia>(day_id(today()), id_servicio, oLoc.Id_Local);
    });
    // The lines are drawn again whether or not the item went in.
    show_lines(item.Id_Item);
    return added;
}

void frm_caja::show_lines(const QString& id_item)
{
    lineas_.set_rows(venta_.detalle(), "Id_Item", id_item);
    total_.set_value(venta_.total());
}

void frm_caja::save()
{
    const auto id_venta = venta_.registrar();
    // The dialog can answer true, false or nothing if it is closed. Anything but true keeps the
    // sale on the screen and prints no paper.
    if (!id_venta || show_modal<frm_cobro_venta>(*id_venta) != true)
        return;
    // The sale is collected: whatever goes wrong with its papers, it must leave the screen.
    run_handler([&] { issue_and_print(*id_venta); });
    nueva_venta();
}

bool frm_caja::issue_document(const QString& id_venta)
{
    // A failure here is reported but does not end the method, since the latest document decides
    // the answer. One in state R is refused with its reason, and the customer then gets the plain
    // ticket.
    if (!caja::facturar_venta_caja(id_venta, comprobante_.id_serie(), oUser.Id_User))
        mensaje("No se pudo generar el documento electrónico");
    // One that could not be sent yet is the sale's document all the same.
    const record documento = caja::ultimo_documento(id_venta).first();
    if (documento.text("Estado_Snt") == "R")
        return refuse("El documento no fue aceptado por SUNAT:\r" + documento.text("Msg_RptaSunat"));
    return bool(documento);
}

void frm_caja::issue_and_print(const QString& id_venta)
{
    // Issuing does not depend on the number of copies: with 0 copies the document is still issued
    // and nothing is printed. With 2, the same kind of paper is printed twice.
    const bool has_document = comprobante_.emitir() && issue_document(id_venta);
    for (int copy = 0; copy < comprobante_.copias(); ++copy)
        has_document ? compelect_tiket(id_venta) : tik_venta(id_venta);
}

} // namespace morvel
