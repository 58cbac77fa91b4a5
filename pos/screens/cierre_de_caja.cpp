/*
 * Closes a register and shows registers already closed. In the closing screen, prepare loads the
 * registers the user may close, choosing one loads its collections and works out the amount for
 * custody, and cerrar compares the cash with the database once more before it asks for the closing
 * and prints the report. The summary screen goes from site to closed register to its collections
 * and items sold. Both fill a collections_grid from the same query by register.
 */
#include "pos/screens/cierre_de_caja.h"

#include "billing/data/operaciones.h"
#include "pos/data/caja.h"
#include "pos/screens/reports.h"

namespace morvel {
namespace {

// Cash is whatever was collected by the method that setting CJA02 names; prepare shows the
// description of that same method beside the custody amount.
decimal efectivo_de(const result_set& cobros) { return cobros.where("Id_Medio", oSet["CJA02"]).sum("Monto"); }

} // namespace

collections_grid::collections_grid()
    : grd({col("Descripción del Medio de Cobro", "Desc_Larga").wide().chars(34),
           col("Monto", "Monto").amount()})
{
    lines(5);
}

frm_cierre_caja::frm_cierre_caja() : frm_base("Cierre de Caja")
{
    caja_.required("Seleccione caja a cerrar")
        .check([this] { return !cobros_.rows().empty(); }, "No existe registro de cobro")
        .on_change([this] { cargar_caja(); });
    cobros_.setFocusPolicy(Qt::ClickFocus);
    set_layout(vbox{
        form{{"Seleccione Caja", caja_},
             {"Monto de Apertura", apertura_.read_only()},
             part(cobros_),
             {"Total Venta", total_.read_only()},
             {"Entregar a Custodia",
              hbox{custodia_, efectivo_.named("Medio en Custodia").chars(24).read_only()}},
             {"Fondo de Operaciones", fondo_.required("Seleccione fondo de operaciones")}},
        buttons({button("&Cerrar Caja", "wallet-closed", [this] { cerrar(); }).primary()}),
    });
}

bool frm_cierre_caja::prepare()
{
    abiertas_ = caja::cajas_del_usuario("010");
    // Two cases end here: a failed load answers false with no message of this screen, while a load
    // without rows refuses with one.
    if (abiertas_.empty())
        return abiertas_ && refuse("Esta usuario no cuenta con cajas listas para cerrar");
    caja_.set_options(options_of(abiertas_, "Mostrar", "Id_Caja")).choose_if_only();
    efectivo_.set_value(caja::registro_a_objeto<ctb_mpagcob>(oSet["CJA02"]).Desc_Larga);

    const result_set fondos = operaciones::fondos_activos(oLoc.Id_Local);
    fondo_.set_options(options_of(fondos, "Descripcion", "Id_Fondo")).choose_if_only();
    return bool(fondos);
}

void frm_cierre_caja::cargar_caja()
{
    const result_set cobros = caja::resumen_mpagos_x_caja(caja_.value());
    // The opening amount comes from the rows loaded in prepare; the collections are queried again
    // at each call.
    apertura_.set_value(abiertas_.find("Id_Caja", caja_.value()).number("Monto_Apertura"));
    cobros_.set_rows(cobros);
    total_.set_value(cobros.sum("Monto"));
    // Opening money plus cash, so apertura_ must be set first. With 100.00 at opening and
    // collections of 250.00, of which 180.00 in cash, the total shows 250.00 and custody 280.00.
    custodia_.set_value(apertura_.value() + efectivo_de(cobros));
}

/// Another station may have gone on selling, or annulled what was collected, since the figures were loaded.
bool frm_cierre_caja::cobros_al_dia()
{
    // Answers true only if there are collections and their cash equals the cash on the screen;
    // 180.00 shown against 195.00 now is refused. A change in the other methods alone passes, as
    // it does not alter what goes to custody. A failed query answers false and leaves the figures
    // as they were.
    const result_set cobros = caja::resumen_mpagos_x_caja(caja_.value());
    if (!cobros || (!cobros.empty() && efectivo_de(cobros) == efectivo_de(cobros_.rows())))
        return bool(cobros);
    // Also works out the custody amount again, replacing what the cashier typed.
    cargar_caja();
    return refuse(cobros.empty()
                      ? "No existe registro de cobro"
                      : "El efectivo de la caja ha cambiado. Revise el monto a entregar a custodia");
}

void frm_cierre_caja::cerrar()
{
    if (!passes_checks())
        return;
    // The answer is more than a yes or no: its value goes into the closing request as who
    // authorised it.
    const auto autoriza = sistema::verificar_atributo_user("010");
    if (!autoriza)
        return mensaje("El usuario no pude cerrar caja");
    if (!cobros_al_dia())
        return;

    const action_result answer = caja::cerrar_caja(
        {caja_.value(), *autoriza, custodia_.value(), fondo_.value(), efectivo_de(cobros_.rows())});
    if (!answer) {
        // Another station may have collected or annulled between the check above and the closing: then the
        // current figures are shown, and why. Otherwise what the cashier typed stays.
        if (cobros_al_dia())
            mensaje(answer.mensaje());
        return;
    }
    mensaje(answer.mensaje());
    accept();
    cierre_caja(caja_.value());
}

frm_resumen_caja::frm_resumen_caja()
    : frm_base("Resumen de Caja"), items_({col("Descripción", "Desc_Item").wide(), col("Cantd.", "Cantidad"),
                                           col("SubTotal", "Total").amount()})
{
    local_.on_change([this] {
        listar_cajas();
        cajas_.choose_first();
    });
    cajas_.on_change([this] { cargar_caja(); }).setMinimumWidth(380);
    btn& imprimir = button("&Imprimir Cierre", "document-print", [this] { cierre_caja(cajas_.value()); });
    set_layout(vbox{
        hbox{vbox{captioned("Seleccione Local", local_), grow(cajas_)}, grow(vbox{cobros_, items_.lines(9)})},
        buttons({imprimir.enabled_when([this] { return !cajas_.empty(); })}),
    });
}

bool frm_resumen_caja::prepare()
{
    // A site of type C is fixed to its own registers; elsewhere the list waits until a site is
    // chosen.
    if (oLoc.Tipo_Local == "C") {
        local_.read_only().set_value(oLoc.Id_Local);
        listar_cajas();
    }
    return true;
}

void frm_resumen_caja::listar_cajas()
{
    cajas_.set_options(options_of(caja::cajas_cerradas_x_local(local_.value()), [](const record& row) {
        return option{row.text("Cod_Caja") + " | " + row.text("User_Nombre") + "| " +
                          row.text("Fec_Apertura"),
                      row.text("Id_Caja")};
    }));
    // The figures belong to a register of the previous list, so they go before another is chosen.
    cobros_.clear_rows();
    items_.clear_rows();
}

void frm_resumen_caja::cargar_caja()
{
    cobros_.set_rows(caja::resumen_mpagos_x_caja(cajas_.value()));
    items_.set_rows(caja::venta_items_x_caja(cajas_.value()));
}

} // namespace morvel
