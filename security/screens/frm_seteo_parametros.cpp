/*
 * Displays the system parameters on pages, each value in a control suited to it, under the
 * company's data and logo. The constructor fills most controls from oSet while it builds the
 * layout; prepare() then brings the logo and the nutrient rows. The controls are not bound to a
 * record and nothing is written back, so an edited nutrient changes only the rows held by the
 * grid.
 */
#include "security/screens/frm_seteo_parametros.h"

#include "logistics/screens/frm_setvalornut.h"

namespace morvel {

namespace {

// Makes a column from one part of Valor_Parametro, which joins the limits with "|". Parts count
// from 0: for "10|20|30|40", position 2 gives 30. A part that does not exist gives an empty text.
col limit(const QString& title, int at)
{
    // The position is captured by value because the lambda runs long after limit() has returned.
    return col(title, [at](const record& row) { return row.text("Valor_Parametro").section(u'|', at, at); })
        .amount(0);
}

// Offers only the identity documents whose given column holds "1", so one table serves both kinds
// of person.
lookup_source identity_types(const QString& flag)
{
    return {"GEN02", "Id_DocIdentidad", "Desc_Larga", flag, "1"};
}
// The pages below pass "I" for stock coming in and "S" for stock going out.
lookup_source movements(const QString& tipo)
{
    return {"LOG07", "Id_Movimiento", "Desc_Larga", "Tipo_Movimiento", tipo};
}
// Here the outgoing side is "E", not "S" as in movements(); "I" is again the incoming one.
lookup_source concepts(const QString& tipo) { return {"OPE02", "Id_Concepto", "Desc_Larga", "Tipo", tipo}; }

/// The control, showing that value.
template <class Control>
Control& holding(Control& control, const auto& content)
{
    // The control is handed back so that it can be filled in the middle of a layout expression.
    control.set_value(content);
    return control;
}

} // namespace

frm_seteo_parametros::frm_seteo_parametros()
    : frm_base("Parámetros"),
      LstNutientes({col("Descripción del Nutriente", "Descripcion").wide(), limit("Bajo", 0),
                    limit("Medio", 1), limit("Objetivo", 2), limit("Alto", 3)})
{
    LstNutientes.lines(7).on_activate([this](const record& row) { edit_nutrient(row); });
    add_pages();
    set_layout(vbox{group("Datos de la Empresa Emisora", hbox{grow(company()), logo_}), pages_,
                    label("Pantalla de consulta: lo que se cambie aquí no se graba.").note()});
}

part frm_seteo_parametros::company()
{
    return form{
        {"R.U.C.", holding(make<txt>().max(11).chars(13), oSet.text("PRG07"))},
        {"Razón Social:", holding(make<txt>().max(90), oSet.text("PRG08"))},
        {"Dirección", holding(make<edt>(), oSet.text("PRG09"))},
        {"Cód. Ubigeo", holding(make<txt>().chars(13), oSet.text("PRG10"))},
    };
}

part frm_seteo_parametros::picker(const QString& id_parametro, const lookup_source& source)
{
    // The parameter's value is the id of a row in the source, and the control is set to that id.
    return holding(make<cnttabla>(source), oSet.text(id_parametro));
}

void frm_seteo_parametros::add_pages()
{
    // Both payment pickers on the "Caja" page choose from this source, without a filter.
    const lookup_source methods{"CTB06", "Id_Medio", "Desc_Larga"};
    // Parameter ids and table ids look alike but are separate: the "GEN02" given to picker() is a
    // parameter, the one inside identity_types() a table.
    pages_.page("Generales", group("Documentos de identidad predeterminado para personerías",
                                   form{
                                       {"Jurídica", picker("GEN01", identity_types("Pers_Juridica"))},
                                       {"Natural", picker("GEN02", identity_types("Pers_Natural"))},
                                   }));
    pages_.page("Contabilidad", form{
                                    {"Valor Porcentual del Impuesto General de Venta",
                                     holding(make<txtmonto>("99.99"), oSet.number("CTB01"))},
                                });
    pages_.page("Logística",
                form{
                    {"Movimiento de Almacen para Ingreso por Compras", picker("LOG01", movements("I"))},
                    {"Movimiento de Almacen para Salida de Producción", picker("LOG02", movements("S"))},
                    {"Movimiento de Almacen para Salida por Punto de Venta", picker("LOG03", movements("S"))},
                    {"Almacen Predeterminado para Punto de Venta",
                     picker("LOG04", {"LOG06", "Id_Almacen", "Desc_Larga"})},
                });
    pages_.page("Nutrición", captioned("Rango de Valores Nutricionales", LstNutientes));
    pages_.page("Operaciones",
                form{
                    {"Concepto de Movimiento en Fondo de Operaciones para Egreso de Caja en Apertura",
                     picker("OPE02", concepts("E"))},
                    {"Concepto de Movimiento en Fondo de Operaciones para Ingreso de Caja en Cierre",
                     picker("OPE03", concepts("I"))},
                });
    pages_.page("Caja",
                form{
                    {"Cantidad de Tikets predeterminado", holding(make<spn>(0, 9), oSet["CJA01"].integer())},
                    {"Medio de Pago Efectivo", picker("CJA02", methods)},
                    {"Medio de Pago Subsidio", picker("CJA03", methods)},
                });
    pages_.page("Rec. Humanos", form{
                                    {"Estado de Baja para el termino de contratos automatico",
                                     picker("RHS01", {"RHS05", "Id_EstTrab", "Desc_Larga"})},
                                    {"Tipo de Archivo predeterminado para adjuntar archivo al documento",
                                     picker("RHS02", {"GEN05", "Id_Tipo", "Descripcion"})},
                                });
}

bool frm_seteo_parametros::prepare()
{
    // If no logo is obtained, the picture given to logo_ in its declaration stays.
    if (const auto logo = sistema::descargar_file("PRG00XXXXXXXXXX"))
        logo_.set_picture(*logo);
    LstNutientes.set_rows(parametros::parametro_listado().where("Grupo", "NUT"));
    // A missing logo or an empty nutrient list does not keep the screen from opening.
    return true;
}

void frm_seteo_parametros::edit_nutrient(const record& edited)
{
    // The dialog takes the description and the limits as one text: "Calcio" with "10|20|30|40"
    // goes in as "Calcio|10|20|30|40". Its answer becomes the new Valor_Parametro, so it has to be
    // in the "|" form that the limit() columns cut up.
    const auto limits =
        show_modal<frm_setvalornut>(edited.text("Descripcion") + '|' + edited.text("Valor_Parametro"));
    if (!limits)
        return;
    // Copied out first, as the grid's rows are replaced below and the edited one may be among
    // them.
    const value id = edited["Id_Parametro"];
    // A new set is built with every row copied and the limits exchanged only where the id matches.
    // Grupo is not carried over; it served only for the filter in prepare().
    result_set rows({"Id_Parametro", "Descripcion", "Valor_Parametro"});
    for (const record& row : LstNutientes.rows())
        rows.append({row["Id_Parametro"], row["Descripcion"],
                     row["Id_Parametro"] == id ? *limits : row["Valor_Parametro"]});
    LstNutientes.set_rows(rows, "Id_Parametro", id);
}

} // namespace morvel
