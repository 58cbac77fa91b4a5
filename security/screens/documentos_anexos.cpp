#include "security/screens/documentos_anexos.h"

#include "security/data/personnel_file.h"

namespace morvel {

namespace {

bool has_file(const record& row) { return row.text("Archivo") != no_id; }

void open_file(const record& row)
{
    if (has_file(row))
        rechum::abrir_file(row.text("Archivo"));
    else
        mensaje("No tiene cargada la versión digital del documento");
}

} // namespace

frm_docanexo_rhs::frm_docanexo_rhs(const QString& id_personal)
    : frm_base("Relacion de Documentos Anexos del Personal"), id_personal_(id_personal),
      grid_({col("Código Documento", "CodDocumento").wide(), col("Fecha Emisión", "Fec_Emision").date(),
             col("Fecha Vencimiento", "Fec_Vencim").date(), col("Estado", "Desc_Estado").chars(10),
             col::ticks("", has_file)})
{
    types_.lines(8).chars(28).on_change([this] { show_type(); });
    grid_.lines(7).on_current([this](const record& row) { show_texts(row); }).on_activate(open_file);
    btn& add = make<btnimg>("add.png", "Agregar Documento", 32).on_click([this] {
        if (const auto id = show_modal<frm_add_adjuntar_doc_personal>(id_personal_))
            load(*id);
    });
    set_layout(vbox{
        hbox{grow(person_.lines(3).read_only().named("Personal")), add},
        hbox{types_, grow(grid_)},
        label("Doble click sobre liena para ver el documento").note(),
        tiles(2, {captioned("Caracteristicas", caracteristica_.lines(3).read_only()),
                  captioned("Anotación", anotacion_.lines(3).read_only())}),
    });
}

bool frm_docanexo_rhs::load(const QString& id_registro)
{
    const result_set rows = rechum::docanexos_x_personal(id_personal_);
    if (!rows)
        return false;
    const record person = rows.first();
    person_.set_value(person.text("Id_Personal") + " - " + person.text("NomPersonal") + '\n' +
                      person.text("Area") + '\n' + person.text("Cargo"));
    documents_ = rows.where([](const record& row) { return !row.text("Id_Registro").isEmpty(); });

    const record wanted = documents_.find("Id_Registro", id_registro);
    types_.set_options(options_of(documents_.distinct("IdRegDocumento"), "Documento", "IdRegDocumento"));
    types_.set_value((wanted ? wanted : documents_.first()).text("IdRegDocumento"));
    show_type(id_registro);
    return true;
}

void frm_docanexo_rhs::show_type(const QString& id_registro)
{
    grid_.set_rows(documents_.where("IdRegDocumento", types_.value()), "Id_Registro", id_registro);
}

void frm_docanexo_rhs::show_texts(const record& row)
{
    const auto document = rechum::registro_a_objeto<rhs_doc_adjuntos>(row.text("Id_Registro"));
    caracteristica_.set_value(document.Caracteristica);
    anotacion_.set_value(document.Anotacion);
}

frm_add_adjuntar_doc_personal::frm_add_adjuntar_doc_personal(const QString& id_personal)
    : record_form({.id_tabla = "GEN03",
                   .counter = "RHS07",
                   .site_id = true,
                   .new_caption = "Registro de Documento Adjunto",
                   .saved = "Documento registrado"},
                  {})
{
    oreg.Id_Personal = id_personal;
    const auto has_type = [this] { return !type_.empty(); };
    type_.bind(oreg.Id_Documento).on_change([this] { start_over(); });
    btnGrabar.enabled_when(has_type).setText("&Registrar");

    cnt& fields = make<cnt>().enabled_when(has_type);
    details().fill(fields, 0);
    set_layout(vbox{captioned("Seleccione Documento", type_), fields});
}

part frm_add_adjuntar_doc_personal::details()
{
    code_.bind(oreg.CodDocumento).max(20).chars(22).required("Ingrese código de documento");
    txtfecha& issued = date(oreg.Fec_Emision).required("Ingrese fecha de emision");
    txtfecha& expiry = date(oreg.Fec_Vencim).enabled_when([this] { return oreg.Vencimiento == 1; });
    expiry.check([this] { return oreg.Vencimiento == 0 || oreg.Fec_Vencim.isValid(); },
                 "Ingrese fecha de vencimiento");
    return form{
        {"Código de Documento", code_},
        {"Fecha de Emisión", issued},
        flag("El Documento caduca", oreg.Vencimiento).on_change([&expiry] { expiry.clear_value(); }),
        {"Fecha de Venc.", expiry},
        {"Caracteristicas", memo(oreg.Caracteristica)},
        {"Anotación", memo(oreg.Anotacion)},
        {"Archivo", file_},
    };
}

void frm_add_adjuntar_doc_personal::start_over()
{
    if (type_.empty())
        return;
    oreg = {.Id_Personal = oreg.Id_Personal, .Id_Documento = oreg.Id_Documento, .Vencimiento = 1};
    show_record();
    file_.clear_value();
    code_.focus();
}

bool frm_add_adjuntar_doc_personal::store()
{
    const auto mode = personnel_file::add_document(oreg, file_.value());
    accion = mode.value_or(accion);
    return mode.has_value();
}

} // namespace morvel
