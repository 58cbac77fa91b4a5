/*
 * Keeps a recipe's header and lines in memory while it is edited. Added lines carry not_stored as
 * their Id_Registro, which tells remove() to skip the database and save() which lines to insert.
 * save() writes the header and those lines in one transaction.
 */
#include "logistics/data/recipe.h"

namespace morvel {
namespace {

const QString not_stored = "XXXXXXXXXX";

bool store_line(const QString& id_receta, const record& line)
{
    const auto id = sistema::generar_indice("PRD03");
    return id && produccion::recetadet_insertar({.Id_Registro = *id,
                                                 .Id_Receta = id_receta,
                                                 .Id_Item = line.text("Id_Item"),
                                                 .Cantidad = line.number("Cantidad"),
                                                 .Id_UndMed = line.text("Id_UndMed")});
}

} // namespace

// stored_state_ takes the Estado as it was read, before the body sets that of a new recipe; save()
// compares against it.
recipe::recipe(const QString& id_receta)
    : header(produccion::registro_a_objeto<prd_recetas_cab>(id_receta)), is_new_(id_receta.isEmpty()),
      stored_state_(header.Estado), lines_(produccion::receta_detalle(is_new_ ? not_stored : id_receta))
{
    if (is_new_)
        header.Estado = 1;
}

bool recipe::add(const log_items& item, decimal cantidad)
{
    // An item may appear once, so a repeated one is refused rather than summed.
    if (lines_.find("Id_Item", item.Id_Item))
        return refuse("El ingrediente ya esta registrado en esta receta");
    const auto unit = produccion::registro_a_objeto<log_undmedida>(item.Id_UM_Consumo);
    if (!unit.Valido)
        return refuse("No se pudo leer la unidad de consumo del item");
    lines_.append({item.Desc_Larga, unit.Desc_Corta, cantidad, not_stored, item.Id_Item, header.Id_Receta,
                   unit.Id_UndMedida});
    return true;
}

bool recipe::remove(const record& line)
{
    const QString id = line.text("Id_Registro");
    if (id != not_stored && !produccion::recetadet_eliminar(id))
        return false;
    // Added lines share the same Id_Registro, so the id alone would remove them all; the item
    // tells them apart.
    lines_ = lines_.where([&](const record& other) {
        return other["Id_Item"] != line["Id_Item"] || other.text("Id_Registro") != id;
    });
    return true;
}

bool recipe::save()
{
    transaction tx;
    // Work goes on in a copy, so header gets its new id only after the commit and a failed save
    // leaves it unchanged.
    prd_recetas_cab stored = header;
    if (is_new_) {
        stored.Id_Receta = sistema::generar_indice("PRD02").value_or("");
        if (stored.Id_Receta.isEmpty() || !produccion::recetacab_insertar(stored))
            return false;
    } else if (stored.Estado != stored_state_ && !produccion::recetacab_modificar(stored)) {
        return false;
    }
    for (const record& line : lines_.where("Id_Registro", not_stored))
        if (!store_line(stored.Id_Receta, line))
            return false;
    if (!tx.commit())
        return false;
    header = stored;
    return true;
}

} // namespace morvel
