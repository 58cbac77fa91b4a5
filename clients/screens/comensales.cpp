#include "clients/screens/comensales.h"

#include "clients/data/diners.h"
#include "clients/screens/datos_adicionales.h"
#include "clients/screens/frm_alta_baja_comensal.h"
#include "clients/screens/frm_reghuella.h"
#include "clients/screens/frm_setcomensal.h"
#include "clients/screens/frm_subir_comensales.h"

namespace morvel {

frm_listado_comensales_x_cliente::frm_listado_comensales_x_cliente(const QString& id_cliente)
    : catalogue_list(
          {.columns = {col("Doc.", "Docum"), col("Numero Documento", "NumDocum"),
                       col("Apellidos y Nombres", "Nombres").wide(), col("Activo", "Estado").check()},
           .key = "Id_Registro",
           .rows = [=] { return comercial::listado_comensales_x_cliente(id_cliente); },
           .edit = [=](const QString& id) { return show_modal<frm_comensal_datos>(id_cliente, id); }}),
      cliente_(comercial::registro_a_objeto<com_clientes>(id_cliente))
{
    setWindowTitle("Comensales Registrados de " + cliente_.RazSocial);
    const auto add = [this](const QString& caption, const QString& picture,
                            const std::function<void(const QString&)>& action) {
        add_button(
            row_button(caption, picture, grid, [=](const record& row) { action(row.text("Id_Registro")); }));
    };
    add("&Datos Adicionales ", "view-list-details", show_modal<frm_datos_adiciona_comensal, const QString&>);
    add("&Altas y Bajas", "view-history", [this](const QString& id) {
        show_modal<frm_alta_baja_comensal>(id);
        reload(id);
    });
    add("&Configuración  Servicios", "food", show_modal<frm_setcomensal, const QString&>);
    add("Configuración  &Biometrica", "fingerprint", show_modeless<frm_reghuella, const QString&>);
    add_heading(buttons({button("&Crear Plantilla", "document-new", [this] { crear_plantilla(); }),
                         button("&Subir Plantilla", "document-import", [this] { subir_plantilla(); })}));
    grid.focus();
}

void frm_listado_comensales_x_cliente::crear_plantilla()
{
    if (const auto path = diner_upload::create_workbook(cliente_))
        mensaje("El archivo: " + *path + " se ha generado correctamente para el poblado correspondiente");
}

void frm_listado_comensales_x_cliente::subir_plantilla()
{
    // Also after an upload that was cut short, whose first rows are stored.
    show_modal<frm_subir_comensales>();
    reload(grid.current().text("Id_Registro"));
}

frm_comensal_datos::frm_comensal_datos(const QString& id_cliente, const QString& id)
    : record_form({.id_tabla = "COM03",
                   .site_id = true,
                   .new_caption = "Registro nuevo comensal",
                   .edit_caption = "Edición de datos del comensal",
                   .saved = "Datos del comensal grabado / actualizado",
                   .insert = comercial::comensal_insertar,
                   .update = comercial::comensal_modificar},
                  id)
{
    if (is_new())
        oreg.Id_Cliente = id_cliente;
    txt& codigo = text(oreg.Cod_Trabajador).max(10).chars(16).required("Ingrese Código de Trabajador");
    documento_.bind(oreg.Id_DocIdent, oreg.NumDocumento);
    documento_.txtDoc.required("Seleccione tipo de documento de identidad");
    documento_.TxtNumero.required("Ingrese numero de documento de identidad");
    cmb& sexo = choice(oreg.Sexo, {{"MASCULINO", "M"}, {"FEMENINO", "F"}});
    set_layout(form{
        {"Id. Registro", key(oreg.Id_Registro)},
        {"Código Trabajador", codigo},
        {"Doc. Identidad", documento_},
        {"Apellido Paterno", text(oreg.ApePat).max(40).required("Ingrese apellido paterno")},
        {"Apellido Materno", text(oreg.ApeMat).max(40).required("Ingrese apellido materno")},
        {"Nombres", text(oreg.Nombres).max(45).required("Ingrese nombres")},
        {"Sexo", sexo, "Fec. Nacimiento", date(oreg.Fec_Nacimiento).required("Ingrese fecha de nacimiento")},
    });
    sexo.required("Seleccione sexo");
}

bool frm_comensal_datos::before_save()
{
    oreg.Id_Local_Reg = oLoc.Id_Local;
    return true;
}

bool frm_seleccion_comensal_todos::prepare()
{
    // The filter is typed in capitals, and an uploaded name keeps the case of its workbook.
    const auto entry = [](const record& diner) {
        const QString name = diner.text("ApeNom");
        return option{.text = name, .key = diner.text("Id_Registro"), .searched = name.toUpper()};
    };
    return offer(diners::todos(), entry, "No existen datos para mostrar");
}

} // namespace morvel
