#include "core/printing/reportes.h"

#include "core/printing/esc_pos.h"
#include "core/printing/frm_imprimir.h"
#include "core/printing/frm_vista_previa.h"
#include "core/system/services.h"
#include "core/system/sistema.h"

namespace morvel {
namespace {

QString media_of(const report& pages)
{
    const QSize paper = pages.millimetres().toSize();
    return pages.is_roll() ? QString("Custom.%1x%2mm").arg(paper.width()).arg(paper.height()) : "A4";
}

} // namespace

bool reportes::imprimir(const result_set& rows, const QString& layout, const published_values& published)
{
    if (!rows)
        return false;
    const std::optional<print_choice> choice = show_modal<frm_imprimir>();
    if (choice)
        configurar_impresora(*choice);
    const bool done = !choice || ejecutar_impresion(rows, layout, published);
    if (lProduccion)
        services.rebuild_menu();
    return done;
}

bool reportes::imprimir_tiketera(const result_set& rows, const QString& layout,
                                 const published_values& published)
{
    if (oLoc.NomImpresora.trimmed().isEmpty())
        return refuse("No tiene impresora de tickets configurada en este local.");
    configurar_impresora({oLoc.NomImpresora});
    tipo_impresora = printer_type::receipt;
    corta_papel = true;
    return ejecutar_impresion(rows, layout, published);
}

void reportes::configurar_impresora(const print_choice& choice)
{
    reiniciar_configuracion();
    impresora = choice.impresora.trimmed();
    vprevia = choice.vprevia;
    copias = choice.copias;
    options_ = choice.options;
    saltos_finales = 2;
}

bool reportes::ejecutar_impresion(const result_set& rows, const QString& layout,
                                  const published_values& published) const
{
    if (!rows)
        return false;
    const report pages(layout, rows, published);
    const bool only_looked_at = vprevia && !show_modal<frm_vista_previa>(pages);
    return only_looked_at || print_copies(pages);
}

bool reportes::print_copies(const report& pages) const
{
    const printer_kind kind = kind_of_printer(impresora);
    if (kind == printer_kind::missing)
        return refuse("La impresora " + impresora + " no está instalada en este equipo.");

    // With no driver in between, a receipt printer would print a PDF's source: it gets the dots instead.
    const bool as_dots = kind == printer_kind::raw && pages.is_roll();
    const QByteArray job = as_dots ? esc_pos::raster(pages.picture(esc_pos::dots_per_line)) : pages.pdf();
    const print_options options = options_ + print_options{{"media", media_of(pages)}};
    for (int copy = 0; copy < copias; ++copy) {
        if (!(as_dots ? send_raw(impresora, pages.name(), job)
                      : send_document(impresora, pages.name(), job, options)))
            return refuse("La impresora " + impresora + " no aceptó el documento.");
        post_impresion();
    }
    return true;
}

bool reportes::post_impresion() const
{
    if (tipo_impresora != printer_type::receipt)
        return true;
    return (saltos_finales <= 0 || avanzar_papel(saltos_finales)) && (!corta_papel || corte_completo());
}

bool reportes::avanzar_papel(int lineas) const { return enviar_comando(esc_pos::line_feeds(lineas)); }

bool reportes::corte_completo() const { return enviar_comando(esc_pos::full_cut()); }

bool reportes::enviar_comando(const QByteArray& bytes) const
{
    return send_raw(impresora.trimmed(), "comando", bytes);
}

} // namespace morvel
