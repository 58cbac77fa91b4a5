#include "security/screens/areas_y_cargos.h"

#include "security/data/rechum.h"
#include "security/screens/staff_lookups.h"

namespace morvel {

frm_areasempresa_listado::frm_areasempresa_listado()
    : catalogue_list({.caption = "Lisatdo de Areas de Empresa",
                      .columns = {col("Id. Area", "Id_Area"), col("Descripción", "Desc_Larga").wide(),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Area",
                      .rows = rechum::areas_listado,
                      .order = "Desc_Larga",
                      .edit = edit_with<frm_areasempresa_datos>})
{
}

frm_areasempresa_datos::frm_areasempresa_datos(const QString& id)
    : record_form({.id_tabla = "RHS01",
                   .new_caption = "Registro de Nueva Area",
                   .edit_caption = "Editar Area",
                   .saved = "Datos del area grabados / actualizados",
                   .insert = rechum::areas_insertar,
                   .update = rechum::areas_modificar},
                  id)
{
    set_layout(form{
        {"Id. Area", key(oreg.Id_Area)},
        {"Desc. Larga", text(oreg.Desc_Larga).required("Ingrese descripción Larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(30).required("Ingrese descripción corta")},
        active(oreg.Estado),
    });
}

frm_cargos_listado::frm_cargos_listado()
    : catalogue_list({.caption = "Lisatdo de Areas de Cargos",
                      .columns = {col("Id. Cargo", "Id_Cargo"), col("Descripción", "Desc_Larga").wide(),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Cargo",
                      .rows = rechum::cargos_listado,
                      .order = "Desc_Larga",
                      .edit = edit_with<frm_cargos_datos>})
{
}

frm_cargos_datos::frm_cargos_datos(const QString& id)
    : record_form({.id_tabla = "RHS02",
                   .new_caption = "Registro de nuevo cargo",
                   .edit_caption = "Editar Cargo",
                   .saved = "Datos del cargo grabados / actualizados",
                   .insert = rechum::cargos_insertar,
                   .update = rechum::cargos_modificar},
                  id)
{
    set_layout(form{
        {"Id. Cargo", key(oreg.Id_Cargo)},
        {"Area", make<cnttabla>(areas).bind(oreg.Id_Area).required("Seleccione Area")},
        {"Desc. Larga", text(oreg.Desc_Larga).required("Ingrese descripción Larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(30).required("Ingrese descripción corta")},
        active(oreg.Estado),
    });
}

} // namespace morvel
