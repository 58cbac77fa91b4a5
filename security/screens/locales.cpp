/*
 * Lists the sites and edits one of them, including the settings of its point of sale. The list
 * opens the form through edit_with, and the form's fields are bound to oreg. A change of site type
 * or of the ticket flag runs drop_unused_settings(), which clears what no longer applies and shows
 * the record again, so a disabled field does not keep an old value.
 */
#include "security/screens/locales.h"

#include "core/platform/printers.h"
#include "security/data/generales.h"

namespace morvel {
namespace {

/// The site's printer is among them even when this workstation does not have it, so that an edit keeps it.
options printers(const QString& stored)
{
    // With "A" and "B" installed and "C" stored, the choices are A, B and C. An empty stored name
    // adds nothing.
    QStringList names = installed_printers();
    if (!stored.isEmpty() && !names.contains(stored))
        names += stored;
    options entries;
    // The const view keeps the loop from detaching the shared list.
    for (const QString& name : std::as_const(names))
        entries += {name, name};
    return entries;
}

} // namespace

frm_locales_listado::frm_locales_listado()
    : catalogue_list({.caption = "Listado de Locales",
                      .columns = {col("Id. Local", "Id_Local"), col("Descripción", "Desc_Larga").wide(),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Local",
                      .rows = generales::local_listado,
                      .edit = edit_with<frm_locales_datos>})
{
}

frm_locales_datos::frm_locales_datos(const QString& id)
    : record_form({.id_tabla = "GEN01",
                   .new_caption = "Registro de nuevo local",
                   .edit_caption = "Edición de datos de locales",
                   .saved = "Datos de local grabados",
                   .updated = "Datos de local actualizado",
                   .insert = generales::local_insertar,
                   .update = generales::local_modificar},
                  id)
{
    // The letters are what oreg holds; "C" is the one that opens the point of sale settings.
    const options tipos{{"Oficina de Administracion", "A"}, {"Punto de Venta / Comedor", "C"}};
    set_layout(form{
        {"Id. Local", key(oreg.Id_Local)},
        {"Tipo de Local",
         choice(oreg.Tipo_Local, tipos).required("Seleccione tipo de local").on_change([this] {
             drop_unused_settings();
         })},
        {"Desc. Larga", memo(oreg.Desc_Larga).max(160).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(45).required("Ingrese descripción corta")},
        {"Dirección", memo(oreg.Direccion).required("Ingrese dirección del local")},
        group("Configuración de Punto de Venta", point_of_sale_settings()),
        hbox{active(oreg.Estado), flag("Control de Producción", oreg.Cnt_Produc)},
    });
    btnGrabar.valida_local_admin();
}

part frm_locales_datos::point_of_sale_settings()
{
    // Both conditions read oreg when they are evaluated, so they follow the edit. The printer
    // depends on ImpTiket alone, which drop_unused_settings() sets to 0 for a site that is not
    // "C".
    const auto sells = [this] { return oreg.Tipo_Local == "C"; };
    const auto prints = [this] { return oreg.ImpTiket == 1; };
    const options comensal{{"Huella Digital", "H"}, {"Cód. Trabajador", "C"}, {"Id. Comensal", "R"}};
    const options item{{"Id. Item", "I"}, {"Cód. Barra", "B"}};
    return form{
        flag("Impresión de Tiket", oreg.ImpTiket).enabled_when(sells).on_change([this] {
            drop_unused_settings();
        }),
        {"Impresora", choice(oreg.NomImpresora, printers(oreg.NomImpresora)).enabled_when(prints)},
        {"Crit. Busq Comensal", choice(oreg.CritBusComensal, comensal).enabled_when(sells)},
        {"Crit. Busq Item", choice(oreg.CritBusItem, item).enabled_when(sells)},
    };
}

void frm_locales_datos::drop_unused_settings()
{
    // This block has to come before the printer test. When a site goes from "C" to "A", ImpTiket
    // drops to 0 here and that in turn clears NomImpresora below; in the other order the printer
    // would remain.
    if (oreg.Tipo_Local != "C") {
        oreg.ImpTiket = 0;
        oreg.CritBusComensal.clear();
        oreg.CritBusItem.clear();
    }
    if (oreg.ImpTiket == 0)
        oreg.NomImpresora.clear();
    // The values were changed in oreg directly, so the bound controls have to be shown again.
    show_record();
}

} // namespace morvel
