/*
 * Edits a purchase requirement: its header, its item lines and the dialog that adds a line. The
 * header boxes are bound to requirement_.header, while the lines are changed through requirement_
 * and the grid is then refilled from its rows. The boxes open in a chain from type to dates, so
 * each rule can count on the earlier fields. Saving runs the checks, stores the requirement and
 * answers its id.
 */
#include "logistics/screens/purchasing/requirement_editor.h"

#include <QThread>

namespace morvel {

namespace {

// An empty box passes, so the user can leave it and come back; today's date passes too.
bool not_past(const txtfecha& box) { return box.empty() || box.value() >= today(); }

} // namespace

frm_requerimiento_compra::frm_requerimiento_compra(const QString& id_local, const QString& id_requerimiento)
    : requirement_(at_office() || id_local.isEmpty() ? id_local : oLoc.Id_Local, id_requerimiento),
      grid_({col("Descripción del Item Requerido", "Desc_Item").wide(), col("Unidad de Medida", "UndMedida"),
             col("Cantidad", "Cant_Solic").amount(6)})
{
    id_tabla = "LOG08";
    accion = requirement_.is_new() ? "N" : "E";
    setWindowTitle(requirement_.is_new()     ? "Registro de nuevo requerimiento de compra"
                   : requirement_.editable() ? "Requerimeinto de Compra"
                                             : "Requerimeinto de Compra Solo visualización");
    state_header_rules();

    log_requerimiento_cab& header = requirement_.header;
    // The justification stays closed until there is an attention date, which makes it the last
    // step of the header.
    edt& justificacion = memo(header.Justifica).read_only(!requirement_.editable()).enabled_when([this] {
        return !atencion_.empty();
    });
    set_layout(
        vbox{form{{"Id. Requerimiento ", key(header.Id_Requerimiento), "Local", local_},
                  {"Tipo Requerimiento", tipo_, "Fecha de Emisión", emision_},
                  group("Periodo de Requerimiento", hbox{form{{"Desde", desde_, "Hasta", hasta_}}, spring()}),
                  {"Atender antes del", atencion_, "Generado por ", shown(requester())},
                  {"Justificación", justificacion}},
             grid_.lines(10), commands()});
}

void frm_requerimiento_compra::state_header_rules()
{
    log_requerimiento_cab& header = requirement_.header;
    // Once stored, a requirement keeps its site, type, issue date and period. The attention date,
    // like the justification, follows editable() instead.
    const bool fixed = !requirement_.is_new();

    local_.bind(header.Id_Local).read_only(fixed || !at_office());
    tipo_.bind(header.Tipo_Requerimiento)
        .read_only(fixed)
        .required("Seleccione tipo de requerimiento")
        .on_change([this] {
            // Changing to type E closes the period boxes, so dates typed for another type are
            // removed and not left behind in them.
            if (!has_period()) {
                desde_.clear_value();
                hasta_.clear_value();
            }
        });
    atencion_.bind(header.Fec_Atencion)
        .read_only(!requirement_.editable())
        .required("Ingrese fecha de atención")
        .enabled_when([this] { return has_period() ? !desde_.empty() && !hasta_.empty() : !tipo_.empty(); })
        .on_leave([this] { return accepts_attention_date(); });
    emision_.bind(header.Fec_Emision)
        .read_only(fixed)
        .check([this, fixed] { return fixed || emision_.value() >= today(); },
               "No se puede emitir un requerimiento con fecha pasada")
        .on_leave([this] { return not_past(emision_); });
    desde_.bind(header.Fec_Desde)
        .read_only(fixed)
        .check([this] { return desde_.value() <= hasta_.value(); },
               "Existe error de la fecha de programación, verifique")
        .enabled_when([this] { return has_period() && !emision_.empty(); })
        .on_leave([this] { return not_past(desde_); });
    hasta_.bind(header.Fec_Hasta)
        .read_only(fixed)
        .enabled_when([this] { return has_period() && !desde_.empty(); })
        .on_leave([this] { return not_past(hasta_); });
}

part frm_requerimiento_compra::commands()
{
    // Asked again at each evaluation rather than copied once, so the buttons follow the state of
    // requirement_.
    const auto editable = [this] { return requirement_.editable(); };
    const auto described = [this] { return requirement_.editable() && !tipo_.empty() && !atencion_.empty(); };
    return hbox{
        button("&Agregar Item", "list-add", [this] { add_item(); }).enabled_when(described),
        button("Agregar &Programación ", "view-calendar-day", [this] { add_programming(); })
            .enabled_when(editable),
        row_button("&Quitar Item", "list-remove", grid_, [this](const record& line) { remove_item(line); })
            .enabled_when(editable),
        spring(), button("&Grabar", "document-save", [this] { save(); }).primary().enabled_when(editable)};
}

bool frm_requerimiento_compra::prepare()
{
    // The job right is tested first, so a user without it gets the reason before any rows are
    // shown.
    if (!sistema::verificar_accion_cargo("LOG01"))
        return refuse("El usuario actual no tiene asignado el cargo laboral para este proceso");
    grid_.set_rows(requirement_.rows());
    // Not in the attention date, which would hold the focus once it has passed.
    if (!requirement_.is_new())
        grid_.focus();
    // Without a site the window does not open, whether the requirement is new or stored.
    return requirement_.loaded() && !local_.empty();
}

bool frm_requerimiento_compra::accepts_attention_date() const
{
    const QDate date = atencion_.value();
    // Ends both simple cases: an empty date is accepted and a past one is refused without a
    // message.
    if (atencion_.empty() || date < today())
        return atencion_.empty();
    if (!has_period())
        return date > emision_.value() ||
               refuse("La fecha de atención tiene que ser posterior a la de emisión");
    // For a period from the 10th to the 20th, the 10th and the 20th are refused here, the 21st by
    // the test below, and the 9th is accepted.
    if (date >= desde_.value() && date <= hasta_.value())
        return refuse("La fecha de atencion no puede ser dentro del periodo de requerimiento");
    return date <= desde_.value() ||
           refuse("La fecha de atencion tiene que ser anterior al inicio del periodo de requeimiento");
}

QString frm_requerimiento_compra::requester() const
{
    // A new requirement has no stored person yet, so the signed-in user is shown; otherwise the
    // name is read through the header's Id_Personal.
    if (requirement_.is_new())
        return oUser.NomApe;
    const auto person = logistica::registro_a_objeto<rhs_personal>(requirement_.header.Id_Personal);
    return QStringList{person.Nombres, person.ApePat, person.ApeMat}.join(u' ');
}

void frm_requerimiento_compra::add_item()
{
    if (const auto line = show_modal<frm_add_item_requerimiento>(); line && requirement_.add(*line))
        grid_.set_rows(requirement_.rows(), "Id_Item", line->Id_Item);
}

// Adds the approved programming for the period. The tests go from site to type to dates, and each
// stops with its own message, so has_period() holds and both dates are filled when the work
// starts.
void frm_requerimiento_compra::add_programming()
{
    if (local_.empty())
        return mensaje("Seleccione Local o Punto de Venta");
    if (tipo_.value() == "E")
        return mensaje("EL tipo de Requermiento no puede ser: " + tipo_.currentText());
    if (tipo_.empty())
        return mensaje("Seleccione tipo de requerimiento");
    if (desde_.empty())
        return mensaje("Ingrese fecha de inicio del periodo de requerimiento");
    if (hasta_.empty())
        return mensaje("Ingrese fecha de fin del periodo de requerimiento");

    // The progress window belongs to the if statement and is gone when that ends, before the
    // closing notice below appears.
    if (const auto progress = show_progress("Procesando programación aprobada, espere por favor");
        !requirement_.add_programming())
        return;
    grid_.set_rows(requirement_.rows());
    const auto notice = show_progress("Carga de programación terminada");
    // Keeps the notice up for 200 ms, blocking this thread meanwhile; it goes away when the method
    // returns.
    QThread::msleep(200);
}

void frm_requerimiento_compra::remove_item(const record& line)
{
    const QString what =
        line.number("Cant_Solic").text(6) + ' ' + line.text("UndMedida") + ' ' + line.text("Desc_Item");
    if (pregunta("¿Esta seguro de quitar el registro de: " + what + " del requerimiento?") &&
        requirement_.remove(line.text("Id_Item")))
        grid_.set_rows(requirement_.rows());
}

void frm_requerimiento_compra::save()
{
    if (!passes_checks() || !requirement_.save())
        return;
    show_record();
    mensaje("Requerimiento: " + requirement_.header.Id_Requerimiento + " se grabo / actualizo correctamente");
    // The id is taken from the header after saving, because the one given to the constructor is
    // empty for a new requirement.
    finish(requirement_.header.Id_Requerimiento);
}

frm_add_item_requerimiento::frm_add_item_requerimiento() : modal_form("Agregar Item Requerido")
{
    // With a single unit there is nothing to choose, so the box stays closed and show_item selects
    // that unit.
    unidad_.required("Seleccione unidad de medida").enabled_when([this] { return unidad_.count() > 1; });
    cantidad_.required("Ingrese cantidad").enabled_when([this] { return !unidad_.empty(); });
    set_layout(vbox{form{{"Id. Item", item_},
                         {"Descripción", descripcion_.read_only()},
                         {"Und. Medida", unidad_.chars(24)},
                         {"Cantidad", cantidad_}},
                    buttons({button("&Agregar", "list-add", [this] { add(); }).primary()})});
}

void frm_add_item_requerimiento::show_item(const log_items& item)
{
    QStringList ids = item.Valido ? QStringList{item.Id_UM_Compra, item.Id_UM_Consumo} : QStringList();
    // An item bought and consumed in the same unit would otherwise list it twice. One unit left
    // sends the focus to the quantity, two send it to the unit box.
    ids.removeDuplicates();
    options units;
    for (const QString& id : std::as_const(ids))
        units.append({logistica::registro_a_objeto<log_undmedida>(id).Desc_Larga, id});

    descripcion_.set_value(item.Desc_Larga);
    unidad_.set_options(units).choose_if_only();
    // An amount typed for the previous item or unit must not carry over.
    cantidad_.clear_value();
    if (units.size() == 1)
        cantidad_.focus();
    else if (item.Valido)
        unidad_.focus();
}

void frm_add_item_requerimiento::add()
{
    // Item validity is tested separately because no check is registered on item_; without a valid
    // item the button does nothing.
    if (item_.item().Valido && passes_checks())
        finish(requirement_line::of(item_.item(),
                                    {.Id_UndMedida = unidad_.value(), .Desc_Larga = unidad_.currentText()},
                                    cantidad_.value()));
}

} // namespace morvel
