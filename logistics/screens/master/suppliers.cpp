/*
 * Lists the suppliers, edits one supplier's record, and keeps the suppliers linked to one item.
 * The list and the record form mostly hand their base classes queries, captions and fields; the
 * record form adds a check on duplicate identity documents. The form for an item has no save step:
 * its handlers write through logistica and then read the grid again, so the rows shown are those
 * stored.
 */
#include "logistics/screens/master/suppliers.h"

#include "logistics/data/logistica.h"
#include "security/screens/code_lookups.h"

namespace morvel {

frm_proveedores_listado::frm_proveedores_listado()
    : catalogue_list({.caption = "Listado de Proveedores",
                      .columns = {col("Id. Proveedor", "Id_Proveedor"),
                                  col("Razón Social", "RazSocial").wide(), col("Activo", "Estado").check()},
                      .key = "Id_Proveedor",
                      .rows = logistica::proveedor_listado,
                      .order = "RazSocial",
                      .edit = edit_with<frm_proveedores_datos>,
                      .edit_caption = "Editar"})
{
}

frm_proveedores_datos::frm_proveedores_datos(const QString& id)
    : record_form({.id_tabla = "LOG04",
                   .new_caption = "Agregar nuevo registro de proveedor",
                   .edit_caption = "Edición de datos del proveedor",
                   .saved = "Datos del Proveedor grabados / actualizados",
                   .insert = logistica::proveedor_insertar,
                   .update = logistica::proveedor_modificar},
                  id)
{
    auto& documento = make<cntdocidentidad>("J").bind(oreg.Id_DocIdentf, oreg.NumDoc);
    // The document is locked once the supplier exists, which is why before_save looks for
    // duplicates on new records alone.
    documento.read_only(!is_new()).check(
        [this] { return !oreg.Id_DocIdentf.isEmpty() && !oreg.NumDoc.isEmpty(); },
        "Seleccione documento de Identidad");
    // Both account numbers depend on a chosen financial entity, so they share this test.
    const auto has_bank = [this] { return !oreg.Id_EntFinac.isEmpty(); };
    set_layout(form{
        {"Id. Proveedor", key(oreg.Id_Proveedor)},
        {"Doc. Identidad", documento},
        {"Razón Social", memo(oreg.RazSocial).required("Ingrese Razón Social")},
        {"Nom. Comercial", memo(oreg.NomComercial).required("Ingrese Nombre Comercial")},
        {"Dirección", memo(oreg.Direccion)},
        {"Telefonos", hbox{text(oreg.telef01).max(9).required("Ingrese al menos un numero de telefono"),
                           text(oreg.Telef02).max(9).named("Segundo Teléfono"), spring()}},
        {"Correo 01",
         text(oreg.Email01).max(120).keep_case().required("Ingrese al menos un correo electrónico")},
        {"Correo 02", text(oreg.Email02).max(120).keep_case()},
        {"Entd. Financiera", make<cnttabsnt>("SNT15").bind(oreg.Id_EntFinac)},
        {"Num. Cuenta", text(oreg.NumCuenta).max(35).keep_case().enabled_when(has_bank)},
        {"C.C.I", text(oreg.NumCCI).max(35).keep_case().enabled_when(has_bank)},
        active(oreg.Estado),
    });
}

// Lets a new supplier through when the query worked and found no holder of the same document. A
// failed query also stops the save, since a duplicate could not be ruled out; a holder that is
// found is named in the message.
bool frm_proveedores_datos::before_save()
{
    if (!is_new())
        return true;
    const result_set holders = logistica::obtener_proveedor_x_doc_numero(oreg.Id_DocIdentf, oreg.NumDoc);
    return holders && (holders.empty() ||
                       refuse("El documento ya está registrado para " + holders[0].text("RazSocial")));
}

frm_lista_prov_items::frm_lista_prov_items(const QString& id_item, const QString& tipo)
    : frm_base("Proveedores del Item"), id_item_(id_item), tipo_(tipo),
      grid_({col("", "Preferente").check().chars(3), col("Razón Social", "RazSocial").wide()})
{
    grid_.lines(8).on_activate([this](const record& row) {
        const QString id_proveedor = row.text("Id_Proveedor");
        logistica::provitem_preferir(id_item_, id_proveedor);
        // The id is passed on because the sort in reload may move the newly preferred row to the
        // top.
        reload(id_proveedor);
    });
    btn& agregar = make<btnimg>("add.png", "Agregar").on_click([this] { add(); });
    btn& quitar = make<btnimg>("anular.png", "Quitar").on_click([this] { remove(); });
    set_layout(vbox{form{{"Selecciona Proveedor",
                          hbox{grow(proveedor_.required("Seleccione proveedor")), agregar, quitar}}},
                    grid_, label("Doble click para determinar el preferente").note()});
}

// Returns false when the query fails, which makes prepare fail too; an empty list counts as
// success. Descending order on Preferente puts the preferred supplier first.
bool frm_lista_prov_items::reload(const QString& id_proveedor)
{
    const result_set rows = logistica::lista_prov_x_itemserv(id_item_, tipo_);
    grid_.set_rows(rows.sorted_by("Preferente", Qt::DescendingOrder), "Id_Proveedor", id_proveedor);
    return bool(rows);
}

void frm_lista_prov_items::add()
{
    // Read before clear_value below empties the field, because the reload still needs it.
    const QString id_proveedor = proveedor_.value();
    if (!passes_checks())
        return;
    if (grid_.rows().find("Id_Proveedor", id_proveedor))
        return mensaje("Este proveedor ya se ecuentra registrado");
    // A failed insert leaves the selection in place for another try, while the grid is reloaded in
    // both cases.
    if (logistica::provitem_insertar({.Id_Item = id_item_, .Id_Proveedor = id_proveedor, .Tipo = tipo_}))
        proveedor_.clear_value();
    reload(id_proveedor);
}

void frm_lista_prov_items::remove()
{
    // With no current row the test stops before the question is asked.
    if (const record row = grid_.current(); row && pregunta("Esta seguro que va quitar a este proveedor")) {
        logistica::provitem_eliminar(id_item_, row.text("Id_Proveedor"));
        reload();
    }
}

} // namespace morvel
