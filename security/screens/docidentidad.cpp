#include "security/screens/docidentidad.h"

#include "security/data/generales.h"

namespace morvel {

frm_docidentidad_listado::frm_docidentidad_listado()
    : catalogue_list(
          {.caption = "Listado de Documentos de Identificación",
           .columns = {col("Id. Documento", "Id_DocIdentidad"),
                       col("Descripción o Denominación del Documento de Identificación", "Desc_Larga").wide(),
                       col("Activo", "Estado").check()},
           .key = "Id_DocIdentidad",
           .rows = generales::docidentidad_listado,
           .order = "Desc_Larga",
           .edit = edit_with<frm_docidentidad_datos>,
           .edit_caption = "&Edición"})
{
}

frm_docidentidad_datos::frm_docidentidad_datos(const QString& id)
    : record_form({.id_tabla = "GEN02",
                   .new_caption = "Registro de nuevo documento de identificación",
                   .edit_caption = "Edición de documento de identificación",
                   .saved = "Registro de documento grabado / actualizado",
                   .insert = generales::docidentidad_insertar,
                   .update = generales::docidentidad_modificar},
                  id)
{
    txt& cod_sunat = text(oreg.Cod_Sunat).max(5).required("Ingrese el código de identificación de la sunat");
    const auto identifies_someone = [this] { return oreg.Pers_Natural || oreg.Pers_Juridica; };
    set_layout(form{
        {"Id. Documento", key(oreg.Id_DocIdentidad)},
        {"Desc. Larga", text(oreg.Desc_Larga).max(60).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(8).required("Ingrese descripción corta")},
        {"Cod. Sunat", cod_sunat},
        {"Ancho Numeración",
         number(oreg.Ancho, 0, 99).required("El ancho de la numeración del documento no puede ser 0")},
        {"Identifican a",
         hbox{flag("Personas Natural", oreg.Pers_Natural)
                  .check(identifies_someone, "Debe de seleccionar al menos un tipo de persona a identificar"),
              flag("Personas Juridica", oreg.Pers_Juridica)}},
        active(oreg.Estado),
    });
}

} // namespace morvel
