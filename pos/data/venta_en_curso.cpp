/*
 * Builds up a sale for one diner in memory, then writes it as text records and registers it.
 * agregar() sends meals through checks of the diner, the diet and the dishes before a line is
 * added, while other items become lines directly. registrar() remembers the ids of stored sales by
 * their text, which lets a collection be retried without selling twice.
 */
#include "pos/data/venta_en_curso.h"

#include "pos/data/caja.h"

namespace morvel {

bool venta_en_curso::agregar(const itmvta& item, int cantidad, const dish_picker& elegir_platos)
{
    // Gives false without a message. Past this point comensal holds a value, which the meal checks
    // dereference.
    if (!admite_items() || !item.Valido)
        return false;
    if (item.Precio_Unit <= 0 || cantidad <= 0)
        return refuse("Debe de ingresar Precio Unitario o Cantidad");
    if (item.es_servicio())
        return agregar_servicio(item, cantidad, elegir_platos);
    agregar_linea(item, cantidad, 0);
    return true;
}

bool venta_en_curso::puede_consumir(const itmvta& item) const
{
    if (!comensal->registrado())
        return refuse("Este item es solo para comensales registrados");
    const result_set answer = caja::verificar_consumo_servicio(comensal->Id_Registro, item.Id_Servicio,
                                                               item.Id_Item, day_id(today()));
    // refuse() shows the message and gives false, so the expression is true only for a read that
    // worked and permits the meal.
    return answer &&
           (answer.first().flag("Permite") || refuse("El comensal ya consumio el maximo permitido"));
}

bool venta_en_curso::agregar_servicio(const itmvta& item, int cantidad, const dish_picker& elegir_platos)
{
    if (!puede_consumir(item))
        return false;
    // The checks that can fail come before platos_ and lineas_ change, so a meal turned down
    // leaves the sale as it was.
    const auto dieta = caja::obtener_habil_dieta_x_comensal_servicio(comensal->Id_Registro, item.Id_Item);
    if (!dieta)
        return false;

    if (oLoc.Cnt_Produc == 1 && elegir_platos) {
        const auto elegidos = elegir_platos(item.Id_Servicio);
        if (!elegidos)
            return false;
        // An empty list is not a refusal: the meal is added without dishes.
        for (const QString& id_programacion : *elegidos)
            platos_ += {item.Id_Item, id_programacion};
    }
    agregar_linea(item, cantidad, *dieta);
    return true;
}

void venta_en_curso::agregar_linea(const itmvta& item, int cantidad, int dieta)
{
    const auto same = std::ranges::find(lineas_, item.Id_Item, &linea::Id_Item);
    // A repeated item only raises the quantity: 2 and then 1 more make one line of 3, which keeps
    // the price and diet value of its first entry.
    if (same != lineas_.end())
        same->Cantd += cantidad;
    else
        lineas_ += {item.Id_Item, item.Descripcion, cantidad, item.Precio_Unit, dieta};
}

result_set venta_en_curso::detalle() const
{
    result_set rows({"Descripcion", "Cantd", "STotal", "PUnit", "Id_Item"});
    for (const linea& each : lineas_)
        rows.append({each.Descripcion, each.Cantd, each.STotal(), each.PUnit, each.Id_Item});
    return rows;
}

decimal venta_en_curso::total() const
{
    decimal sum = 0.00_d;
    for (const linea& each : lineas_)
        sum += each.STotal();
    return sum;
}

document_text venta_en_curso::texto() const
{
    using enum document_text::line_ends;
    const bool rapido = origen_ == origen::registro_rapido;
    // value() throws when there is no diner, which registrar() rules out before it asks for the
    // text.
    const comensal_en_caja& quien = comensal.value();

    document_text text(rapido ? between_records : after_each_record);
    text.add({"CV", oLoc.Id_Local, id_caja_, quien.Id_Registro, quien.Id_DocIdent, quien.NumDocumento,
              quien.nombre()});
    for (const linea& each : lineas_)
        text.add({"DV", each.Id_Item, decimal(each.Cantd).rounded(rapido ? 2 : 0), each.PUnit.rounded(2),
                  each.SrvDieta});
    for (const plato& each : platos_)
        text.add({"DS", each.Id_Programacion, each.Id_Item});
    return text;
}

std::optional<QString> venta_en_curso::registrar()
{
    if (lineas_.isEmpty() || !comensal) {
        mensaje(lineas_.isEmpty() ? "Debe de tener detalle"
                                  : "Identifique al comensal o marque Cliente no Registrado");
        return std::nullopt;
    }
    const document_text text = texto();
    // The text holds diner, lines and dishes, so a change in them makes another key and another
    // sale. Going from one diner to a second and back finds the first one's sale again.
    if (const auto stored = registradas_.constFind(text.text()); stored != registradas_.cend()) {
        // Someone may have annulled it since, which leaves it nothing to collect.
        const result_set por_cobrar = caja::obtener_detalle_venta_x_cobro(*stored);
        // The id stays remembered when the read fails, so a later attempt can ask again instead of
        // storing a duplicate.
        if (!por_cobrar)
            return std::nullopt;
        if (!por_cobrar.empty())
            return *stored;
        // Forgotten because nothing is left to collect; the same text is then registered under a
        // new id.
        registradas_.erase(stored);
    }

    const action_result answer = caja::registrar_venta(text);
    // The assignment both remembers the new id and returns it.
    if (answer)
        return registradas_[text.text()] = answer.id("IdVenta");
    if (answer.refused())
        mensaje("No se pudo grabar la venta\r" + answer.mensaje());
    return std::nullopt;
}

} // namespace morvel
