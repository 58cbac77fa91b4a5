/*
 * Lets a central office decide how much of each requested item will be bought. The list shows a
 * site's pending requirements, and processing one opens a window whose decisions are collected in
 * approval_. Single lines are decided in a further dialog that compares the request with the
 * stock. Nothing is sent from these windows until process passes the collected decisions on in one
 * call.
 */
#include "logistics/screens/purchasing/requirement_processing.h"

#include "logistics/screens/purchasing/controls.h"
#include "logistics/screens/purchasing/reports.h"

namespace morvel {

namespace {

// The query gets both the current site and the site being looked at. Its rows are reduced to one
// for each requirement and ordered by attention date.
result_set pending_requirements(const QString& id_local)
{
    return logistica::datos_requerimientos_x_aprobar(oLoc.Id_Local, id_local)
        .distinct("Id_Requerimiento")
        .sorted_by("Fec_Atencion");
}

} // namespace

frm_porcesar_requerimiento::frm_porcesar_requerimiento()
    : site_list(
          {.caption = "Procesar Requerimientos de Compras",
           .columns = {col("Código Requerimiento", "Id_Requerimiento"),
                       col("Tipo de Requerimiento", "Tipo_Requerimiento").wide(),
                       col("Fecha de Emisión", "Fec_Emision").date(), col("Desde", "Fec_Desde").date(),
                       col("Hasta", "Fec_Hasta").date(), col("Fecha de Atención", "Fec_Atencion").date()},
           .key = "Id_Requerimiento",
           .rows = pending_requirements})
{
    const auto print = [](const record& row) { generar_requerimiento_compra(row.text("Id_Requerimiento")); };
    const auto process = [this](const record& row) {
        // The list reloads only when the window answers an id, which happens after the requirement
        // was processed.
        if (const auto id =
                show_modal<frm_procesar_requerimiento_compra>(local.value(), row.text("Id_Requerimiento")))
            reload(*id);
    };
    set_commands({row_button("&Imprimir Requerimiento", "document-print", grid, print),
                  row_button("&Procesar Requerimiento", "dialog-ok-apply", grid, process).primary()});
}

bool frm_porcesar_requerimiento::prepare()
{
    // The place is tested before the job right, so elsewhere than an office the user learns that
    // first.
    if (!at_office())
        return refuse("Esta opción solo puede ser ejecutada desde un local de administración");
    return sistema::verificar_accion_cargo("LOG03") ||
           refuse("EL usuario actual no tiene el cargo adecuado para esta opcion");
}

frm_procesar_requerimiento_compra::frm_procesar_requerimiento_compra(const QString& id_local,
                                                                     const QString& id_requerimiento)
    : modal_form("Procesamiento de Requerimiento de Compra "), approval_(id_local, id_requerimiento),
      grid_({col("", "Sel").check().chars(3), col("Descripción del Item", "Desc_Item").wide(),
             col("Und. Medida", "Desc_UMedida"), col("Cantidad Solicitada", "Solic").amount(4),
             col("Stock en Local", "StLocal").amount(4), col("Stock Principal", "StPrinc").amount(4),
             col("Cantidad Aprobada", "Aprobado").amount(4)})
{
    // Activating a row opens the dialog for that line, so amounts are not typed into the grid.
    grid_.on_activate([this](const record& line) { approve_line(line); });
    set_layout(
        vbox{heading(), grid_,
             label("Considerar que los los marcados con chek se cosnidera aprobados y los desmarcado como no "
                   "aprobados")
                 .note(),
             buttons({button("&Aprobar todos los faltantes", "edit-select-all", [this] { approve_all(); }),
                      button("&Procesar", "dialog-ok-apply", [this] { process(); }).primary()})});
}

part frm_procesar_requerimiento_compra::heading()
{
    const record header = approval_.header();
    const auto box = [&](const char* column) -> txt& { return shown(header.text(column)).chars(18); };
    // The number shown is put together from site and sequence: site 02 and 000017 read 02-000017.
    return form{{"Requerimiento", shown(header.text("Id_Local") + '-' + header.text("Correlativo")).chars(18),
                 "Tipo de Requerimiento", box("Tipo_Requerimiento"), "Estado", box("Cab_Desc_Estado")},
                {"Fec. Emisión", box("Fec_Emision"), "Desde", box("Fec_Desde"), "Hasta", box("Fec_Hasta")},
                {"Fec. Atención", box("Fec_Atencion"), "Elaborado por: ", shown(header.text("Generado_x"))},
                {"Justificación", showing(make<edt>(), header.text("Justifica"))}};
}

bool frm_procesar_requerimiento_compra::prepare()
{
    grid_.set_rows(approval_.rows());
    // The rows are set first, but the window opens only if a header was found; otherwise the user
    // is told there is nothing to process.
    return approval_.header() || refuse("El requerimiento no tiene items por procesar");
}

void frm_procesar_requerimiento_compra::approve_line(const record& line)
{
    const QString id = line.text("Id_Registro");
    // The test is whether an answer came back, not its amount, so an approval of 0 is recorded as
    // a decision too. The dialog starts from the amount approved so far.
    if (const auto cantidad = show_modal<frm_item_requerido_aprobar>(id, line.number("Aprobado"))) {
        approval_.decide(id, *cantidad);
        // The rows are read again after the decision, and the id points the grid back at the same
        // line.
        grid_.set_rows(approval_.rows(), "Id_Registro", id);
    }
}

void frm_procesar_requerimiento_compra::approve_all()
{
    // Answer S approves the rest and C only the shortfalls. Any other answer, such as none, leaves
    // the decisions as they are.
    const QString chosen = sistema::selec_opcion("002").text();
    if (chosen == "S")
        approval_.approve_rest();
    else if (chosen == "C")
        approval_.approve_shortfalls();
    grid_.set_rows(approval_.rows());
}

void frm_procesar_requerimiento_compra::process()
{
    if (!sistema::verificar_atributo_user("005"))
        return mensaje("El usuario actual no tiene el atributo de necesario para esta operación");
    // The question appears only while lines are undecided. Answering no does not cancel: the
    // decisions are still sent, but with finishes false, so the requirement is not declared done.
    // Answering yes closes it with the open lines counted as not approved.
    const bool finishes =
        approval_.all_decided() ||
        pregunta("Aun existen item in procesesar, si desea dar por proceado el requerimiento, se consideran "
                 "no aprobaados los items no procesados, ¿Desea dar por procesado el requerimieto?");
    // On failure the window stays open with the decisions still in approval_, so the user can try
    // again.
    if (!logistica::procesar_requerimiento(approval_.text(finishes)))
        return;
    mensaje("Se ha procesado el requerimiento de compra");
    finish(approval_.header().text("Id_Requerimiento"));
}

frm_item_requerido_aprobar::frm_item_requerido_aprobar(const QString& id_registro, decimal aprobado)
    : modal_form("Datos para Item a Aprobar"),
      line_(logistica::item_x_aprobar(oLoc.Id_Local, id_registro).first())
{
    // Makes an amount box for one column of the line, so that stocks and request are shown in the
    // same format.
    const auto figure = [this](const char* column) -> txtmonto& {
        return showing(make<txtmonto>("9,999,999.9999"), quantity(column));
    };
    aprobar_
        .check([this] { return aprobar_.value() <= quantity("Cant_Solic"); },
               "No puede aprobar compra mayor a lo solicitado")
        .set_value(aprobado);
    set_layout(vbox{form{{"Id. Item", shown(line_.text("Id_Item")).chars(14), "Grupo",
                          shown(line_.text("Grupo_Item")).chars(24)},
                         {"Descripicón", showing(make<edt>(), line_.text("Desc_Item"))},
                         {"Und. Medida", shown(line_.text("Desc_UMedida")).chars(14), "Stk. Local",
                          figure("Stock_Local")},
                         {"Cantd. Solic", figure("Cant_Solic"), "Stk. Principal", figure("Stock_Principal")},
                         {"Cantd. Aprobar", aprobar_}},
                    buttons({button("&Procesar", "dialog-ok-apply", [this] { approve(); }).primary()})});
}

void frm_item_requerido_aprobar::approve()
{
    if (!passes_checks())
        return;
    // Both stocks count together: 3 local and 7 principal cover a request for 10, so buying needs
    // a confirmation, while 3 and 6 do not and no question is asked.
    const bool covered = quantity("Stock_Local") + quantity("Stock_Principal") >= quantity("Cant_Solic");
    // An empty amount skips the question, since nothing would be bought. Answering no leaves the
    // dialog open for another amount.
    if (!covered || aprobar_.empty() ||
        pregunta("Según la revisión de valores de stocks se cuenta con stock suficiente para curbir el "
                 "requerimiento,¿Esta seguro que desea aprobar la comprar?"))
        finish(aprobar_.value());
}

} // namespace morvel
