/*
 * Turns a line of command text into an opened window or a small job. run_command splits the text
 * into a name and the rest, looks the name up in one constant map and calls the function found
 * there with the rest as its argument. Nearly all entries are instances of four small templates,
 * which differ in how the window is shown and in what they make of the argument. A name that is
 * not in the map ends in a message.
 */
#include "app/commands.h"

#include "app/frm_acercade.h"
#include "billing/screens/catalogues.h"
#include "billing/screens/consumption_reports.h"
#include "billing/screens/frm_liquidaciones_lista.h"
#include "billing/screens/frm_listado_doc_emitidos.h"
#include "clients/screens/clientes.h"
#include "clients/screens/frm_set_habil_dieta.h"
#include "core/base/files.h"
#include "logistics/screens/master/item_list.h"
#include "logistics/screens/master/suppliers.h"
#include "logistics/screens/master/units.h"
#include "logistics/screens/master/warehouses.h"
#include "logistics/screens/production/frm_despachar_porgramacion.h"
#include "logistics/screens/production/frm_habilitar_produccion.h"
#include "logistics/screens/production/menu_programming.h"
#include "logistics/screens/production/recipes.h"
#include "logistics/screens/production/reports.h"
#include "logistics/screens/purchasing/frm_ingcompra.h"
#include "logistics/screens/purchasing/frm_listado_movalmacen_x_local.h"
#include "logistics/screens/purchasing/frm_listado_ordenes.h"
#include "logistics/screens/purchasing/frm_requerimiento_compra_listado.h"
#include "logistics/screens/purchasing/requirement_processing.h"
#include "pos/screens/botonera.h"
#include "pos/screens/cierre_de_caja.h"
#include "pos/screens/conceptos_de_fondo.h"
#include "pos/screens/frm_apertura_caja.h"
#include "pos/screens/frm_apertura_fondo_operaciones.h"
#include "pos/screens/frm_caja.h"
#include "pos/screens/frm_fondos_detalle.h"
#include "pos/screens/frm_registro_mov_fondo.h"
#include "pos/screens/medios_de_pago.h"
#include "quality/screens/frm_listado_evaluaciones.h"
#include "quality/screens/frm_setfichacalidad.h"
#include "security/screens/areas_y_cargos.h"
#include "security/screens/code_tables.h"
#include "security/screens/docidentidad.h"
#include "security/screens/frm_bitacora_x_usuario.h"
#include "security/screens/frm_cambio_clave_user.h"
#include "security/screens/frm_panel_seguridad.h"
#include "security/screens/frm_set_acciones_cargos.h"
#include "security/screens/frm_set_bsuperior.h"
#include "security/screens/frm_seteo_parametros.h"
#include "security/screens/locales.h"
#include "security/screens/personal.h"
#include "security/screens/usuarios.h"

namespace morvel {
namespace {

using command = void (*)(const QString& argument);

// The parameter is there only so that the function fits the command type; whatever follows the
// name is ignored, and "frm_caja 5" opens the same window as "frm_caja". The answer of show_modal
// is dropped too.
template <class Screen>
void modal(const QString&)
{
    show_modal<Screen>();
}

// Same shape as modal, for screens opened with show_modeless. Which of the two a screen gets is
// settled by its entry in the map, not by this template.
template <class Screen>
void modeless(const QString&)
{
    show_modeless<Screen>();
}

// For a screen class that serves several tables, where the argument says which one.
// "frm_tcomun_listado PRD04" arrives here as id_tabla "PRD04" and is passed on to the screen.
template <class Screen>
void catalogue(const QString& id_tabla)
{
    // Without an id there is no table to show, so the command ends quietly, unlike an unknown
    // name, which gets a message.
    if (!id_tabla.isEmpty())
        show_modeless<Screen>(id_tabla);
}

/// A screen about one user, who is asked for unless the command names one.
template <class Screen>
void about_user(const QString& id_user)
{
    // Both branches become an optional text. A user named in the command always gives a filled
    // one; the picker gives an empty one when nobody was chosen, and then no screen opens. The
    // condition tests whether there is a value, not whether its text is empty.
    if (const auto chosen = id_user.isEmpty() ? show_modal<frm_selecusuario>() : id_user)
        show_modal<Screen>(*chosen);
}

// The keys must match the first word of a command exactly, case included, so renaming one here
// cuts off every menu entry or button that still carries the old name. The values are plain
// function pointers: a lambda fits only while it captures nothing. The map is filled before main
// runs, which is harmless because it holds just names and addresses; no window is built until a
// command is run.
const QMap<QString, command> commands{
    {"frm_acercade", modal<frm_acercade>},
    {"limpiar_tmpfiles", [](const QString&) { limpiar_tmpfiles(); }},

    // General tables
    {"frm_docidentidad_listado", modeless<frm_docidentidad_listado>},
    {"frm_locales_listado", modeless<frm_locales_listado>},
    {"frm_sntparametrica_listado", catalogue<frm_sntparametrica_listado>},
    {"frm_tcomun_listado", catalogue<frm_tcomun_listado>},

    // Security and personnel
    {"frm_areasempresa_listado", modeless<frm_areasempresa_listado>},
    {"frm_bitacora_x_usuario", about_user<frm_bitacora_x_usuario>},
    {"frm_cambio_clave_user", modal<frm_cambio_clave_user>},
    {"frm_cargos_listado", modeless<frm_cargos_listado>},
    {"frm_local_user_asigna", about_user<frm_local_user_asigna>},
    {"frm_panel_seguridad", modeless<frm_panel_seguridad>},
    {"frm_personal", modeless<frm_personal>},
    {"frm_set_acciones_cargos", modeless<frm_set_acciones_cargos>},
    {"frm_set_bsuperior", modal<frm_set_bsuperior>},
    {"frm_seteo_parametros", modeless<frm_seteo_parametros>},

    // Clients and diners
    {"frm_clientes_listado", modeless<frm_clientes_listado>},
    {"frm_set_habil_dieta", modal<frm_set_habil_dieta>},

    // Point of sale
    {"frm_caja", modal<frm_caja>},

    // Registers and funds
    {"frm_apertura_caja", modal<frm_apertura_caja>},
    {"frm_apertura_fondo_operaciones", modal<frm_apertura_fondo_operaciones>},
    {"frm_cierre_caja", modal<frm_cierre_caja>},
    {"frm_concepfonope_listado", modeless<frm_concepfonope_listado>},
    {"frm_fondos_detalle", modeless<frm_fondos_detalle>},
    {"frm_lista_botonera_local", modeless<frm_lista_botonera_local>},
    {"frm_mpagcob_listado", modeless<frm_mpagcob_listado>},
    {"frm_registro_mov_fondo", modal<frm_registro_mov_fondo>},
    {"frm_resumen_caja", modeless<frm_resumen_caja>},
    {"frm_serv_item", modal<frm_serv_item>},
    {"frm_set_cobro_caja", modeless<frm_set_cobro_caja>},

    // Invoicing and settlements
    {"frm_condpago_listado", modeless<frm_condpago_listado>},
    {"frm_control_series", modeless<frm_control_series>},
    {"frm_doctrib_lista", modeless<frm_doctrib_lista>},
    {"frm_genexcel_consumos_deta", modeless<frm_genexcel_consumos_deta>},
    {"frm_genfranjahora", modeless<frm_genfranjahora>},
    {"frm_liquidaciones_lista", modeless<frm_liquidaciones_lista>},
    {"frm_listado_doc_emitidos", modeless<frm_listado_doc_emitidos>},
    {"frm_rpt_consumo_comensal_periodo", modal<frm_rpt_consumo_comensal_periodo>},

    // Items and production
    {"frm_almacenes_listado", modeless<frm_almacenes_listado>},
    {"frm_despachar_porgramacion", modal<frm_despachar_porgramacion>},
    {"frm_genera_rpt_programacion_menu", modeless<frm_genera_rpt_programacion_menu>},
    {"frm_habilitar_produccion", modal<frm_habilitar_produccion>},
    {"frm_listado_items", modeless<frm_listado_items>},
    {"frm_movalmacen_listado", modeless<frm_movalmacen_listado>},
    {"frm_panelrecetas", modeless<frm_panelrecetas>},
    {"frm_prog_menu_local_dia", modeless<frm_prog_menu_local_dia>},
    {"frm_rpt_produccion_local_periodo", modeless<frm_rpt_produccion_local_periodo>},
    {"frm_undmed_listado", modeless<frm_undmed_listado>},

    // Purchasing
    {"frm_ingcompra", modal<frm_ingcompra>},
    {"frm_listado_movalmacen_x_local", modeless<frm_listado_movalmacen_x_local>},
    {"frm_listado_ordenes", modeless<frm_listado_ordenes>},
    {"frm_porcesar_requerimiento", modeless<frm_porcesar_requerimiento>},
    {"frm_proveedores_listado", modeless<frm_proveedores_listado>},
    {"frm_requerimiento_compra_listado", modeless<frm_requerimiento_compra_listado>},

    // Quality
    {"frm_listado_evaluaciones", modeless<frm_listado_evaluaciones>},
    {"frm_setfichacalidad", modeless<frm_setfichacalidad>},
};

} // namespace

// Has the plain signature that main_window hands to both the menu and the top bar, so the two
// behave alike for the same text.
void run_command(const QString& comando)
{
    // Trims the ends and shrinks each run of white space to one blank. With a leading blank left
    // in, the first field would be empty and no name would be found.
    const QString text = comando.simplified();
    // A missing name gives a null pointer, which fails the test; blank text takes the same way.
    // The first field is the name and everything after the first blank is the argument, further
    // blanks included. With no argument an empty text is passed, which about_user takes as a
    // request to ask.
    if (const command found = commands.value(text.section(u' ', 0, 0)))
        found(text.section(u' ', 1));
    else
        mensaje("La opción \"" + text + "\" no existe en esta versión del sistema");
}

} // namespace morvel
