/*
 * Finds a supplier by document type and number and shows its contact data. Leaving the number box
 * or picking from the search list both end in cargar_datos, which queries and passes the result to
 * show_supplier, the one place that sets the id and the shown fields together.
 */
#include "logistics/screens/purchasing/cntproveedor.h"

#include "logistics/data/logistica.h"

namespace morvel {

cntproveedor::cntproveedor()
{
    // A supplier found under the previous document type no longer matches, so it is cleared.
    CntDocumento.txtDoc.on_change([this] { show_supplier({}); });
    CntDocumento.TxtNumero.on_leave([this] {
        cargar_datos(CntDocumento.txtDoc.value(), CntDocumento.TxtNumero.value());
        return true;
    });
    Btnimg1.ignoring_entry().on_click([this] { search(); });
    set_layout(form{
        {"Documento", hbox{CntDocumento, Btnimg1, spring()}, "Teléfonos", txtTelef.read_only().chars(30)},
        {"Razón Social", EdtRazSocial.lines(1).read_only(), "Correo 01",
         TxtCorreo01.keep_case().read_only().chars(30)},
        {"Dirección", EdtDireccion.lines(1).read_only(), "Correo 02",
         TxtCorreo02.keep_case().read_only().chars(30)}});
}

void cntproveedor::cargar_datos(const QString& id_documento, const QString& numero)
{
    // Returns without touching what is shown, so a caller that wants it blank must clear it first,
    // as search does.
    if (!isEnabled() || CntDocumento.txtDoc.empty() || numero.isEmpty())
        return;
    const result_set found = logistica::obtener_proveedor_x_doc_numero(id_documento, numero);
    show_supplier(found.first());
    // A failed query is not the same as one without rows: only the latter brings this message.
    if (found && found.empty())
        mensaje("No se encuentra el ruc registrado");
}

void cntproveedor::show_supplier(const record& supplier)
{
    const QString second_phone = supplier.text("Telef02");
    id_proveedor_ = supplier.text("Id_Proveedor");
    EdtRazSocial.set_value(supplier.text("RazSocial"));
    EdtDireccion.set_value(supplier.text("Direccion"));
    txtTelef.set_value(supplier.text("Telef01") +
                       (second_phone.isEmpty() ? QString(" ") : " | " + second_phone));
    TxtCorreo01.set_value(supplier.text("Email01"));
    TxtCorreo02.set_value(supplier.text("Email02"));
}

void cntproveedor::search()
{
    if (CntDocumento.txtDoc.empty())
        return;
    const QString ruc = oSet.text("GEN01");
    CntDocumento.cargar_doc(ruc);
    show_supplier({});
    // Cancelling gives an empty number. The box is then blanked, cargar_datos returns at once and
    // the panel stays cleared.
    const QString numero =
        show_modal<frm_listaregistros>(lookup_source{"LOG04", "NumDoc", "RazSocial"}).value_or("");
    CntDocumento.TxtNumero.set_value(numero);
    cargar_datos(ruc, numero);
}

} // namespace morvel
