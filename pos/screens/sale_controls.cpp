/*
 * Builds the parts a sale screen is put together from: item buttons, a meal service box, the
 * choice of document and series, and a collection line for a payment method. The first three take
 * their data from the site, while a collection line edits a payment held by the caller. The
 * document box drives the series box, and the amount on a line opens its entity and operation
 * fields.
 */
#include "pos/screens/sale_controls.h"

#include "pos/data/caja.h"

namespace morvel {
namespace {

constexpr int most_panel_buttons = 64;
/// Where there is room; fewer on a small screen.
constexpr int panel_columns = 4;

// The widths, in characters, of the columns of a collection line.
constexpr int method_width = 16, amount_width = 10, entity_width = 30, code_width = 14;

} // namespace

btnitm::btnitm(const QString& etiqueta)
{
    setProperty("role", "tile");
    setMinimumSize(96, 56);
    setMaximumSize(104, 56);
    show_label(etiqueta);
}

cntbotonera::cntbotonera(const std::function<void(const QString&)>& click_botonera)
{
    QList<part> shown;
    for (const record& row : caja::botones_x_local()) {
        // Rows after the sixty-fourth get no button, so the order of the query decides which items
        // are shown.
        if (shown.size() == most_panel_buttons)
            break;
        // Captures the row and the callback by copy, since the loop variable and the constructor's
        // argument may be gone when the button is pressed.
        btn& button =
            (new btnitm(row.text("Etiqueta")))->on_click([=] { click_botonera(row.text("Id_Item")); });
        // Sixty-four stops would stand between the keyboard and "Grabar Venta".
        button.setFocusPolicy(Qt::NoFocus);
        shown += button;
    }
    set_layout(scrolled(wrapped(panel_columns, shown), 240));
}

cmbitmsvrap::cmbitmsvrap()
    : cmb(options_of(caja::serv_alimentacion_x_local(oLoc.Id_Local), "Desc_Larga", "Id_Item"))
{
    // A site with no meal service leaves the box visible but disabled.
    setEnabled(count() > 0);
}

cntselcomprob::cntselcomprob()
{
    CmbDocs.on_change([this] {
        // Filters the rows `set_control` has loaded, with no new query; a document with a single
        // series has it chosen at once.
        const result_set series = qDocEmis.where("Id_DocTrib", CmbDocs.value()).sorted_by("Cod_Serie");
        CmbSeries.set_options(options_of(series, "Cod_Serie", "Id_Serie")).choose_if_only();
    });
    set_layout(hbox{grow(captioned("Comprobante a Emitir", CmbDocs)), captioned("Serie", CmbSeries.chars(8)),
                    captioned("Copias", SnpCp)});
}

void cntselcomprob::set_control(const QString& id_local)
{
    const auto site = caja::registro_a_objeto<gen_locales>(id_local);
    setEnabled(site.ImpTiket == 1);
    // For a site that issues no ticket the control stays disabled and nothing is loaded into it.
    if (site.ImpTiket != 1)
        return;
    SnpCp.set_value(site.NumImpTk);
    // Stored before the documents are offered, because choosing the first one needs these rows to
    // find its series.
    qDocEmis = caja::sel_docfact_emitir(id_local);
    CmbDocs.set_options(options_of(qDocEmis, "Documento", "Id_DocTrib"))
        .read_only(qDocEmis.size() == 1)
        .choose_first();
}

// The bindings and conditions keep references into `pago`, so it must outlive the line and stay at
// the same address; holding the payments in a vector that grows would break this.
cntmpago::cntmpago(cobro_de_venta::pago& pago)
{
    const QString name = pago.medio.Desc_Corta.trimmed();
    const auto mark_amount = [this] {
        set_background(txtMonto, txtMonto.empty() ? QColor() : QColor(128, 255, 128));
    };

    txtMedio.read_only().chars(method_width).set_value(name);
    txtMonto.named(name).chars(amount_width).bind(pago.monto).on_change(mark_amount);
    CntEntidad.named("Entidad " + name).chars(entity_width).bind(pago.id_entidad).enabled_when([&pago] {
        return pago.medio.ReqEntidad == 1 && pago.monto > 0;
    });
    // With an `AnchoCod` of 6 the cashier can leave this box empty or with exactly 6 characters,
    // but not with 4.
    TxtCodOpera.named("Operación " + name)
        .chars(code_width)
        .max(pago.medio.AnchoCod)
        .bind(pago.cod_opera)
        .enabled_when([&pago] { return pago.medio.ReqCodigo == 1 && pago.monto > 0; })
        .on_leave(
            [&pago] { return pago.cod_opera.isEmpty() || pago.cod_opera.size() == pago.medio.AnchoCod; });
    // Colours an amount that `pago` already held, without waiting for a change.
    mark_amount();
    set_layout(hbox{txtMedio, txtMonto, CntEntidad, TxtCodOpera});
    // A subsidy line stays visible, so that its amount can be read, but takes no typing.
    setEnabled(!pago.es_subsidio());
}

part cntmpago::titles()
{
    const auto title = [](const QString& text, int width) -> part {
        return (new etiqueta(text))->chars(width).note();
    };
    // Shares its width constants with the boxes of a line, so that the titles stay above their
    // columns when a width is changed.
    return hbox{title("Medio", method_width), title("Monto", amount_width),
                title("Entidad Financiera", entity_width), title("Cód. Operación", code_width)};
}

void cntmpago::focus_on(decltype(cobro_de_venta::falta::campo) campo)
{
    switch (campo) {
    case cobro_de_venta::falta::monto: return txtMonto.focus();
    case cobro_de_venta::falta::entidad: return CntEntidad.focus();
    case cobro_de_venta::falta::codigo: return TxtCodOpera.focus();
    }
}

} // namespace morvel
