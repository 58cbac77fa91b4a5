#include "clients/screens/datos_adicionales.h"

#include "clients/data/diners.h"

namespace morvel {

frm_datosadicionales_cliente::frm_datosadicionales_cliente(const QString& id_cliente)
    : catalogue_list(
          {.columns = {col("Nombre del Dato", "Nombre_Campo").wide().chars(40),
                       col("Tipo de Valor", "Desc_Tipo"), col("Obligatorio", "Obligatorio").check()},
           .key = "Id_Registro",
           .rows = [=] { return comercial::listado_datos_adic_cliente(id_cliente); },
           .edit = [=](const QString& id) { return show_modal<frm_datoadicional_dato>(id_cliente, id); }}),
      cliente_(comercial::registro_a_objeto<com_clientes>(id_cliente))
{
    setWindowTitle("Listado de Datos adicionales: " + cliente_.RazSocial);
}

frm_datoadicional_dato::frm_datoadicional_dato(const QString& id_cliente, const QString& id)
    : record_form({.id_tabla = "COM04",
                   .site_id = true,
                   .new_caption = "Registro de nuevo dato",
                   .edit_caption = "Edición de registro de dato",
                   .saved = "Datos del dato grabado",
                   .insert = comercial::adicdato_insertar,
                   .update = comercial::adicdato_modificar},
                  id)
{
    oreg.Id_Cliente = id_cliente;
    const options value_types{{"Caracter", "C"}, {"Numerico", "N"}, {"Fecha", "F"}};
    set_layout(form{
        {"Id. Registro", key(oreg.Id_Registro)},
        {"Nombre del Dato", text(oreg.Nombre_Campo).max(40).required("Ingrese nombre de dato")},
        {"Tipo de Dato", choice(oreg.Tipo_Valor, value_types).required("Seleccione tipo de dato")},
        flag("Dato Obligatorio", oreg.Obligatorio),
    });
}

frm_datos_adiciona_comensal::frm_datos_adiciona_comensal(const QString& id_comensal)
    : diner_form({}, id_comensal),
      datos_({col("Dato", "Nombre_Campo").chars(28), col("Valor", "Valor_Dato").chars(32)})
{
    setWindowTitle("Datos Adicionales: " + surnames_and_names(comensal));
    datos_.lines(10).on_activate([this](const record& field) { edit(field); });
    set_layout(vbox{datos_, label("Con doble clic o Enter se registra el valor de un dato.").note()});
}

bool frm_datos_adiciona_comensal::load()
{
    const result_set rows = comercial::datos_adicionales_comensal(comensal.Id_Registro);
    datos_.set_rows(rows, "Id_RegCampo", datos_.current().text("Id_RegCampo"));
    return bool(rows);
}

void frm_datos_adiciona_comensal::edit(const record& field)
{
    const QString id_campo = field.text("Id_RegCampo");
    const auto store = [&](const value& given) {
        return diners::grabar_dato(comensal.Id_Registro, id_campo, given);
    };
    if (show_modal<frm_regdatoadicional>(id_campo, field.text("Id_RegDato"), store))
        load();
}

template <class Box, class T>
void frm_regdatoadicional::ask_with(Box& box, const T& stored)
{
    box.set_value(stored);
    btn& registrar = button("&Registrar", "document-save", [this, &box] {
                         if (store_(box.value()))
                             finish(box.value());
                     }).primary();
    set_layout(
        vbox{form{{"Dato", shown(campo_.Nombre_Campo).chars(40)}, {"Valor", box}}, buttons({registrar})});
}

frm_regdatoadicional::frm_regdatoadicional(const QString& id_campo, const QString& id_dato,
                                           std::function<bool(const value&)> store)
    : modal_form("Registro de Dato Adicional"),
      campo_(comercial::registro_a_objeto<com_datos_adicional_clientes>(id_campo)), store_(std::move(store))
{
    const auto dato = comercial::registro_a_objeto<com_datos_adicional_comensal>(id_dato);
    readable_ = campo_.Valido && (id_dato.isEmpty() || dato.Valido);
    const value stored = value::typed(campo_.Tipo_Valor, dato.Valor);
    if (campo_.Tipo_Valor == "N")
        ask_with(make<txtmonto>("-999,999,999.99"), stored.number());
    else if (campo_.Tipo_Valor == "F")
        ask_with(make<txtfecha>(), stored.date());
    else
        ask_with(make<txt>(), stored.text());
}

} // namespace morvel
