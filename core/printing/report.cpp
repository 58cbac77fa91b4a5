/*
 * Lays a report out in the constructor and paints it on whatever device is asked for. The filled
 * layout is split into a heading and a body, and the body is cut into pages. print() and picture()
 * both go through paint_page(), so paper, PDF and receipt share one layout. Lengths are in units
 * of 1/96 inch until the painter's scale turns them into the device's own.
 */
#include "core/printing/report.h"

#include "core/base/dates.h"
#include "core/base/files.h"
#include "core/system/public_objects.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextTable>

namespace morvel {
namespace {

constexpr qreal pixels_per_inch = 96;
// About 3.78 units, so the 210 mm of an A4 sheet come to about 794.
constexpr qreal mm = pixels_per_inch / 25.4;

constexpr QSizeF a4(210 * mm, 297 * mm);
constexpr QMarginsF sheet_margins(14 * mm, 12 * mm, 14 * mm, 10 * mm);
constexpr qreal band_gap = 3 * mm;

/// A receipt printer's head covers 72 of the 80 mm, and its cutter lies well past the head.
constexpr qreal roll_width = 80 * mm;
constexpr QMarginsF roll_margins(4 * mm, 2 * mm, 4 * mm, 8 * mm);

// Read once for each report, so its pages all carry the same date and time.
published_values common_values()
{
    return {{"empresa", oSet["PRG08"]},
            {"empresa_ruc", oSet["PRG07"]},
            {"empresa_direccion", oSet["PRG09"]},
            {"empresa_telefono", oSet["PRG06"]},
            {"local_actual", oLoc.Desc_Larga},
            {"usuario_actual", oUser.User_Nombre},
            {"hoy", today()},
            {"ahora", numeros_a_hora(minutes_now())}};
}

/// Removes <tag>...</tag> from the HTML and gives what it held.
QString take_element(QString& html, const QString& tag)
{
    // The dot also matches line ends, and the match stops at the first closing tag. The opening
    // tag must have no attributes. Without a match the HTML stays whole and the result is empty.
    const auto found = QRegularExpression("(?s)<" + tag + ">(.*?)</" + tag + '>').match(html);
    if (found.hasMatch())
        html.remove(found.capturedStart(), found.capturedLength());
    return found.captured(1);
}

/// What Qt's style sheets cannot say: a table is as wide as its place unless it states a width.
void widen_tables(QTextFrame& frame)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            if (format.width().type() == QTextLength::VariableLength)
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        // A table inside a cell is a child frame of the outer table.
        widen_tables(*child);
    }
}

/// Paints a strip of the document at the painter's origin, and moves the origin below it.
void paint_strip(QPainter& painter, const QTextDocument& document, strip part)
{
    if (part.height() <= 0)
        return;
    const QRectF area(0, part.top, document.textWidth(), part.height());
    QAbstractTextDocumentLayout::PaintContext context;
    // The default palette has the application's text colour, which may be too light for paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    // Short of the edges, or the neighbouring lines would be in the file, unseen but found by a search.
    context.clip = area.adjusted(0, 1, 0, -1);
    painter.save();
    // A strip from 500 to 700 is drawn 500 higher, so that it starts at the origin; once the
    // painter is restored, the origin moves down by 200 for the next strip.
    painter.translate(0, -part.top);
    // Both edges lie half a unit higher, so strips painted one after another meet without
    // overlapping.
    painter.setClipRect(area.adjusted(-2, -0.5, 2, -0.5));
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.translate(0, part.height());
}

// One unit more than the document's height, because paint_strip() stops short of the lower edge.
// An empty document takes no room.
strip whole(const QTextDocument& document)
{
    return {0, document.isEmpty() ? 0 : document.size().height() + 1};
}

} // namespace

report::report(const QString& layout, const result_set& rows, published_values published)
    : name_(layout), published_(common_values())
{
    // A value given by the caller replaces a common one of the same name.
    published_.insert(published);
    filled_layout body = fill_layout(layout_file(layout + ".html"), rows, published_);
    // Taken from the filled layout, so a title may contain data. It is published before the shared
    // parts are filled, which can then show it; the body was filled without it.
    published_["titulo"] = QTextDocumentFragment::fromHtml(take_element(body.html, "title")).toPlainText();
    const QStringList page = take_element(body.html, "page").split(u' ');
    roll_ = page.contains("roll");
    // A roll's height is not known until its body is laid out. Width, margins and roll_ must be
    // set by then, since laid_out() uses them.
    paper_ = roll_ ? QSizeF(roll_width, 0) : page.contains("landscape") ? a4.transposed() : a4;
    margins_ = roll_ ? roll_margins : sheet_margins;

    const QString company = page.contains("bare") ? "" : shared_part(roll_ ? "ticket" : "cabecera").html;
    // Heading and body are separate documents, so each needs the layout's style.
    const QString own_style = "<style>" + take_element(body.html, "style") + "</style>";
    heading_ = laid_out({own_style + company + take_element(body.html, "header"), body.images});
    // By now the title, page, style and header elements have been taken out, and what is left is
    // the body.
    body_ = laid_out({own_style + body.html, body.images});

    const qreal above = margins_.top() + whole(*heading_).height() + (roll_ ? 0 : band_gap);
    if (roll_) {
        pages_ = {{.body = whole(*body_)}};
        // Never wider than long, which the print system would turn sideways.
        paper_.setHeight(std::max(roll_width, above + whole(*body_).height() + margins_.bottom()));
        return;
    }
    // The footer of the first page stands for all of them in height.
    const qreal room = paper_.height() - above - band_gap - whole(*footer(0)).height() - margins_.bottom();
    // On an upright A4 sheet the body must keep at least 74.25 mm.
    if (room < paper_.height() / 4)
        throw std::runtime_error("La cabecera del reporte no deja lugar a su contenido");
    pages_ = paginate(*body_, room);
}

report::document report::laid_out(const filled_layout& filled) const
{
    auto made = std::make_unique<QTextDocument>();
    QFont font("Liberation Sans");
    font.setPixelSize(roll_ ? 12 : 11);
    // Without hinting, and with design metrics, the text's widths do not depend on the resolution,
    // so lines break alike on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    made->setDefaultFont(font);
    made->setUseDesignMetrics(true);
    made->setUndoRedoEnabled(false);
    made->setDocumentMargin(0);
    made->setBaseUrl(QUrl::fromLocalFile(program_folder() + '/'));
    // Must come before setHtml(), since Qt applies the default style sheet only to HTML set after
    // it.
    made->setDefaultStyleSheet(layout_file("comun/estilo.css") +
                               layout_file(roll_ ? "comun/ticket.css" : "comun/hoja.css"));
    made->setHtml(filled.html);
    // Stored under the full address that the image's relative name resolves to, which is what the
    // document looks up.
    for (const auto& [name, image] : filled.images.asKeyValueRange())
        made->addResource(QTextDocument::ImageResource, made->baseUrl().resolved(name), image);
    widen_tables(*made->rootFrame());
    made->setTextWidth(paper_.shrunkBy(margins_).width());
    return made;
}

// There are no rows here, so a shared part takes its data from the published values; those in
// `more` win over the report's own.
filled_layout report::shared_part(const QString& name, const published_values& more) const
{
    published_values values = published_;
    values.insert(more);
    return fill_layout(layout_file("comun/" + name + ".html"), result_set(QStringList()), values);
}

report::document report::footer(qsizetype page) const
{
    // Pages count from 0 inside and from 1 on paper.
    return laid_out(shared_part("pie", {{"pagina", page + 1}, {"paginas", page_count()}}));
}

QSizeF report::millimetres() const { return paper_ / mm; }

// Each paint_strip() leaves the origin below what it painted, so the order of the calls is the
// order on the page: heading, column titles, group headings, body.
void report::paint_page(QPainter& painter, qsizetype page) const
{
    painter.save();
    painter.translate(margins_.left(), margins_.top());
    paint_strip(painter, *heading_, whole(*heading_));
    painter.translate(0, roll_ ? 0 : band_gap);
    paint_strip(painter, *body_, pages_[page].titles);
    for (const strip& heading : pages_[page].headings)
        paint_strip(painter, *body_, heading);
    paint_strip(painter, *body_, pages_[page].body);
    painter.restore();
    if (roll_)
        return;
    const document foot = footer(page);
    painter.save();
    // Measured from the foot of the paper, so the footer keeps its place under a short last page.
    painter.translate(margins_.left(), paper_.height() - margins_.bottom() - whole(*foot).height());
    paint_strip(painter, *foot, whole(*foot));
    painter.restore();
}

void report::print(QPagedPaintDevice& device) const
{
    const QPageSize size = roll_ ? QPageSize(millimetres(), QPageSize::Millimeter, {}, QPageSize::ExactMatch)
                                 : QPageSize(QPageSize::A4);
    const bool landscape = paper_.width() > paper_.height();
    // Set before the painter opens, or the first page would not have it. The device gets no
    // margins, as paint_page() leaves the report's own.
    device.setPageLayout({size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}});
    QPainter painter(&device);
    // A device of 1200 dots per inch gives 12.5.
    const qreal scale = device.logicalDpiX() / pixels_per_inch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (qsizetype page = 0; page < page_count(); ++page) {
        // Only between pages, so that no blank one follows the last.
        if (page > 0)
            device.newPage();
        paint_page(painter, page);
    }
}

QByteArray report::pdf() const
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(title());
    // The painter ends when print() returns, which completes the PDF before the buffer is read.
    print(writer);
    return file.data();
}

// Paints the first page only, which is the whole of a roll.
QImage report::picture(int dots) const
{
    // The dots span the width between the margins: 576 over a roll's 72 mm make 8 to the
    // millimetre.
    const qreal scale = dots / paper_.shrunkBy(margins_).width();
    QImage image(dots, qCeil(paper_.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Brings the left margin outside the image, so that the text starts at its first dot.
    painter.translate(-margins_.left(), 0);
    paint_page(painter, 0);
    return image;
}

} // namespace morvel
