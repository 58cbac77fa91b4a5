/*
 * Sets up the list of operations fund concepts and the form that edits one, both by handing
 * descriptions and functions to their base classes. The list takes its rows from
 * conceptofop_listado and opens the form through edit_with. The form ties its fields to oreg and
 * names the functions that insert and update it.
 */
#include "pos/screens/conceptos_de_fondo.h"

#include "billing/data/operaciones.h"

namespace morvel {

frm_concepfonope_listado::frm_concepfonope_listado()
    : catalogue_list(
          {.caption = "Listado de Conceptos de Fondo de Operaciones",
           .columns = {col("Id. Concepto", "Id_Concepto"), col("Descripcion", "Desc_Larga").wide().chars(40),
                       col("Activo", "Estado").check()},
           .key = "Id_Concepto",
           .rows = operaciones::conceptofop_listado,
           .edit = edit_with<frm_concepfonope_datos>})
{
}

frm_concepfonope_datos::frm_concepfonope_datos(const QString& id)
    : record_form({.id_tabla = "OPE02",
                   .site_id = true,
                   .new_caption = "Agregar nuevo concepto",
                   .edit_caption = "Edición de datos concepto",
                   .saved = "Datos del concepto grabado o Actualizados ",
                   .insert = operaciones::conceptofop_insertar,
                   .update = operaciones::conceptofop_modificar},
                  id)
{
    set_layout(form{
        {"Id. Concepto", key(oreg.Id_Concepto)},
        {"Tipo", choice(oreg.Tipo, {{"INGRESO", "I"}, {"EGRESO", "E"}})
                     .chars(16)
                     .required("Seleccione tipo de concepto")},
        {"Desc. Larga", memo(oreg.Desc_Larga).max(90).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(30).required("Ingrse descripcion corta")},
        active(oreg.Estado),
    });
}

} // namespace morvel
