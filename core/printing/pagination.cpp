#include "core/printing/pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextTable>

#include <numeric>

namespace morvel {
namespace {

/// The values of `-qt-user-state` in the style sheet.
enum mark {
    with_next = 1,
    with_previous = 2,
    group_heading = 3,
    subgroup_heading = 4,
    /// Ends the innermost group.
    subtotal = 5,
    /// Ends every group.
    total = 6,
};

/// 1 for a group's heading, 2 for a subgroup's, 0 for any other row.
int heading_level(int marked) { return marked == group_heading ? 1 : marked == subgroup_heading ? 2 : 0; }

bool keeps_with_next(int marked) { return marked == with_next || heading_level(marked) > 0; }
bool keeps_with_previous(int marked)
{
    return marked == with_previous || marked == subtotal || marked == total;
}

/// What is never cut: a row of a table or a line of a paragraph.
struct band {
    qreal top = 0;
    int keeps = 0;
    bool new_page = false;
    strip titles;
    /// The heading rows of the groups that it goes on with.
    QList<strip> headings;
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
    const qreal table_bottom = table.document()->documentLayout()->frameBoundingRect(&table).bottom();
    QList<strip> open_groups;
    for (int row = 0; row < table.rows(); ++row) {
        const int marked =
            row < title_rows ? with_next : table.cellAt(row, 0).firstCursorPosition().block().userState();
        const int level = heading_level(marked);
        if (level > 0)
            open_groups.resize(std::min(open_groups.size(), qsizetype(level - 1)));
        bands += band{.top = row == 0 ? table_top : row_top(table, row),
                      .keeps = marked,
                      .new_page = row == 0 && format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore,
                      .titles = row < title_rows ? strip() : titles,
                      .headings = open_groups};
        if (level > 0)
            open_groups +=
                strip{row_top(table, row), row + 1 < table.rows() ? row_top(table, row + 1) : table_bottom};
        else if (marked == subtotal && !open_groups.isEmpty())
            open_groups.removeLast();
        else if (marked == total)
            open_groups.clear();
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
        const bool tied = keeps_with_next(bands[fits - 1].keeps) || keeps_with_previous(bands[fits].keeps);
        if (!tied || fits + 1 == bands.size())
            best = fits;
    }
    return best > first ? best : fits;
}

qreal height_of(const QList<strip>& strips)
{
    return std::accumulate(strips.begin(), strips.end(), qreal(0),
                           [](qreal sum, const strip& each) { return sum + each.height(); });
}

} // namespace

QList<page_content> paginate(const QTextDocument& document, qreal page_height)
{
    const QList<band> bands = bands_of(document);
    QList<page_content> pages;
    qsizetype first = 0;
    qreal top = 0;
    do {
        // What is repeated leaves at least half of the page to what goes on.
        const strip titles = bands[first].titles.height() < page_height / 2 ? bands[first].titles : strip();
        QList<strip> headings = bands[first].headings;
        if (titles.height() + height_of(headings) >= page_height / 2)
            headings.clear();
        const qreal limit = top + page_height - titles.height() - height_of(headings);
        const qsizetype next = next_opening(bands, first, limit);
        // Only a band taller than the page is cut through.
        const qreal bottom = next > first ? bands[next].top : limit;
        pages += page_content{titles, headings, {top, bottom}};
        first = next;
        top = bottom;
    } while (first + 1 < bands.size());
    return pages;
}

} // namespace morvel
