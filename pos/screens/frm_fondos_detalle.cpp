/*
 * Shows an operations fund with its balance and movements, adds movements and prints those of a
 * period. Choosing a fund calls cargar_detalle, which reads the fund into ofondo_ and fills the
 * header and the grid from it. Adding and printing then work on ofondo_ and on the loaded rows, so
 * a new movement is followed by another cargar_detalle that also refreshes the balance.
 */
#include "pos/screens/frm_fondos_detalle.h"

#include "billing/data/operaciones.h"
#include "core/ui/periods.h"
#include "pos/screens/frm_registro_mov_fondo.h"
#include "pos/screens/reports.h"

namespace morvel {
namespace {

void abrir_sustento(const record& movimiento)
{
    // no_id in Id_Archivo marks a movement that has no file to open.
    if (movimiento.text("Id_Archivo") == no_id)
        mensaje("No tiene cargada la versión digital del comprobante");
    else
        operaciones::abrir_file(movimiento.text("Id_Archivo"));
}

// Trimming removes the blank left by a missing second surname: Rojas with no ApeMat and Ana gives
// "Rojas, Ana". An id without a valid person gives an empty text.
QString nombre_de(const QString& id_personal)
{
    const auto persona = operaciones::registro_a_objeto<rhs_personal>(id_personal);
    return persona.Valido ? (persona.ApePat + ' ' + persona.ApeMat).trimmed() + ", " + persona.Nombres
                          : QString();
}

} // namespace

frm_fondos_detalle::frm_fondos_detalle()
    : frm_base("Control de Fondo de Operaciones"),
      grid_({col("Tipo", "Desc_TMovimiento").chars(8), col("Fecha", "Fecha").date(),
             col("Hora", "Hora").centred().chars(5), col("Concepto", "Desc_Concepto").chars(20),
             col("Detalle de Concepto", "Desc_Adicional").wide().chars(28),
             col("Doc. Sustento", "Desc_DocSustento"), col("Serie", "Ser_DocSustento"),
             col("Correlativo", "Cor_DocSustento"), col("Egreso", "Egreso").amount(),
             col("Ingreso", "Ingreso").amount()})
{
    fondo_.required("Seleccione Fondo de operaciones").on_change([this] { cargar_detalle(); });
    set_layout(vbox{
        form{{"Seleccione Fondo", fondo_, "Saldo Actual", saldo_.read_only()},
             {"Local:", local_.read_only(), "Responsable ", responsable_.read_only()}},
        grid_.lines(15).on_activate(abrir_sustento),
        hbox{label("Doble click para ver la versión digital del documento").note(), spring(),
             button("&Agregar Movimiento", "list-add", [this] { agregar(); }),
             button("&Imprimir Movimientos", "document-print", [this] { imprimir(); })},
    });
}

bool frm_fondos_detalle::prepare()
{
    // Sites of other types keep the lookup unfiltered; at type C the user is held to funds of this
    // site under their own name.
    if (oLoc.Tipo_Local != "C")
        return true;
    const result_set propios = operaciones::fondoope_listado()
                                   .where("Id_Local", oLoc.Id_Local)
                                   .where("Id_User_Resp", oUser.Id_Personal);
    if (propios.empty())
        return propios && refuse("Este usuario no tiene fondo de operaciones apeturado o activo");

    // A single fund is fixed and loaded at once. With several, the lookup is narrowed to those of
    // this person and the user chooses.
    if (propios.size() == 1) {
        fondo_.read_only().set_value(propios.first().text("Id_Fondo"));
        cargar_detalle();
    } else {
        fondo_.source.campo_filtro = "Id_User_Resp";
        fondo_.source.valor_filtro = oUser.Id_Personal;
    }
    return true;
}

void frm_fondos_detalle::cargar_detalle(const QString& id_movimiento)
{
    // From the fund itself, since one without movements has no row to tell whose it is.
    ofondo_ = operaciones::registro_a_objeto<ope_fondos>(fondo_.value());
    local_.set_value(operaciones::registro_a_objeto<gen_locales>(ofondo_.Id_Local).Desc_Larga);
    responsable_.set_value(nombre_de(ofondo_.Id_User_Resp));
    saldo_.set_value(ofondo_.Saldo);
    grid_.set_rows(operaciones::detalle_fondo_operaciones(ofondo_.Id_Fondo), "Id_Registro", id_movimiento);
}

void frm_fondos_detalle::agregar()
{
    // Only the person responsible for the fund can add to it, even where the screen lets others
    // look at it. Id_User_Resp is compared with the staff id, not with the user id.
    if (!passes_checks() || ofondo_.Id_User_Resp != oUser.Id_Personal)
        return;
    if (const auto id = show_modal<frm_registro_mov_fondo>(ofondo_.Id_Fondo))
        cargar_detalle(*id);
}

void frm_fondos_detalle::imprimir()
{
    // Sorted so that the first and last rows give the limits suggested for the period: movements
    // of the 5th, 3rd and 9th propose the 3rd to the 9th. The test for no rows must come before
    // those two are read.
    const result_set por_fecha = grid_.rows().sorted_by("Fecha");
    if (!passes_checks() || por_fecha.empty())
        return;
    const auto periodo = show_modal<frm_setperiodo>("REGISTROS DE MOVIMIENTOS EN FONDO DE OPERACIONES",
                                                    por_fecha.first().date("Fecha"),
                                                    por_fecha[por_fecha.size() - 1].date("Fecha"));
    // Closing the period dialog without an answer prints nothing.
    if (periodo)
        movimientos_fondos(ofondo_.Id_Fondo, periodo->desde, periodo->hasta);
}

} // namespace morvel
