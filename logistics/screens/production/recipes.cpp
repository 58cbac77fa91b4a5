/*
 * Lists the recipes and edits one of them. The list opens the editor with an Id_Receta, or with
 * none for a new recipe. In the editor the fields write straight into the header held by recipe_,
 * and ingredients are added to and removed from recipe_ first, with the grid refilled from it
 * afterwards. Nothing is stored by those steps on this side until save has passed the checks.
 */
#include "logistics/screens/production/recipes.h"

#include "logistics/screens/production/frm_valornutricional.h"
#include "logistics/screens/production/ingredient.h"
#include "security/screens/code_lookups.h"

namespace morvel {

frm_panelrecetas::frm_panelrecetas()
    : catalogue_list({.caption = "Panel de Recetas",
                      .columns = {col("Id. Receta", "Id_Receta"), col("Descripción", "Descripcion").wide(),
                                  col("Grupo", "Grupo").chars(18), col("Porc", "Porciones"),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Receta",
                      .rows = produccion::listado_recetas,
                      .edit = edit_with<frm_receta_detalle>,
                      .add_caption = "&Agregar Receta",
                      .edit_caption = "&Editar Receta"})
{
    // Modeless, so the list stays usable and several recipes can have their panel open together.
    add_button(row_button("&Panel Nutricional", "office-chart-bar", grid, [](const record& receta) {
        show_modeless<frm_valornutricional>(receta.text("Id_Receta"));
    }));
}

frm_receta_detalle::frm_receta_detalle(const QString& id_receta)
    : modal_form(id_receta.isEmpty() ? "Nueva receta" : "Receta"), recipe_(id_receta),
      grid_({col("Ingrediente", "Desc_Larga").wide(), col("Und. Medida", "UndMedida"),
             col("Cantidad", "Cantidad").amount(4)})
{
    prd_recetas_cab& header = recipe_.header;
    // A stored recipe has its name, group and portions locked and only "Activo" open. A new one is
    // the reverse, so its state stays as the header starts it.
    const bool fixed = !recipe_.is_new();
    const form fields{
        {"Id. Receta", key(header.Id_Receta)},
        {"Nombre", memo(header.Descripcion).read_only(fixed).required("Ingrese nombre de descripción")},
        {"Grupo", make<cnttcomun>("PRD01")
                      .bind(header.Id_Grupo)
                      .read_only(fixed)
                      .required("Seleccione Grupo de Receta")},
        {"Porciones",
         hbox{number(header.Porciones, 0, 99999).read_only(fixed).required("Asigne numero de porciones"),
              flag("Activo", header.Estado).read_only(!fixed)}},
    };
    // The check looks at recipe_ when it runs, not at the rows the grid held when the window was
    // built.
    grid_.lines(9).check([this] { return !recipe_.lines().empty(); }, "La receta debe de tener ingredientes");

    // Holds a reference to the header, so the add button follows the values as they are typed. A
    // name and a group with 0 portions still leave it disabled; 1 portion enables it.
    const auto described = [&header] {
        return !header.Descripcion.isEmpty() && !header.Id_Grupo.isEmpty() && header.Porciones > 0;
    };
    set_layout(vbox{
        fields, grid_, label("Las cantidades son por porción.").note(),
        hbox{button("&Agregar Ingrediente", "list-add", [this] { add_ingredient(); }).enabled_when(described),
             row_button("&Quitar Ingrediente", "list-remove", grid_,
                        [this](const record& line) { remove_ingredient(line); }),
             spring(), button("&Grabar", "document-save", [this] { save(); }).primary()}});
}

bool frm_receta_detalle::prepare()
{
    grid_.set_rows(recipe_.lines());
    return recipe_.loaded();
}

void frm_receta_detalle::add_ingredient()
{
    // Cancelling the dialog or a refused add leaves the grid as it was. Otherwise the rows are
    // read again and the new item's Id_Item is passed along to find its row.
    if (const auto chosen = show_modal<frm_addingrediente_receta>();
        chosen && recipe_.add(chosen->item, chosen->Cantidad))
        grid_.set_rows(recipe_.lines(), "Id_Item", chosen->item.Id_Item);
}

void frm_receta_detalle::remove_ingredient(const record& line)
{
    if (pregunta("Esta seguro de quitar:" + line.text("Desc_Larga") + " de la receta?") &&
        recipe_.remove(line))
        grid_.set_rows(recipe_.lines());
}

void frm_receta_detalle::save()
{
    // The checks come first, so an incomplete recipe never reaches recipe_.save. The id is read
    // after saving and becomes the window's result.
    if (passes_checks() && recipe_.save())
        finish(recipe_.header.Id_Receta);
}

} // namespace morvel
