/*
 * Sets up the screens of three small catalogues by handing captions, columns, queries and bound
 * fields to generic list and record forms. A list takes its rows from a query and names the form
 * that edits them; that form ties its controls to the fields of oreg and is given the functions
 * that insert and update it. Series work differently: one screen shows those of the chosen site,
 * and a modal form adds new ones.
 */
#include "billing/screens/catalogues.h"

#include "billing/data/contabilidad.h"

namespace morvel {
namespace {

// Both lists share the last two columns, so their queries must return Desc_Larga and Estado
// besides the key column.
QList<col> catalogue_columns(const QString& id_title, const QString& id_column)
{
    return {col(id_title, id_column), col("Descripción", "Desc_Larga").wide(),
            col("Activo", "Estado").check()};
}

} // namespace

frm_condpago_listado::frm_condpago_listado()
    : catalogue_list({.caption = "Listado de Condiciones de Pago",
                      .columns = catalogue_columns("Id. Cond.", "Id_Condicion"),
                      .key = "Id_Condicion",
                      .rows = contabilidad::condpago_listado,
                      .edit = edit_with<frm_condpago_datos>})
{
}

frm_condpago_datos::frm_condpago_datos(const QString& id)
    : record_form({.id_tabla = "CTB01",
                   .new_caption = "Registro nuevo de condición de pago",
                   .edit_caption = "Edición de Condición de Pago",
                   .saved = "Se ha grabado / actualizado la condición de pago",
                   .insert = contabilidad::condpago_insertar,
                   .update = contabilidad::condpago_modificar},
                  id)
{
    // A term of 0 days is accepted: the invoice screen adds NumDias to the issue date, so such a
    // document falls due on the day it is issued.
    set_layout(form{
        {"Id. Condición", key(oreg.Id_Condicion)},
        {"Desc. Larga", text(oreg.Desc_Larga).max(90).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(20).required("Ingrese descripción corta")},
        {"Num. Días", number(oreg.NumDias, 0, 365)},
        active(oreg.Estado),
    });
}

frm_doctrib_lista::frm_doctrib_lista()
    : catalogue_list({.caption = "Listado de Documentos Tributarios",
                      .columns = catalogue_columns("Id. Doc", "Id_DocTrib"),
                      .key = "Id_DocTrib",
                      .rows = contabilidad::doctrib_listado,
                      .edit = edit_with<frm_doctrib_datos>})
{
}

bool frm_doctrib_lista::prepare()
{
    // Away from an office the list is refused before its rows are loaded.
    return at_office() ? reload()
                       : refuse("Esta opción solo se puede ejecutar en una sede tipo adminitración");
}

frm_doctrib_datos::frm_doctrib_datos(const QString& id)
    : record_form({.id_tabla = "CTB03",
                   .new_caption = "Registro de nuevo documento tributario",
                   .edit_caption = "Edición de documento tributario",
                   .saved = "El documento tributario ha sido grabado / actualizado",
                   .insert = contabilidad::doctrib_insertar,
                   .update = contabilidad::doctrib_modificar},
                  id)
{
    txt& cod_sunat = text(oreg.Cod_Sunat).max(2).required("Ingrese el código de sunat");
    // Attached to the Emite flag but covering both: with Emite and Recep off the check fails, with
    // Recep alone it passes. The lambdas read oreg when the check runs, not the values it has
    // here.
    const auto is_used = [this] { return oreg.Emite || oreg.Recep; };
    // The code "XX" rules out electronic issue: ModElect on with "XX" fails, while ModElect off
    // passes with whatever code was entered.
    const auto can_be_sent = [this] { return !oreg.ModElect || oreg.Cod_Sunat != "XX"; };
    set_layout(form{
        {"Id. Documento", key(oreg.Id_DocTrib)},
        {"Desc. Larga", text(oreg.Desc_Larga).max(60).required("Ingrese descripción larga")},
        {"Desc. Corta", text(oreg.Desc_Corta).max(20).required("Ingrese descripción corta")},
        {"Cod. Sunat", cod_sunat},
        flag("Documento tributario", oreg.Tributario),
        flag("Este Documento se Emite", oreg.Emite)
            .check(is_used, "El documento se debe emitir o recepcionar"),
        flag("Este Documento se Recepciona", oreg.Recep),
        flag("Se emite electrónicamente", oreg.ModElect)
            .check(can_be_sent, "Un documento electronico debe de ser emitido"),
        flag("Es de valor inverso", oreg.Inverso),
        active(oreg.Estado),
    });
}

frm_control_series::frm_control_series()
    : frm_base("Control de Serie"), series_({col("Documento", "Desc_Larga").wide(), col("Serie", "CodSerie"),
                                             col("Correlativo", "Correlativo").amount(0)})
{
    // A change of site reloads the grid without naming a series to select.
    locales_.lines(10).on_change([this] { cargar_series(); });
    btn& agregar = button("&Agregar", "list-add", [this] {
        // Leaving the form without saving gives no id, and the grid stays as it is. Otherwise the
        // series are queried again, so that the new one is listed, and its id is passed on to be
        // selected.
        if (const auto id = show_modal<frm_add_serie>(locales_.value()))
            cargar_series(*id);
    });
    set_layout(
        vbox{hbox{group("Locales", locales_), grow(group("Series", series_.lines(10)))}, buttons({agregar})});
}

bool frm_control_series::prepare()
{
    // Nothing loads the grid directly on opening; it is filled by the change handler of the site
    // list, which this choice sets off.
    locales_.choose_first();
    return true;
}

void frm_control_series::cargar_series(const QString& id_serie)
{
    series_.set_rows(contabilidad::lista_series(locales_.value()), "Id_Serie", id_serie);
}

// The empty id makes this a new record every time, which is why neither an update function nor an
// edit caption is given.
frm_add_serie::frm_add_serie(const QString& id_local)
    : record_form({.id_tabla = "CTB05",
                   .new_caption = "Registro de Serie",
                   .saved = "Serie agregada correctamente",
                   .insert = contabilidad::serie_insertar},
                  {})
{
    // No control writes the site, so it is put in the record here; prepare() then tests it.
    oreg.Id_Local = id_local;
    // The document lookup is limited to types with Emite at 1, so a type that is only received
    // cannot be given a series.
    set_layout(form{
        {"Local de Emisión", shown(sistema::registro_a_objeto<gen_locales>(id_local).Desc_Larga)},
        {"Serie", text(oreg.CodSerie).max(4).required("Ingrese serie del documento")},
        {"Documento", make<cnttabla>(lookup_source{"CTB03", "Id_DocTrib", "Desc_Larga", "Emite", "1"})
                          .bind(oreg.Id_DocTrib)
                          .required("Seleccione documento relacioando")},
        active(oreg.Estado),
    });
}

bool frm_add_serie::before_save()
{
    // For a duplicate, refuse() gives the message and its false result keeps the series from being
    // stored.
    return !contabilidad::serie_existe(oreg) || refuse("La serie ya existe para este tipo de documento");
}

} // namespace morvel
