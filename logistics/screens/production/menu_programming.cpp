/*
 * Keeps a site's menu programming by day: lines are added in the registered state, and can be
 * annulled or approved while they stay in it. The calendar drives the screen, since choosing a day
 * reloads the grid for the current site and that day, and the handlers work on the day and rows
 * shown. Adding goes through a record form that stores the line and hands back its id for the
 * reload.
 */
#include "logistics/screens/production/menu_programming.h"

#include "logistics/data/produccion.h"
#include "security/screens/code_lookups.h"

namespace morvel {

frm_prog_menu_local_dia::frm_prog_menu_local_dia()
    : frm_base("Programación de Menus "),
      grid_({col("Servicio", "Desc_Servicio").chars(14), col("Descripción ", "Descripcion").wide(),
             col("Porc.", "Porc_Solict"), col("Estado", "Desc_Estado").chars(12)})
{
    set_layout(vbox{
        dias_.on_day([this](const QString&) { cargar_datos(); }), grid_,
        hbox{button("&Agregar", "list-add", [this] { add(); }),
             row_button("A&nular", "edit-delete", grid_, [this](const record& row) { annul(row); }), spring(),
             button("Aprobar &Programación", "dialog-ok-apply", [this] { approve(); }).primary()}});
}

bool frm_prog_menu_local_dia::prepare()
{
    if (at_office())
        return refuse("La programación de menus debe de ser hecha desde un punto de venta / comedor");
    dias_.cargar_mes();
    return true;
}

void frm_prog_menu_local_dia::cargar_datos(const QString& id_programacion)
{
    grid_.set_rows(produccion::prog_menu_x_local_dia(oLoc.Id_Local, dias_.dia().Id_Dia), "Id_Programacion",
                   id_programacion);
}

void frm_prog_menu_local_dia::add()
{
    // A valid day is needed first, as the next test compares its date; today itself passes that
    // test.
    if (!dias_.dia().Valido)
        return mensaje("Seleccione un dia");
    if (dias_.dia().Fecha < today())
        return mensaje("No se puede gestinar programación con fechas anteriores a la actual");
    if (const auto id = show_modal<frm_add_programacion_menu>(dias_.dia()))
        cargar_datos(*id);
}

void frm_prog_menu_local_dia::annul(const record& row)
{
    // Tests the state in the row as last loaded; a line past the registered state is left alone.
    if (row.integer("Estado") != programming_state::registered)
        return mensaje("Esta linea no puede ser anulada");
    if (!pregunta("ESTA SEGURO DE ANULAR LA PROGRAMACIÓN DE: " + row.text("Porc_Solict") + ' ' +
                  row.text("Descripcion") + '?'))
        return;
    produccion::anular_programacion(row.text("Id_Programacion"));
    cargar_datos(row.text("Id_Programacion"));
}

void frm_prog_menu_local_dia::approve()
{
    if (dias_.dia().Fecha < today())
        return mensaje("No puedes aprobar una fecha ya vencida");
    QStringList ids;
    // Takes the registered lines alone, so a day with some lines already approved can be approved
    // again for those added later.
    for (const record& row : grid_.rows().where("Estado", programming_state::registered))
        ids += row.text("Id_Programacion");
    if (ids.isEmpty())
        return mensaje("No existen lineas para aprobar");
    // Without an approver the method ends before anything is written.
    const auto approver = sistema::verificar_atributo_user("001");
    if (!approver)
        return;

    auto progress = show_progress("Procesando Aprobación");
    const bool approved = produccion::aprobar_programacion(ids, *approver);
    // Runs after a failed approval as well, so the grid shows what is stored; the progress display
    // stays up until this is done.
    cargar_datos();
    progress.reset();
    if (approved)
        mensaje("Programación Aprobada");
}

frm_add_programacion_menu::frm_add_programacion_menu(const prg_calendario& odia)
    : record_form({.id_tabla = "PRD05",
                   .site_id = true,
                   .new_caption = "Agregar Programación",
                   .saved = "Programación Efectuada",
                   .insert = produccion::programamenu_insertar},
                  {})
{
    // Replaces the whole record, so members not named here go back to their defaults. The line
    // starts as registered, with no_user as its approver.
    oreg = {.Id_Local = oLoc.Id_Local,
            .Id_Personal = oUser.Id_Personal,
            .Id_Fecha = odia.Id_Dia,
            .Estado = programming_state::registered,
            .User_Aprueba = no_user};
    const lookup_source recipes{"PRD02", "Id_Receta", "Descripcion"};
    btnGrabar.setText("&Registrar");
    set_layout(form{
        {"Fecha", shown(date_text(odia.Fecha)).chars(12)},
        {"Fecha Larga", shown(long_date(odia))},
        {"Servicio", make<cnttcomun>("PRD04").bind(oreg.Id_Servicio).required("Seleccione servicio")},
        {"Receta ", make<cnttabla>(recipes).bind(oreg.Id_Receta).required("Seleccione Rceta")},
        {"Cantidad ", number(oreg.Porc_Solict, 0, 999).required("Ingrese cantidad a programar")},
    });
}

// Correlativo is the drawn id without its first characters, as many as the site's id has: with
// site 012, the id 0120000045 gives 0000045. The base must draw the id first, and its result is
// returned unchanged.
bool frm_add_programacion_menu::draw_id()
{
    const bool drawn = record_form::draw_id();
    oreg.Correlativo = oreg.Id_Programacion.mid(oLoc.Id_Local.size());
    return drawn;
}

} // namespace morvel
