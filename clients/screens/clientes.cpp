/*
 * Shows the clients in a list, from which the user edits one or opens the screens of its sites,
 * diners and additional fields. These screens receive the Id_Cliente of the selected row and read
 * what they need themselves. The form hands its record to comercial through record_form, while the
 * screen of sites changes one link at a time and reads the list again. Reads and writes of client
 * data go through comercial.
 */
#include "clients/screens/clientes.h"

#include "clients/data/comercial.h"
#include "clients/screens/comensales.h"
#include "clients/screens/datos_adicionales.h"

namespace morvel {
namespace {

// Fits a screen that can be built from the client's id alone; the row must carry Id_Cliente.
template <class Screen>
void open_for_client(const record& row)
{
    show_modal<Screen>(row.text("Id_Cliente"));
}

} // namespace

// The reading function itself is handed over, not its rows, so the list can call it when it needs
// them. Id_Cliente is both the key for editing and the column that open_for_client reads, so the
// rows must keep that name.
frm_clientes_listado::frm_clientes_listado()
    : catalogue_list({.caption = "Listado de Clientes",
                      .columns = {col("Id. Cliente", "Id_Cliente"), col("Doc.", "Docum"),
                                  col("Numero Documento", "NumDocumento"),
                                  col("Razón Social", "RazSocial").wide(), col("Activo", "Estado").check()},
                      .key = "Id_Cliente",
                      .rows = comercial::listado_clientes,
                      .order = "RazSocial",
                      .edit = edit_with<frm_clientes_datos>,
                      .add_caption = "&Agregar Cliente",
                      .edit_caption = "&Editar Cliente"})
{
    add_button(row_button("&Locales de Atención", "go-home", grid, open_for_client<frm_locales_x_cliente>));
    add_button(row_button("&Personal  Comensal", "system-users", grid,
                          open_for_client<frm_listado_comensales_x_cliente>));
    add_button(row_button("&Datos Adicionales Comensal", "view-list-details", grid,
                          open_for_client<frm_datosadicionales_cliente>));
}

// documento_ takes its first type of person from oreg, which belongs to the base and is therefore
// ready before this member is built.
frm_clientes_datos::frm_clientes_datos(const QString& id)
    : record_form({.id_tabla = "COM02",
                   .new_caption = "Registro de nuevo cliente",
                   .edit_caption = "Edición de Datos de Cliente",
                   .saved = "Datos del cliente grabado | actualizado",
                   .insert = comercial::cliente_insertar,
                   .update = comercial::cliente_modificar},
                  id),
      documento_(oreg.Tipo_Personeria)
{
    // documento_ was given the type of person when it was built, so a later change has to be
    // passed on, or it would go on working with the former type.
    cmb& personeria = choice(oreg.Tipo_Personeria, {{"Natural", "N"}, {"Juridica", "J"}})
                          .required("Seleccione tipo de personeria")
                          .on_change([this] { documento_.set_tipo_persona(oreg.Tipo_Personeria); });
    documento_.bind(oreg.Id_DocIdentidad, oreg.NumDocumento);
    documento_.txtDoc.required("Seleccione documento de identidad");
    documento_.TxtNumero.required("Ingrese numero de documento de identidad");
    set_layout(form{
        {"Id. Cliente", key(oreg.Id_Cliente)},
        {"Tipo de Personeria", personeria},
        {"Doc. Identidad", documento_},
        {"Razón Social", memo(oreg.RazSocial).required("Ingrese razón social")},
        {"Direccion", memo(oreg.Direccion)},
        active(oreg.Estado),
    });
    btnGrabar.valida_local_admin();
}

// The client is read once, for the title and the id; the sites are read in reload.
frm_locales_x_cliente::frm_locales_x_cliente(const QString& id_cliente)
    : cliente_(comercial::registro_a_objeto<com_clientes>(id_cliente))
{
    setWindowTitle(cliente_.RazSocial);
    // The list is read again only after the change has been stored, so the icon shows what the
    // database holds and not what the click was meant to do.
    locales_.lines(10).on_activate([this] {
        if (comercial::procesar_local_cliente(locales_.value(), cliente_.Id_Cliente))
            reload();
    });
    locales_.setMinimumWidth(440);
    set_layout(vbox{captioned("Locales de Atención", locales_),
                    label("Con doble clic o Enter el local empieza o deja de atender al cliente.").note()});
}

bool frm_locales_x_cliente::reload()
{
    // Taken before the options are replaced and set again afterwards, so the user stays on the
    // same site after changing it and can press Enter again to undo it.
    const QString current = locales_.value();
    const result_set rows = comercial::lista_locales_cliente(cliente_.Id_Cliente).sorted_by("Desc_Larga");
    // The icon is the sign of the link: a row with Sel set gets acceso.png, another gets
    // noacceso.png.
    locales_.set_options(options_of(rows, [](const record& row) {
        return option{row.text("Desc_Larga"), row.text("Id_Local"),
                      row.flag("Sel") ? "acceso.png" : "noacceso.png"};
    }));
    locales_.set_value(current);
    // The options have been replaced by now whatever the outcome; the answer tells whether the
    // read succeeded.
    return bool(rows);
}

} // namespace morvel
