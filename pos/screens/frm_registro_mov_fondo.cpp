/*
 * Fills one cash movement record, `oreg`, from the controls bound to it, and stores it. The first
 * group opens step by step: fund, type, concept, justification. The second takes a supporting
 * document or a flag that says there is none. `prepare` offers the funds, and `registrar` saves
 * once the checks pass and closes the form with the new id.
 */
#include "pos/screens/frm_registro_mov_fondo.h"

#include "billing/data/operaciones.h"

namespace morvel {
namespace {

constexpr int number_width = 8;

} // namespace

frm_registro_mov_fondo::frm_registro_mov_fondo(const QString& id_fondo)
    : modal_form("Registro de Movimiento de Efectivo"), id_fondo_(id_fondo)
{
    // Set before the controls are built, so that the date box bound to this field opens on today.
    oreg.Fecha = today();
    set_layout(vbox{movimiento(), group("Sustento", sustento()),
                    buttons({button("&Registrar", "document-save", [this] { registrar(); }).primary()})});
}

part frm_registro_mov_fondo::movimiento()
{
    fondo_.bind(oreg.Id_Fondo).required("Seleccione un fondo de operaciones");
    cmb& tipo = choice(oreg.Tipo_Movimiento, {{"EGRESO", "E"}, {"INGRESO", "I"}});
    tipo.required("Seleccione tipo de movimiento")
        .enabled_when([this] { return !fondo_.empty(); })
        .on_change([this] {
            // The concepts on offer depend on the type, E or I, and one chosen under the other
            // type must not stay in the record.
            concepto_.source.valor_filtro = oreg.Tipo_Movimiento;
            concepto_.clear_value();
        });
    concepto_.bind(oreg.Id_Concepto).required("Seleccione concepto").enabled_when([&tipo] {
        return !tipo.empty();
    });
    edt& justifica = memo(oreg.Desc_Adicional).lines(3).required("Ingrese justificación");
    return form{{"Id. Fondo", fondo_},
                {"Tipo", tipo, "Fecha Movimiento", date(oreg.Fecha)},
                {"Concepto", concepto_},
                {"Justifica", justifica.enabled_when([this] { return !concepto_.empty(); })},
                {"Monto", amount(oreg.Monto, "99,999.99").required("Ingrese monto")}};
}

part frm_registro_mov_fondo::sustento()
{
    // Gives document, series and number the same rule: open and obligatory until the flag is set.
    // With the flag set the check passes on an empty box.
    const auto needed = [this](auto& box, QString& column, const QString& message) -> auto&
    {
        return box.bind(column)
            .enabled_when([this] { return !oreg.SinDocSustento; })
            .check([this, &box] { return oreg.SinDocSustento || !box.empty(); }, message);
    };
    needed(documento_, oreg.Id_Dt_Sustento, "Seleccione documento de Sustento").on_change([this] {
        if (!documento_.empty())
            serie_.focus();
    });
    needed(serie_, oreg.Ser_Dt_Sustento, "Ingrese serie del documento de sustento").max(4);
    needed(numero_, oreg.Cor_Dt_Sustento, "Ingrese el correlativo de sustento")
        .max(number_width)
        .on_leave([this] {
            // A number left as 123 becomes 00000123. An empty one stays empty, so that its check
            // still fails instead of passing on zeros.
            if (!numero_.empty())
                numero_.set_value(zero_padded(numero_.value(), number_width));
            return true;
        });
    chk& sin_sustento =
        flag("Este registro no tiene documento de Sustento", oreg.SinDocSustento).on_change([this] {
            documento_.clear_value();
            serie_.clear_value();
            numero_.clear_value();
        });
    return form{{"Documento", documento_},
                {"Serie - Número", hbox{serie_.named("Serie"), numero_.named("Número"), spring()}},
                sin_sustento,
                {"Archivo", archivo_}};
}

bool frm_registro_mov_fondo::prepare()
{
    const result_set fondos =
        operaciones::fondos_activos(oLoc.Id_Local).where("Id_User_Resp", oUser.Id_Personal);
    // A false result returns false with no message added here, while a good query without rows
    // explains the refusal.
    if (fondos.empty())
        return fondos && refuse("El usuario actual no tiene fondo de operaciones activo asignado");
    fondo_.set_options(options_of(fondos, "Descripcion", "Id_Fondo")).choose_if_only();
    // The requested fund wins over the automatic choice, but only if it is among this user's
    // active funds.
    if (fondos.find("Id_Fondo", id_fondo_))
        fondo_.set_value(id_fondo_);
    return true;
}

void frm_registro_mov_fondo::registrar()
{
    if (!passes_checks())
        return;
    const QString descripcion = documento_.description() + ' ' + serie_.value() + " - " + numero_.value();
    // Without an id the form stays open with what was typed.
    if (const auto id = operaciones::registrar_movimiento(oreg, archivo_.value(), descripcion)) {
        mensaje("Registro de movimiento correcto");
        finish(*id);
    }
}

} // namespace morvel
