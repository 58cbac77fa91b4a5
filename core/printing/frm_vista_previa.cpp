/*
 * Shows a report in Qt's preview widget, which asks for the pages to be painted when it needs
 * them. The page box and the widget follow each other, and the print button paints nothing itself:
 * it only closes the form with true.
 */
#include "core/printing/frm_vista_previa.h"

namespace morvel {

frm_vista_previa::frm_vista_previa(const report& pages)
    : modal_form("Vista Previa - " + pages.title()), pagina_(1, int(pages.page_count()))
{
    // So that the chosen printer's papers and margins do not bend the layout's.
    paper_.setOutputFormat(QPrinter::PdfFormat);
    paper_.setFullPage(true);
    // The report is held by reference, so it must outlive this form.
    connect(&view_, &QPrintPreviewWidget::paintRequested, [&pages](QPrinter* paper) { pages.print(*paper); });
    // Keeps the page box right when the view moves by itself, as when the user scrolls.
    connect(&view_, &QPrintPreviewWidget::previewChanged, this,
            [this] { pagina_.set_value(view_.currentPage()); });
    view_.setMinimumSize(1000, 590);
    // A roll is one long page and is shown whole; a sheet fills the width.
    view_.setZoomMode(pages.is_roll() ? QPrintPreviewWidget::FitInView : QPrintPreviewWidget::FitToWidth);
    pagina_.on_change([this] { view_.setCurrentPage(pagina_.value()); });

    set_layout(vbox{hbox{form{{"Página", pagina_}}, label(QString("de %1").arg(pages.page_count())),
                         tool("zoom-out", "Alejar", [this] { view_.zoomOut(1.25); }),
                         tool("zoom-in", "Acercar", [this] { view_.zoomIn(1.25); }),
                         tool("zoom-fit-width", "Ajustar al ancho", [this] { view_.fitToWidth(); }),
                         tool("zoom-fit-best", "Página completa", [this] { view_.fitInView(); }), spring(),
                         button("&Imprimir", "document-print", [this] { finish(true); }).primary(),
                         button("&Cerrar", "window-close", [this] { reject(); })},
                    grow(view_)});
}

btn& frm_vista_previa::tool(const QString& picture, const QString& tip, std::function<void()> action)
{
    return make<btnimg>(picture, tip).on_click(std::move(action));
}

} // namespace morvel
