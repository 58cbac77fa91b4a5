/*
 * Keeps the sale buttons of the current site and the links between services and items. Before the
 * button list opens, it adds buttons for linked items that have none yet, through the same
 * add_button that serves the dialog for adding one by hand. The dialog finishes with the new
 * button's id, which the list uses when it reloads its grid. The link screen stores pairs that the
 * next opening of the button list can turn into buttons.
 */
#include "pos/screens/botonera.h"

#include "logistics/data/logistica.h"
#include "pos/data/caja.h"

namespace morvel {
namespace {

constexpr int caption_length = 20;

// Answers the new button's id, or nothing when the row cannot be stored, no id is generated or the
// insert fails. The caption is cut first: one of 26 characters loses its last 6.
std::optional<QString> add_button(const QString& id_item, const QString& caption)
{
    prg_botcaja_x_local button{{}, {}, oLoc.Id_Local, id_item, caption.left(caption_length)};
    // Refused later, the button would leave its id unused.
    if (!mysql::storable(prg_botcaja_x_local::table.arguments_of(button)))
        return std::nullopt;
    const auto id = sistema::generar_indice_local("PRG01");
    if (!id)
        return std::nullopt;
    button.Id_Registro = *id;
    return caja::btncaja_insertar(button) ? id : std::nullopt;
}

} // namespace

frm_lista_botonera_local::frm_lista_botonera_local()
    : frm_base("Set Botonera Caja"), grid_({col("Descripción del Item", "Desc_Item").wide().chars(36),
                                            col("Etiqueta del Boton", "Etiqueta").chars(22)})
{
    const auto agregar = [this] {
        if (const auto id = show_modal<frm_setbotonera>())
            listar(*id);
    };
    const auto quitar = [this](const record& boton) {
        if (pregunta("Esta seguro de quitar esta opción") &&
            caja::btncaja_eliminar(boton.text("Id_Registro")))
            listar();
    };
    set_layout(vbox{grid_, buttons({button("&Agregar", "list-add", agregar),
                                    row_button("&Quitar", "list-remove", grid_, quitar)})});
}

bool frm_lista_botonera_local::prepare()
{
    if (oLoc.Tipo_Local != "C")
        return refuse("Esta opción solo es para punto de ventas");
    // This load gives agregar_servicios the rows it searches. If it fails nothing is added, since
    // linked items could look as if they had no button. The load at the end brings in what was
    // added.
    if (!listar())
        return false;
    agregar_servicios();
    return listar();
}

bool frm_lista_botonera_local::listar(const QString& id_registro)
{
    grid_.set_rows(caja::botones_x_local(), "Id_Registro", id_registro);
    return bool(grid_.rows());
}

void frm_lista_botonera_local::agregar_servicios()
{
    for (const record& vinculo : logistica::itmserv_listado()) {
        if (grid_.rows().find("Id_Item", vinculo["Id_Item"]))
            continue;
        // A button that cannot be added is passed over, and the next opening tries it again
        // because its item is still absent from the rows.
        if (const auto item = logistica::registro_a_objeto<log_items>(vinculo["Id_Item"]); item.Valido)
            add_button(item.Id_Item, item.Desc_Corta);
    }
}

frm_setbotonera::frm_setbotonera() : modal_form("Agregar Opción en la botonera")
{
    item_.required("Selecccione un item");
    etiqueta_.max(caption_length).required("Ingrese etiqueta para el botón").on_change([this] {
        muestra_.show_label(etiqueta_.value());
    });
    muestra_.read_only();
    set_layout(vbox{form{{"Seleccione Item", item_}, {"Etiqueta del Botón", etiqueta_}, muestra_},
                    buttons({button("&Grabar", "document-save", [this] { grabar(); }).primary()})});
}

void frm_setbotonera::grabar()
{
    // Read afresh, so that a button added elsewhere since the list was loaded also counts as a
    // duplicate.
    const result_set botones = passes_checks() ? caja::botones_x_local() : result_set();
    if (!botones)
        return;
    if (botones.find("Id_Item", item_.value()))
        return item_.object_to("Este item ya se encuentra en la botonera");
    if (const auto id = add_button(item_.value(), etiqueta_.value())) {
        mensaje("Opción Agregada");
        finish(*id);
    }
}

frm_serv_item::frm_serv_item()
    : frm_base("Vinculación de Servicio con Item para Caja"),
      grid_({col("Descripción del Servicio", "Desc_Servicio").chars(28),
             col("Descripción del Item", "Desc_Item").chars(28)})
{
    servicio_.required("Seleccione un servicio");
    item_.required("Seleccione un Item");
    // Both checks search the rows on display, so a new link is refused if either its service or
    // its item is already in one.
    servicio_.check([this] { return !grid_.rows().find("Id_Servicio", servicio_.value()); },
                    "Este servicio ya esta vinculado");
    item_.check([this] { return !grid_.rows().find("Id_Item", item_.value()); },
                "Este item ya esta vinculado");
    set_layout(vbox{form{{"Seleccione Servicio", servicio_}, {"Seleccione Item", item_}},
                    buttons({button("&Registrar", "link", [this] { registrar(); }).primary()}),
                    grid_.lines(8)});
}

bool frm_serv_item::listar()
{
    grid_.set_rows(logistica::vincula_serv_item(), "Id_Item", item_.value());
    return bool(grid_.rows());
}

void frm_serv_item::registrar()
{
    if (!passes_checks() || !logistica::itmserv_insertar({{}, servicio_.value(), item_.value()}))
        return;
    // Comes before the clearing because listar passes the value of item_ to the grid.
    listar();
    servicio_.clear_value();
    item_.clear_value();
    servicio_.focus();
}

} // namespace morvel
