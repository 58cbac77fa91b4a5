/*
 * Provides the controls that the invoicing screens share: the document and its series, the buyer,
 * and the price list. Each choice resets what depends on it: a new type clears series and number,
 * and a new identity type or number clears the buyer. cntcliente looks the buyer up when the
 * number box is left, and id_cliente records whether that has been done.
 */
#include "billing/screens/invoicing_controls.h"

#include "billing/data/contabilidad.h"
#include "clients/data/comercial.h"

namespace morvel {
namespace {

constexpr int number_width = 8;

void on_choice(cmb& list, const std::function<void()>& handler)
{
    list.on_change(handler);
    // The only entry may have been chosen in the constructor, before the caller could attach a
    // handler. Without this call that first choice would go unnoticed.
    if (!list.empty())
        handler();
}

} // namespace

// The series are read once, here. Both lists and the number preview work from that copy, so a
// number used elsewhere in the meantime does not show.
cntcomprobante::cntcomprobante() : qSeries(contabilidad::lista_series(oLoc.Id_Local))
{
    CmbComprobante.set_options(options_of(qSeries.distinct("Id_DocTrib"), "Desc_Larga", "Id_DocTrib"))
        .on_change([this] { choose_document(); });
    CmbSerie.named("Serie").chars(8).read_only().on_change([this] { show_next_number(); });
    txtCorrelativo.named("Correlativo").chars(number_width + 1).read_only();
    set_layout(hbox{grow(captioned("Comprobante a Emitir", CmbComprobante)),
                    captioned("Serie - Correlativo", hbox{CmbSerie, txtCorrelativo})});

    // Placed after the handlers are attached, so that choosing the only type also fills the
    // series.
    CmbComprobante.choose_if_only();
    if (qSeries.empty())
        CmbComprobante.read_only();
}

cntcomprobante& cntcomprobante::on_document(std::function<void()> handler)
{
    on_choice(CmbComprobante, handler);
    return *this;
}

void cntcomprobante::choose_document()
{
    txtCorrelativo.clear_value();
    CmbSerie.set_options(
        options_of(qSeries.where("Id_DocTrib", CmbComprobante.value()), "CodSerie", "Id_Serie"));
    CmbSerie.choose_if_only();
    // The visibility test keeps the focus from being moved while the control is still being built.
    if (CmbSerie.empty() && isVisible())
        CmbSerie.focus();
}

void cntcomprobante::show_next_number()
{
    const record serie = qSeries.find("Id_Serie", CmbSerie.value());
    // The number shown is one past the last used: a Correlativo of 99 gives 00000100. With no
    // series chosen the box is empty.
    txtCorrelativo.set_value(serie ? zero_padded(serie.integer("Correlativo") + 1, number_width) : "");
}

cntcliente::cntcliente()
{
    CmbDoc.on_change([this] { choose_identity_type(); });
    TxtNumero.chars(16)
        .enabled_when([this] { return !CmbDoc.empty(); })
        .on_change([this] { forget_buyer(); })
        .on_leave([this] { return leave_number(); });
    set_layout(form{{"Documento", CmbDoc, "Num. Documento", TxtNumero},
                    {"Razón Social", EdtRSocial.max(160).read_only()},
                    {"Dirección", EdtDireccion.read_only()}});
}

bool cntcliente::cargar_doctributario(const QString& id_doctrib)
{
    // Without a type there is nothing to offer, and the control keeps what it holds.
    if (id_doctrib.isEmpty())
        return false;
    TxtNumero.clear_value();
    forget_buyer();
    CmbDoc.set_options(
        options_of(contabilidad::identificacion_x_docemitir(id_doctrib), "Desc_Corta", "Id_DocIdent"));
    CmbDoc.choose_if_only();
    return CmbDoc.count() > 0;
}

void cntcliente::choose_identity_type()
{
    odocident = sistema::registro_a_objeto<gen_docidentidad>(CmbDoc.value());
    TxtNumero.clear_value();
    forget_buyer();
    // Caps the typing at the width of the identity document. With an Ancho of 8, a ninth character
    // is kept out here and a seventh is refused as too short by leave_number.
    TxtNumero.max(odocident.Ancho);
    if (isVisible())
        TxtNumero.focus();
}

// Decides whether the user may leave the number box. An empty box lets go, so the user is not
// trapped in it; a new number must have the exact length and be looked up without failure.
bool cntcliente::leave_number()
{
    // Passing through a number that was already looked up must not undo what was typed after it.
    if (TxtNumero.empty() || !id_cliente.isEmpty())
        return true;
    if (TxtNumero.value().size() != odocident.Ancho)
        return refuse(QString("El número de %1 debe tener %2 caracteres")
                          .arg(odocident.Desc_Corta)
                          .arg(odocident.Ancho));
    return cargar_datos();
}

bool cntcliente::cargar_datos()
{
    if (CmbDoc.empty() || TxtNumero.empty())
        return false;
    // Forgets the former buyer before the lookup, so a failed read cannot leave an old name beside
    // a new number.
    forget_buyer();
    const auto id = comercial::obtener_idcliente_x_docidentidad(CmbDoc.value(), TxtNumero.value());
    if (!id)
        return false;

    // The number was read without trouble but belongs to no client, so the name is opened for
    // typing. Otherwise name and address come from the client's record.
    if (*id == "X") {
        EdtRSocial.read_only(false);
    } else {
        ocliente = comercial::registro_a_objeto<com_clientes>(*id);
        if (!ocliente.Valido)
            return false;
        EdtRSocial.set_value(ocliente.RazSocial);
        EdtDireccion.set_value(ocliente.Direccion);
    }
    EdtDireccion.read_only(false);
    // Set last, once the lookup has succeeded. Until then it stays empty, and leaving the box
    // tries again.
    id_cliente = *id;
    return true;
}

void cntcliente::forget_buyer()
{
    // An empty id also makes leave_number look the number up the next time the box is left.
    id_cliente.clear();
    ocliente = {};
    EdtRSocial.clear_value();
    EdtDireccion.clear_value();
}

cmblistaprecios::cmblistaprecios()
    : cmb(options_of(comercial::lista_precios_activas(), "Desc_Local", "Id_Local"))
{
    // Runs before a caller can attach a handler; on_list makes up for that by calling the handler
    // at once.
    choose_if_only();
}

cmblistaprecios& cmblistaprecios::on_list(std::function<void()> handler)
{
    on_choice(*this, handler);
    return *this;
}

} // namespace morvel
