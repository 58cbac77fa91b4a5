/*
 * Supplies the list of units of measure and the form that edits one. Both are set up entirely in
 * their constructors: the list names its columns, key, query and edit form, and the form binds its
 * fields to members of oreg and names the insert and update calls. Loading and saving are left to
 * the base classes.
 */
#include "logistics/screens/master/units.h"

#include "logistics/data/logistica.h"

namespace morvel {

frm_undmed_listado::frm_undmed_listado()
    : catalogue_list(
          {.caption = "Listado de Unidades de Medidas",
           .columns = {col("Id.", "Id_UndMedida"), col("Descripción de la Und. Medida", "Desc_Larga").wide(),
                       col("Descripción Corta", "Desc_Corta"), col("Cod. Sunat", "Cod_Sunat"),
                       col("Activo", "Estado").check()},
           .key = "Id_UndMedida",
           .rows = logistica::umedida_listado,
           .order = "Desc_Larga",
           .edit = edit_with<frm_undmed_datos>})
{
}

frm_undmed_datos::frm_undmed_datos(const QString& id)
    : record_form({.id_tabla = "LOG01",
                   .new_caption = "Registro de nueva unidad de medida",
                   .edit_caption = "Edición de unidad de medidad",
                   .saved = "Datos de la Unidad de Medida ha sido grabado / actualizado",
                   .insert = logistica::umedida_insertar,
                   .update = logistica::umedida_modificar},
                  id)
{
    // The first text of each pair is shown and the letter is stored in TipoMedida, so choosing
    // Peso saves P. Changing a letter would leave units already stored with it without a matching
    // option.
    const options tipos{{"Cantidad", "C"}, {"Peso", "P"},       {"Longitud", "L"}, {"Volumen", "V"},
                        {"Tiempo", "T"},   {"Superficie", "S"}, {"Otros", "O"}};
    set_layout(form{
        {"Id. Und. Medida", key(oreg.Id_UndMedida)},
        {"Desc. Larga", text(oreg.Desc_Larga).max(45).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(15).required("Ingrese descripción corta")},
        {"Cod. Sunat", text(oreg.Cod_Sunat).max(5).required("Ingrese código de sunat")},
        {"Tipo", choice(oreg.TipoMedida, tipos).chars(16).required("Seleccione tipo de unidad")},
        active(oreg.Estado),
    });
}

} // namespace morvel
