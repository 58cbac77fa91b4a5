/*
 * Lists the staff and edits one person's data. Besides adding and editing, the list has two
 * buttons that open the contracts and the attached documents of a row, handing over its
 * Id_Personal. The form binds its controls to oreg and gives record_form the functions that insert
 * and update it.
 */
#include "security/screens/personal.h"

#include "security/data/rechum.h"
#include "security/screens/code_lookups.h"
#include "security/screens/contratos.h"
#include "security/screens/documentos_anexos.h"

namespace morvel {

frm_personal::frm_personal()
    : catalogue_list(
          {.caption = "Listado de Personal",
           .columns = {col("Id. Personal", "Id_Personal"), col("Doc.", "Documento"),
                       col("Num. Documento", "NumDoc"), col("Apellidos y Nombres", "Apenom").wide(),
                       col("Activo", "Activo").check()},
           .key = "Id_Personal",
           .rows = rechum::personal_listado_mostrar,
           .edit = edit_with<frm_personal_datos>,
           .add_caption = "&Agregar Personal",
           .edit_caption = "&Editar Personal"})
{
    // The list is read again after the contracts dialog, so that a change there to the person's
    // row is seen, and the id leads back to the same person.
    add_button(row_button("&Contratos", "document-sign", grid, [this](const record& row) {
        show_modal<frm_contratos_personal>(row.text("Id_Personal"));
        reload(row.text("Id_Personal"));
    }));
    // Nothing is reloaded after this dialog, so the handler needs no capture.
    add_button(row_button("&Documentos Anexos", "mail-attachment", grid,
                          [](const record& row) { show_modal<frm_docanexo_rhs>(row.text("Id_Personal")); }));
}

// No separate text is given for updates, as the form for sites does; the one in saved is worded
// for both cases.
frm_personal_datos::frm_personal_datos(const QString& id)
    : record_form({.id_tabla = "RHS03",
                   .new_caption = "Registro nuevo de Personal",
                   .edit_caption = "Edición de datos de personal",
                   .saved = "Datos del Personal grabados / actualizados",
                   .insert = rechum::personal_insertar,
                   .update = rechum::personal_modificar},
                  id)
{
    // One control fills two fields, the document type and its number. It is held by reference so
    // that the check and the layout below work on this same control.
    auto& documento = make<cntdocidentidad>("N").bind(oreg.Id_DocIdentf, oreg.NumDoc);
    // The condition is evaluated when the check runs, not here, and fails while the number is
    // empty.
    documento.check([this] { return !oreg.NumDoc.isEmpty(); },
                    "Debe de seleccionar Documento y numero de identidad");
    set_layout(form{
        {"Id. Personal", key(oreg.Id_Personal)},
        {"Documento de Identidad", documento},
        {"Nacionalidad",
         make<cnttabsnt>("SNT02").bind(oreg.Id_Nacionalidad).required("Debe de seleccionar nacionalidad")},
        {"Apellido Paterno", text(oreg.ApePat).max(40).required("Ingrese Apellido Paterno")},
        {"Apellido Materno", text(oreg.ApeMat).max(40).required("Ingrese Apellido Materno")},
        {"Nombres", text(oreg.Nombres).max(45).required("Ingrese Nombres")},
        {"Fecha de Nacimiento", date(oreg.FecNacim).required("Ingrese Fecha de Nacimiento")},
        {"Sexo",
         choice(oreg.Sexo, {{"MASCULINO", "M"}, {"FEMENINO", "F"}}).chars(16).required("Seleccione Sexo")},
    });
}

} // namespace morvel
