/*
 * Maintains the catalogue of payment methods: a list opens the edit form, which writes one record.
 * The form ties fields together, so that the type governs the width of the operation code and the
 * settlement flag governs who is charged. `before_save` derives the code requirement from that
 * width. A separate screen lists the active methods.
 */
#include "pos/screens/medios_de_pago.h"

#include "billing/data/contabilidad.h"

namespace morvel {

frm_mpagcob_listado::frm_mpagcob_listado()
    : catalogue_list(
          {.caption = "Listado de Medio de Pago | Cobro",
           .columns = {col("Id. Medio", "Id_Medio"), col("Descripción", "Desc_Larga").wide().chars(40),
                       col("Activo", "Estado").check()},
           .key = "Id_Medio",
           .rows = contabilidad::mcobpag_listado,
           .order = "Desc_Larga",
           .edit = edit_with<frm_mpagcob_datos>})
{
}

frm_mpagcob_datos::frm_mpagcob_datos(const QString& id)
    : record_form({.id_tabla = "CTB06",
                   .new_caption = "Registro de nuevo medio de cobro / pago",
                   .edit_caption = "Editar datos del medio de cobro pago",
                   .saved = "Medio de Pago | Cobro grabado / actualizado",
                   .insert = contabilidad::mcobpag_insertar,
                   .update = contabilidad::mcobpag_modificar},
                  id)
{
    // Done before the controls are bound, so that a record outside the settlement opens with no
    // charge chosen, even if one was stored.
    if (!oreg.LiqCliente)
        oreg.DestCobro.clear();
    spn& ancho = number(oreg.AnchoCod, 0, 999);
    cmb& cargo = choice(oreg.DestCobro, {{"Se Carga al Empelador", "E"}, {"Se Carga al Empleado", "T"}});
    // Choosing type EL opens the code width and choosing another closes it. Both clear it, so a
    // width typed for the earlier type is not saved with the new one.
    const auto type_chosen = [this, &ancho] { ancho.read_only(oreg.Tipo_Medio != "EL").clear_value(); };
    const options tipos{
        {"EFECTIVO", "EF"}, {"ELECTRÓNICO", "EL"}, {"SUBSIDIO", "SB"}, {"DESC PLANILLA", "DP"}};

    set_layout(form{
        {"Id. Medio", key(oreg.Id_Medio)},
        {"Descripción Larga", text(oreg.Desc_Larga).max(60).required("Ingrese descripción larga")},
        {"Descripción Corta", text(oreg.Desc_Corta).max(15).required("Ingrese descripción corta")},
        {"Tipo", choice(oreg.Tipo_Medio, tipos).chars(16).required("Seleccioen tipo").on_change(type_chosen)},
        {"Ancho Cód. Op.", ancho.read_only(is_new())},
        flag("Requiere Registro de Entidad Financiera", oreg.ReqEntidad),
        {"Uso", hbox{flag("Medio de Cobro", oreg.Cobro)
                         .check([this] { return oreg.Cobro || oreg.Pago; }, "Debe de seleccionar un uso"),
                     flag("Medio de Pago", oreg.Pago), spring()}},
        flag("Se considera en la Liquidación", oreg.LiqCliente).on_change([&cargo] { cargo.clear_value(); }),
        {"Cargo", cargo.enabled_when([this] { return oreg.LiqCliente == 1; })},
        active(oreg.Estado),
    });
}

bool frm_mpagcob_datos::prepare()
{
    // Refusing here stops the form before the base class prepares the record.
    if (!at_office())
        return refuse("Esta opción solo es accesible desde modo de oficina de administración");
    return record_form::prepare();
}

bool frm_mpagcob_datos::before_save()
{
    // No control sets this field: a width of 12 turns the requirement on and 0 turns it off.
    // `cntmpago` reads fields of these two names to open its code box.
    oreg.ReqCodigo = oreg.AnchoCod > 0;
    return true;
}

bool frm_set_cobro_caja::prepare()
{
    const result_set activos = contabilidad::mcobpag_listado().where("Estado", 1).sorted_by("Desc_Corta");
    medios_.set_options(options_of(activos, "Desc_Corta", "Id_Medio"));
    // With no active method the screen still opens, on an empty list; only a false result stops
    // it.
    return bool(activos);
}

} // namespace morvel
