#include "core/printing/pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextTable>

namespace morvel {
namespace {

/// The values of `-qt-user-state` in the style sheet.
enum keep { with_next = 1, with_previous = 2 };

/// What is never cut: a row of a table or a line of a paragraph.
struct band {
    qreal top = 0;
    int keeps = 0;
    bool new_page = false;
    strip titles;
};

QRectF area_of(const QTextBlock& block)
{
    return block.document()->documentLayout()->blockBoundingRect(block);
}

qreal row_top(const QTextTable& table, int row)
{
    qreal top = std::numeric_limits<qreal>::max();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        const qreal padding = format.hasProperty(QTextFormat::TableCellTopPadding)
                                  ? format.topPadding()
                                  : table.format().cellPadding();
        top = std::min(top, area_of(cell.firstCursorPosition().block()).top() - padding);
    }
    return top;
}

void add_rows(QList<band>& bands, QTextTable& table)
{
    const QTextTableFormat format = table.format();
    const int title_rows = format.headerRowCount();
    const strip titles =
        title_rows < table.rows() ? strip{row_top(table, 0), row_top(table, title_rows)} : strip();
    // The first band starts above the table's border.
    const qreal table_top = table.document()->documentLayout()->frameBoundingRect(&table).top();
    for (int row = 0; row < table.rows(); ++row) {
        const int marked = table.cellAt(row, 0).firstCursorPosition().block().userState();
        bands += band{.top = row == 0 ? table_top : row_top(table, row),
                      .keeps = row < title_rows ? with_next : marked,
                      .new_page = row == 0 && format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore,
                      .titles = row < title_rows ? strip() : titles};
    }
}

void add_lines(QList<band>& bands, const QTextBlock& block)
{
    // Qt keeps an empty paragraph on either side of a table.
    if (block.text().isEmpty())
        return;
    const qreal top = area_of(block).top();
    for (int line = 0; line < block.layout()->lineCount(); ++line)
        bands += band{.top = top + block.layout()->lineAt(line).y(),
                      .keeps = block.userState(),
                      .new_page = line == 0 && block.blockFormat().pageBreakPolicy() &
                                                   QTextFormat::PageBreak_AlwaysBefore};
}

/// Ends with an empty band at the document's foot.
QList<band> bands_of(const QTextDocument& document)
{
    const qreal foot = document.size().height();
    QList<band> bands;
    for (auto part = document.rootFrame()->begin(); !part.atEnd(); ++part)
        if (auto* table = qobject_cast<QTextTable*>(part.currentFrame()))
            add_rows(bands, *table);
        else
            add_lines(bands, part.currentBlock());
    return bands << band{.top = foot};
}

/// The band that opens the next page, when this one opens with `first` and ends at `limit`.
qsizetype next_opening(const QList<band>& bands, qsizetype first, qreal limit)
{
    qsizetype fits = first, best = first;
    while (fits + 1 < bands.size() && bands[fits + 1].top <= limit) {
        if (bands[++fits].new_page)
            return fits;
        const bool tied = bands[fits - 1].keeps == with_next || bands[fits].keeps == with_previous;
        if (!tied || fits + 1 == bands.size())
            best = fits;
    }
    return best > first ? best : fits;
}

} // namespace

QList<page_content> paginate(const QTextDocument& document, qreal page_height)
{
    const QList<band> bands = bands_of(document);
    QList<page_content> pages;
    qsizetype first = 0;
    qreal top = 0;
    do {
        const strip titles = bands[first].titles.height() < page_height / 2 ? bands[first].titles : strip();
        const qreal limit = top + page_height - titles.height();
        const qsizetype next = next_opening(bands, first, limit);
        // Only a band taller than the page is cut through.
        const qreal bottom = next > first ? bands[next].top : limit;
        pages += page_content{titles, {top, bottom}};
        first = next;
        top = bottom;
    } while (first + 1 < bands.size());
    return pages;
}

} // namespace morvel
