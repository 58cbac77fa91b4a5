/*
 * Lists the settlements and runs the tools on them: generating, printing, closing and exporting to
 * a spreadsheet. The row tools receive the selected record and work from the state and id it
 * holds. Generating and closing change the stored data, so both reload the list around the
 * settlement concerned, while printing and exporting leave it alone.
 */
#include "billing/screens/frm_liquidaciones_lista.h"

#include "billing/data/excel.h"
#include "billing/data/operaciones.h"
#include "billing/screens/frm_genera_liquida.h"
#include "billing/screens/reports.h"

namespace morvel {
namespace {

void imprimir(const record& liquidacion) { hoja_liqudiacion_detallada(liquidacion.text("Id_Liquidacion")); }

void exportar(const record& liquidacion)
{
    if (liquidacion.integer("Estado") == liquidacion_anulada)
        return mensaje("No sepeude generar hoja de consumo en una liquidación anulada");
    excel::generar_cuadro_consumo_liquidacion(liquidacion.text("Id_Liquidacion"));
}

} // namespace

frm_liquidaciones_lista::frm_liquidaciones_lista()
    : list_with_tools("Gestión y Control de Liquidaciones ",
                      {col("Cod. Liquidación", "Id_Liquidacion").chars(16),
                       col("Razón Social", "RazSocial").wide(),
                       col("Fecha Generación", "Fec_Generacion").date(), col("Desde", "Fec_Desde").date(),
                       col("Hasta", "Fec_Hasta").date(), col("Usuario Genera", "User_Nombre"),
                       col("Estado", "Desc_Estado").chars(11)},
                      "Id_Liquidacion", operaciones::lista_liquidaciones)
{
    const auto generar = [this] {
        // Without an id the user left the form with nothing stored, and the list stays as it is.
        if (const auto id = show_modal<frm_genera_liquida>())
            reload(*id);
    };
    set_tools({
        tool("Generar Nueva Liquidación", "document-new", generar).valida_local_admin(),
        row_tool("Imprmir Hoja de Liquidación Detallada", "document-print", imprimir),
        row_tool("Cerrar Liquidación", "object-locked", [this](const record& row) { cerrar(row); })
            .valida_local_admin(),
        row_tool("HOoja de Consumo en Excel", "x-office-spreadsheet", exportar),
    });
}

// Approves or annuls a settlement that is still in the generated state; one already approved or
// annulled is turned away at the start.
void frm_liquidaciones_lista::cerrar(const record& liquidacion)
{
    if (liquidacion.integer("Estado") != liquidacion_generada)
        return mensaje("Esta liquidación ya ha sido procesada");
    // Whoever generated the settlement may close it without further checks. For anybody else,
    // verificar_atributo_user must name a user, and that user's id is the one passed on with the
    // closing.
    const auto autoriza = liquidacion.text("Id_User_Genera") == oUser.Id_User
                              ? std::optional(oUser.Id_User)
                              : sistema::verificar_atributo_user("013");
    if (!autoriza)
        return mensaje("El usuario no puede cerrar esta orden");
    const QString choice = sistema::selec_opcion("004").text();
    // Only C (approve) and A (annul) go on. Any other answer, such as none, changes nothing, so
    // the test below can take whatever is not C as an annulment.
    if (choice != "C" && choice != "A")
        return;

    const QString id = liquidacion.text("Id_Liquidacion");
    operaciones::cerrar_liquidacion(id, choice == "C" ? liquidacion_aprobada : liquidacion_anulada,
                                    *autoriza);
    // Also after a refusal, which means that the list was out of date.
    reload(id);
}

} // namespace morvel
