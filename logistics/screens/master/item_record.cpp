/*
 * Edits an item's master record in one window and its nutritional values in another. Fields are
 * bound to the columns of a record held by the window, so what is typed is already there when it
 * is saved. The first window leaves inserting and updating to record_form, while the second loads
 * and updates the item itself.
 */
#include "logistics/screens/master/item_record.h"

#include "logistics/data/logistica.h"
#include "security/screens/code_lookups.h"

namespace morvel {

QString consumption_unit(const log_items& item)
{
    return logistica::registro_a_objeto<log_undmedida>(item.Id_UM_Consumo).Desc_Larga;
}

frm_items_datos::frm_items_datos(const QString& id)
    : record_form({.id_tabla = "LOG03",
                   .new_caption = "Registro de nuevo item",
                   .edit_caption = "Edición de registro de item",
                   .saved = "Datos del Items Grabado / Actualizado",
                   .insert = logistica::item_insertar,
                   .update = logistica::item_modificar},
                  id)
{
    set_layout(form{
        {"Id. Item", key(oreg.Id_Item)},
        {"Código de Barras", text(oreg.CodBarra).max(140)},
        {"Desc. Larga", memo(oreg.Desc_Larga).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(60).required("Ingrese descripción corta")},
        {"Agrupador", make<cnttcomun>("LOG02").bind(oreg.Id_Grupo).required("Seleccione agrupador del item")},
        group("Unidades de Medida", units()),
        group("Características", traits()),
        hbox{active(oreg.Estado)},
    });
}

part frm_items_datos::units()
{
    compra_.bind(oreg.Id_UM_Compra).required("Seleccione unidad de medida de compra");
    // The consumption unit waits for the purchase unit because choosing it compares the two to set
    // the factor.
    consumo_.bind(oreg.Id_UM_Consumo)
        .required("Seleccione unidad de medida de consumo")
        .enabled_when([this] { return !compra_.empty(); })
        .on_change([this] {
            // Equal units fix the factor at 1 and lock it. Different ones unlock it and put 0,
            // which the check below rejects, so that the user has to enter a real one, such as
            // 1000 for a kilogram used in grams.
            const bool same = consumo_.value() == compra_.value();
            factor_.read_only(same).set_value(same ? 1 : 0);
        });
    // Requirements divide by this factor to turn consumption into purchase units, so it must be
    // above zero.
    factor_.bind(oreg.Fx_desglose)
        .check([this] { return oreg.Fx_desglose > 0; }, "Ingrese el factor de desglose");
    return form{{"U.M. Compra", compra_}, {"U.M. Consumo", consumo_}, {"Factor Desglose", factor_}};
}

part frm_items_datos::traits()
{
    chk& comercial = flag("Disponible en Catalogo de Punto de Venta", oreg.Comercial);
    chk& receta = flag("Ingrediente o Componente de Receta", oreg.Receta);
    chk& perecible = flag("Perecible - Requiere Fec. Vencimiento", oreg.Perecible);
    chk& maquinaria = flag("Es Maquinaria / Utencilio / Equipamiento ", oreg.MaqUtenc).on_change([&, this] {
        // Ticking the machinery box clears and locks the other three; unticking it unlocks them
        // but does not bring their former values back. The lambda outlives this function, but its
        // captures refer to the check boxes themselves and not to the local names.
        for (chk* excluded : {&comercial, &receta, &perecible})
            excluded->read_only(oreg.MaqUtenc).clear_value();
    });
    // The check hangs on one box but covers three: Comercial, Receta or MaqUtenc satisfies it.
    // Perecible, the food service, stock control and CUI flags do not count.
    comercial.check([this] { return oreg.Comercial || oreg.Receta || oreg.MaqUtenc; },
                    "Debe de seleccionar al menos una caracteriticas");
    return tiles(2, {comercial, flag("Es un Servicio de Alimentación", oreg.SrvAlim), receta, perecible,
                     maquinaria, flag("Control de Stock", oreg.Control_Stock),
                     flag("Tiene Código Unico de Identificación (CUI)", oreg.Cui)});
}

frm_valnutricionalxitem::frm_valnutricionalxitem(const QString& id_item)
    : item_(logistica::registro_a_objeto<log_items>(id_item))
{
    // Takes the column by reference, so that each field edits item_ directly.
    const auto quantity = [this](decimal& column) -> part { return amount(column, "99,999.9999"); };
    setWindowTitle(item_.Desc_Larga.trimmed());
    set_layout(vbox{form{
                        {"Und. Med.", shown(consumption_unit(item_)).chars(24)},
                        {"Cantd. Base Nuticional", quantity(item_.Fx_Base_Nuticional)},
                        {"Calorias (Kcal)", quantity(item_.Caloria)},
                        {"Proteinas (g)", quantity(item_.Proteina)},
                        {"Grasas (g)", quantity(item_.Grasa)},
                        {"Carbohidratos (g)", quantity(item_.Carbohidrato)},
                        {"Sodio (mg)", quantity(item_.Sodio)},
                        {"Azucar (g)", quantity(item_.Azucar)},
                        {"Fibra (g)", quantity(item_.Fibra)},
                    },
                    buttons({button("&Actualizar Datos", "document-save", [this] { save(); }).primary()})});
}

void frm_valnutricionalxitem::save()
{
    // The update takes the whole item, so the columns not shown here go back as they were read
    // when the window opened. If it fails, the window stays open with what was typed.
    if (logistica::item_modificar(item_)) {
        mensaje("Valores nutricionales actualizados");
        accept();
    }
}

} // namespace morvel
