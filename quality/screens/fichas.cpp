/*
 * Holds the editing forms for a sheet's header, a section and a criterion, each a record_form
 * given its counter, captions and the calidad methods that insert and update. The sheet form
 * splits 0 to 100 into three adjoining bands, of which the user enters just the upper limits of
 * the first two; show_bounds derives the other figures. The criterion form lets the chosen type
 * decide whether points apply, and follow_type brings the record into line when the type changes.
 */
#include "quality/screens/fichas.h"

#include "quality/data/calidad.h"

namespace morvel {

namespace {

// Each band keeps at least one whole percent.
constexpr int top = 100, highest_regular = top - 1, highest_no_aceptable = top - 2;

} // namespace

frm_fichacab_datos::frm_fichacab_datos(const QString& id_ficha)
    : record_form({.counter = "CLD01",
                   .new_caption = "Agregar nueva ficha",
                   .edit_caption = "Edición de Cabecera de Ficha",
                   .saved = "Datos de cabecera de ficha de evaluación grabado / actualizado",
                   .insert = calidad::fichacab_insertar,
                   .update = calidad::fichacab_modificar},
                  id_ficha),
      no_aceptable_(0, highest_no_aceptable), regular_(0, highest_regular)
{
    // The last band ends at 100 in every sheet, so this column is set here and has no box to edit
    // it.
    oreg.Porc_Aceptable = top;
    txt& codigo = text(oreg.Codigo).max(20).required("Ingrese código de ficha");
    set_layout(form{
        {"Id. Ficha", key(oreg.Id_Ficha)},
        {"Titulo", memo(oreg.Descripcion).max(160).required("Ingrese Titulo de la ficha")},
        {"Código", codigo},
        active(oreg.Estado),
        group("Parametros", bands()),
    });
    // Called last, once bands() has bound both limits. Stored limits of 50 and 75 show 51 as the
    // start of Regular and 76 as the start of Aceptable.
    show_bounds();
}

part frm_fichacab_datos::bands()
{
    no_aceptable_.bind(oreg.Porc_NoAceptable)
        .required("Ingrese parametro para no aceptable")
        .on_change([this] {
            // The minimum goes up before the value is set, and any earlier Regular limit is
            // replaced. Entering 30 gives a minimum of 31, a limit of 32 and Aceptable from 33.
            // Entering 98 asks for 100, which the box holds at its maximum of 99, so Aceptable is
            // left with 100 alone.
            regular_.setMinimum(no_aceptable_.value() + 1);
            regular_.set_value(no_aceptable_.value() + 2);
            show_bounds();
        });
    regular_.bind(oreg.Porc_Regular).required("Ingrese parametro para Regular");
    // The handler above runs on changes only, so a stored sheet needs its minimum set here. A new
    // one gets it when the first limit is entered.
    if (!is_new())
        regular_.setMinimum(no_aceptable_.value() + 1);
    regular_.on_change([this] { show_bounds(); });

    const auto bound = [](txt& box) -> txt& {
        box.setAlignment(Qt::AlignRight);
        return box.read_only().chars(5);
    };
    const auto band = [this](txt& from, QWidget& to) {
        return hbox{from, label("a"), to, label("%"), spring()};
    };
    return form{
        {"No Aceptables", band(bound(shown("0")), no_aceptable_.named("Límite No Aceptable"))},
        {"Regular", band(bound(regular_from_), regular_.named("Límite Regular"))},
        {"Aceptable", band(bound(aceptable_from_), bound(aceptable_to_))},
    };
}

void frm_fichacab_datos::show_bounds()
{
    // Until Regular has a limit, the derived boxes show 0. With limits of 30 and 70 they show 31,
    // 71 and 100.
    const bool stated = !regular_.empty();
    regular_from_.set_value(QString::number(stated ? no_aceptable_.value() + 1 : 0));
    aceptable_from_.set_value(QString::number(stated ? regular_.value() + 1 : 0));
    aceptable_to_.set_value(QString::number(stated ? top : 0));
}

frm_fichasec_datos::frm_fichasec_datos(const QString& id_ficha, const QString& id_seccion)
    : record_form({.counter = "CLD02",
                   .new_caption = "Nueva Sección",
                   .edit_caption = "Edición de sección",
                   .saved = "Datos de la sección grabado / actualizado",
                   .insert = calidad::secficha_insertar,
                   .update = calidad::secficha_modificar},
                  id_seccion)
{
    // Ties the section to the sheet it was opened from; prepare() refuses to open the form when
    // this id is empty.
    oreg.Id_Ficha = id_ficha;
    set_layout(form{
        {"Id. Sección", key(oreg.Id_Seccion)},
        {"Descripción",
         memo(oreg.Descripcion).max(120).lines(3).required("Ingrese descripción de la sección")},
        active(oreg.Estado),
    });
}

frm_criterio::frm_criterio(const QString& id_seccion, const QString& id_criterio)
    : record_form({.counter = "CLD03",
                   .new_caption = "Registro de Nuevo Criterio",
                   .edit_caption = "Edición de Datos de Criterio",
                   .saved = "Datos de Criterio grabado / actualizado",
                   .insert = calidad::criterio_insertar,
                   .update = calidad::criterio_modificar},
                  id_criterio)
{
    oreg.Id_Seccion = id_seccion;
    const options tipos{{"REQUIERE RESPUESTA", "R"}, {"SELECCION CUMPLIMIENTO", "O"}};
    const auto points = [this](int& column) -> spn& {
        return number(column, 0, 9).enabled_when([this] { return is_scored(); });
    };
    // Scored criteria need two different values, or Si and No would count the same: 0 and 0 is
    // refused, 1 and 3 passes. The check sits on the Si box alone but compares both.
    const auto differ = [this] { return !is_scored() || oreg.Valor_Cumple != oreg.Valor_NoCumple; };
    set_layout(form{
        {"Id. Criterio", key(oreg.Id_Criterio)},
        {"Descripción del Criterio",
         memo(oreg.Descripcion).lines(5).required("Ingrese descripción del criterio")},
        {"Tipo de Cirterio",
         choice(oreg.Tipo_Opcion, tipos).required("Seleccione tipo de criterio").on_change([this] {
             follow_type();
         })},
        group("Valor Cumplimiento",
              form{{"Si", points(oreg.Valor_Cumple).check(differ, "Verifique valores de cumplimiento"), "No",
                    points(oreg.Valor_NoCumple)}}),
        active(oreg.Estado),
    });
}

// Zeroes the points of a criterion that is not scored, so that none typed under the other type are
// stored. show_record() is needed because the columns change behind their boxes.
void frm_criterio::follow_type()
{
    oreg.Evalua = is_scored();
    if (!is_scored())
        oreg.Valor_Cumple = oreg.Valor_NoCumple = 0;
    show_record();
}

} // namespace morvel
