/*
 * Fills linea_, one line of a document, and returns it when the user adds it. The origin decides
 * the path: "M" takes a typed or searched item and a price from a price list, "L" takes item,
 * quantity and price from a settlement of the client. Both go through carga_item(), which starts
 * from an empty line, and end in calcular_importe(), which copies the boxes into linea_ and
 * recomputes it. The checks and the amounts on screen read linea_, so it must be kept in step with
 * the boxes.
 */
#include "billing/screens/frm_add_item_comprobante.h"

#include "billing/screens/item_pickers.h"
#include "clients/data/comercial.h"

namespace morvel {

// An empty id becomes "X", the value elegir_origen() tests to turn settlements down.
frm_add_item_comprobante::frm_add_item_comprobante(const QString& id_cliente)
    : modal_form("Agregar Item al comprobante"), id_cliente_(id_cliente.isEmpty() ? "X" : id_cliente)
{
    state_checks();
    origen_.on_change([this] { elegir_origen(); });
    id_item_.max(5).enabled_when([this] { return origen_.value() == "M"; }).on_leave([this] {
        // Typing 12 looks up 00012. An item that is already loaded is not loaded again, because
        // carga_item() would wipe the quantity, price and discount entered for it.
        const QString typed = zero_padded(id_item_.value(), 5);
        return id_item_.empty() || typed == linea_.Id_Item || carga_item(typed);
    });
    btn& search = make<btnimg>("buscar.png", "Buscar Item").on_click([this] { buscar(); });
    // The default comes from the settings. limpiar() leaves this control alone, so a type chosen
    // by the user survives a change of item.
    afectacion_.set_value(oSet.text("CTB04"));
    // A settled line is billed at the settlement's price, which no price list may replace.
    lista_
        .enabled_when(
            [this] { return origen_.value() == "M" && !linea_.Id_Item.isEmpty() && lista_.count() > 1; })
        .on_change([this] { tomar_precio(); });
    agregar_.primary().on_click([this] { agregar(); });

    set_layout(vbox{form{{"Origen de Item:", origen_},
                         {"Id. Item:", hbox{id_item_, search, spring()}},
                         {"Descripción:", text(linea_.Descripcion).read_only()},
                         {"Desc. Adicional:", adicional_},
                         {"Und. Medida:", unidad_.read_only()},
                         {"Tipo Afectación:", afectacion_},
                         {"Lista de Precios:", lista_}},
                    group("Importes", importes()), buttons({agregar_})});
}

void frm_add_item_comprobante::state_checks()
{
    origen_.required("Seleccione Origen de Item");
    // The text alone is not enough: linea_.Id_Item is filled only when carga_item() has accepted
    // the item.
    id_item_.check([this] { return !id_item_.empty() && !linea_.Id_Item.isEmpty(); }, "Ingrese Id. Item");
    afectacion_.required("Debe de seleccinar un tipo de afectación");
    // A settled line brings its own price, so it may go without a list.
    lista_.check([this] { return origen_.value() == "L" || !lista_.empty(); }, "Seleccione lista de precio");
    cantidad_.required("Ingrese Cantidad");
    precio_.required("Ingrese Precio Unitario");
    // A line of 0.00 without a discount stops here. One that a discount brought down to 0.00
    // passes, and is left to the next check, whose message explains the cause.
    descuento_.check([this] { return linea_.Importe_Total != 0 || linea_.Descuento != 0; },
                     "No se puede agreagr un item con 0.00 de monto total");
    // SUNAT refuses a taxed line whose base is 0.00.
    descuento_.check([this] { return linea_.Descuento <= 0 || linea_.Base_IGV > 0; },
                     "El descuento deja el item sin base imponible: ingrese un descuento menor que el "
                     "Valor Venta");
}

part frm_add_item_comprobante::importes()
{
    for (txtmonto* box : {&cantidad_, &precio_, &descuento_})
        box->on_change([this] { calcular_importe(); });
    // Locked until liberar_precio() sets the flag; limpiar() resets it, so the permission is asked
    // for again with the next item.
    precio_.enabled_when([this] { return precio_libre_; });
    editar_precio_.on_click([this] { liberar_precio(); }).enabled_when([this] {
        return !linea_.Id_Item.isEmpty() && !lista_.empty();
    });
    // From the quantity, Enter stops at this button only when there is no price yet.
    cantidad_.on_leave([this] {
        editar_precio_.setFocusPolicy(precio_.empty() ? Qt::StrongFocus : Qt::ClickFocus);
        return true;
    });

    // The boxes are tied to fields of linea_ by reference, so linea_ must be assigned in place, as
    // limpiar() does, and show_record() called after a change.
    const auto computed = [this](decimal& importe) -> part {
        return amount(importe, "99,999.99").read_only();
    };
    return form{
        {"Cantidad", cantidad_, "Precio Unitario", hbox{precio_, editar_precio_}, "Descuento", descuento_},
        {"Valor Unitario", computed(linea_.Valor_Unitario), "Valor Venta", computed(linea_.Valor_Venta),
         "Base I.G.V.", computed(linea_.Base_IGV)},
        {"Porcentaje I.G.V.", computed(linea_.Porcentaje_IGV), "Importe I.G.V.", computed(linea_.Importe_IGV),
         "Importe I.S.C.", computed(linea_.Importe_ISC)},
        {"Importe ICBPER", computed(linea_.Importe_ICBPER), "ImporteTotal", computed(linea_.Importe_Total)}};
}

void frm_add_item_comprobante::elegir_origen()
{
    // Falls back to manual entry, since without a client there are no settlements to choose from.
    if (origen_.value() == "L" && id_cliente_ == "X") {
        mensaje("No tiene cliente seleccionado");
        origen_.set_value("M");
    }
    limpiar();
}

void frm_add_item_comprobante::limpiar()
{
    linea_ = {};
    precio_libre_ = false;
    id_item_.clear_value();
    adicional_.clear_value();
    unidad_.clear_value();
    // With a single price list the choice is kept, which lets carga_item() price the item at once.
    if (lista_.count() > 1)
        lista_.clear_value();
    for (txtmonto* box : {&cantidad_, &precio_, &descuento_})
        box->clear_value();
    show_record();
}

bool frm_add_item_comprobante::carga_item(const QString& id_item)
{
    // Clearing comes first, so a refused item leaves an empty line and not the data of the one
    // before.
    limpiar();
    const auto item = sistema::registro_a_objeto<log_items>(id_item);
    if (!item.Valido)
        return refuse("El item no esta registrado");
    if (item.Comercial == 0)
        return refuse("El item no pude ser facturado");

    const auto unit = sistema::registro_a_objeto<log_undmedida>(item.Id_UM_Consumo);
    // The SUNAT code goes in brackets after the unit's name: with the code NIU, the suffix is "
    // (NIU)".
    const QString code = " (" + unit.Cod_Sunat + ')';
    id_item_.set_value(item.Id_Item);
    unidad_.set_value(unit.Desc_Larga + code);
    linea_.Id_Item = item.Id_Item;
    linea_.Descripcion = item.Desc_Larga;
    linea_.Id_UM_Desc = unit.Desc_Corta + code;
    show_record();
    // With several lists limpiar() has emptied the choice, and the price waits until the user
    // picks one.
    if (!lista_.empty())
        tomar_precio();
    return true;
}

void frm_add_item_comprobante::buscar()
{
    if (origen_.value() == "M") {
        if (const auto id_item = show_modal<frm_selitem_facturar>())
            carga_item(*id_item);
    } else if (origen_.value() == "L") {
        // One that did not open has said why.
        frm_selitem_factura_liquida picker(id_cliente_);
        if (!picker.present(Qt::ApplicationModal))
            return;
        if (picker.retorno)
            cargar_liquidado(*picker.retorno);
        else
            mensaje("No se pudo cargar datos del item");
    }
}

void frm_add_item_comprobante::cargar_liquidado(const record& liquidado)
{
    // Has to run first: it resets the whole line, including the Identificador and the amounts set
    // below.
    if (!carga_item(liquidado.text("Id_Item")))
        return;
    adicional_.set_value(QString("DE LA LIQUIDACIÓN: %1 GENERADA EL: %2 DEL PERIODO DEL %3 AL %4")
                             .arg(liquidado.text("Id_Liquidacion"), liquidado.text("Fec_Generacion"),
                                  liquidado.text("Fec_Desde"), liquidado.text("Fec_Hasta")));
    // The list is set before the price because its change handler calls tomar_precio(), which
    // would overwrite the settlement's price.
    if (lista_.count() > 1)
        lista_.set_value(liquidado.text("Id_Local"));
    precio_.set_value(liquidado.number("PUnitario"));
    cantidad_.set_value(liquidado.number("Cantidad"));
    // Ties the line to the settled entry it came from; a manual line keeps this empty.
    linea_.Identificador = liquidado.text("Identificador");
    calcular_importe();
    agregar_.focus();
}

void frm_add_item_comprobante::tomar_precio()
{
    // An item without a price in the chosen list gets 0.
    precio_.set_value(
        comercial::obtener_precio_venta_item_x_local(linea_.Id_Item, lista_.value()).value_or(0));
    calcular_importe();
    // Moves on only if the user was at the list, not when the price is taken while an item loads.
    if (lista_.hasFocus())
        cantidad_.focus();
}

void frm_add_item_comprobante::liberar_precio()
{
    if (!sistema::verificar_atributo_user("014"))
        return mensaje("El usuario no tiene atributo para cambiar el precio unitario en facturación");
    precio_libre_ = true;
    // The flag is no control, so changing it notifies nobody. The conditions are applied by hand
    // before the focus moves, as a disabled box cannot take it.
    control_base::apply_conditions(this);
    precio_.focus();
}

void frm_add_item_comprobante::calcular_importe()
{
    linea_.Cantidad = cantidad_.value();
    linea_.Precio_Unitario = precio_.value();
    linea_.Descuento = descuento_.value();
    linea_.calcular_importe();
    show_record();
}

void frm_add_item_comprobante::agregar()
{
    if (!passes_checks())
        return;
    // These three controls are not bound to the line, so their values are copied just before it is
    // returned.
    linea_.Origen = origen_.value();
    linea_.Desc_Adicional = adicional_.value();
    linea_.Tipo_Afectacion = afectacion_.value();
    finish(linea_);
}

} // namespace morvel
