#include "security/screens/code_tables.h"

#include "core/system/registered_table.h"
#include "security/data/generales.h"
#include "security/data/sunat.h"

namespace morvel {

frm_sntparametrica_listado::frm_sntparametrica_listado(const QString& catalogue)
    : catalogue_list(
          {.caption = table_title(catalogue),
           .columns = {col("Código", "Codigo"), col("Código Sunat", "Cod_Sunat"),
                       col("Descripción", "Desc_Larga").wide().chars(50), col("Activo", "Estado").check()},
           .key = "Id_Registro",
           .rows = [=] { return sunat::listado_parametrica_x_tabla(catalogue); },
           .edit = [=](const QString& id) { return show_modal<frm_sntparametrica_datos>(catalogue, id); }})
{
}

frm_sntparametrica_datos::frm_sntparametrica_datos(const QString& catalogue, const QString& id)
    : code_row_form({.id_tabla = catalogue,
                     .counter = "SNT00",
                     .new_caption = "Nuevo registro",
                     .edit_caption = "Edición de Registro",
                     .saved = "Registro grabado / actualizado",
                     .insert = sunat::tabparametrica_insertar,
                     .update = sunat::tabparametrica_modificar},
                    catalogue, id)
{
    set_layout(form{
        {"Código", key(oreg.Codigo)},
        {"Cod. Sunat", text(oreg.Cod_Sunat).max(8).required("Debe de ingresar el código de sunat")},
        {"Desc. Larga", memo(oreg.Desc_Larga).required("Ingrese descripicón larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(90).required("Ingrese Desc. Corta")},
        active(oreg.Estado),
    });
}

frm_tcomun_listado::frm_tcomun_listado(const QString& catalogue)
    : catalogue_list({.caption = table_title(catalogue),
                      .columns = {col("Código", "Codigo"), col("Descripción", "Desc_Larga").wide(),
                                  col("Activo", "Estado").check()},
                      .key = "Id_Registro",
                      .rows = [=] { return generales::listado_tcomun_x_tabla(catalogue); },
                      .order = "Desc_Larga",
                      .edit = [=](const QString& id) { return show_modal<frm_tcomun_datos>(catalogue, id); }})
{
}

frm_tcomun_datos::settings frm_tcomun_datos::settings_for(const QString& title)
{
    return {.id_tabla = "GEN00",
            .site_id = true,
            .new_caption = title + " - Agregar nuevo registro",
            .edit_caption = title + " - Edición del registro",
            .saved = title + " - Dato grabado / actualizado",
            .insert = generales::tcomun_insertar,
            .update = generales::tcomun_modificar};
}

frm_tcomun_datos::frm_tcomun_datos(const QString& catalogue, const QString& id)
    : code_row_form(settings_for(table_title(catalogue)), catalogue, id)
{
    set_layout(form{
        {"Código", key(oreg.Codigo)},
        {"Desc. Larga", memo(oreg.Desc_Larga).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(90).required("Ingrese descripción corta")},
        active(oreg.Estado),
    });
}

} // namespace morvel
