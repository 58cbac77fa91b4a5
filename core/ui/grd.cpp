/*
 * Turns a result set into a read-only table whose columns are described by col objects. Each col
 * holds functions that derive text, icon and tick from a record; rows_model runs them whenever Qt
 * asks for a cell, so a repaint is enough to show changed state. set_rows feeds the model, refits
 * the widths and settles the current row before telling the handlers once. Row clicks, Enter,
 * Space and row changes end in the handler lists, which receive the current record. Widths are
 * worked out from the rows and titles, then shared out by fit_columns on new rows and on resizing.
 */
#include "core/ui/grd.h"

#include "core/base/dates.h"
#include "core/ui/pictures.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace morvel {
namespace {

constexpr int row_height = 24;
constexpr int cell_padding = 18;
constexpr int wide_column = 280;
constexpr int narrowest_wide_column = 120;
constexpr int widest_column = 300;
// Only the first rows are measured, which bounds the cost of fitting; a longer text further down
// does not widen its column.
constexpr int rows_measured = 200;

/// Qt draws a cell's tick at its left edge.
class centred_tick : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Qt now draws the cell without its own tick, while checkState stays set for the centred
        // one below.
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        const QStyle* style = cell.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        // Shrinks the rectangle only after the whole cell is drawn, or the background would fill
        // just these 14 pixels.
        cell.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, cell.rect);
        cell.state =
            QStyle::State_Enabled | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &cell, painter, cell.widget);
    }
};

} // namespace

col& col::amount(int decimals)
{
    // A text made from the row is kept, and only alignment and width change. The lambda copies the
    // column name, as this col may be a temporary.
    if (!text_)
        text_ = [column = column_, decimals](const record& row) {
            return row[column].is_null() ? QString() : row.number(column).grouped(decimals);
        };
    alignment_ = Qt::AlignRight;
    return chars(7 + decimals);
}

col& col::time()
{
    text_ = [column = column_](const record& row) { return numeros_a_hora(row.integer(column)); };
    return centred().chars(5);
}

col& col::check()
{
    // An empty text keeps the stored 1 or 0 from showing beside the tick.
    text_ = [](const record&) { return QString(); };
    ticked_ = [column = column_](const record& row) { return row.flag(column); };
    return *this;
}

col col::ticks(const QString& title, std::function<bool(const record&)> ticked)
{
    // check() sets a reader for a column without a name; it is replaced below before a row is ever
    // read.
    col made = col(title, QString()).check().chars(2);
    made.ticked_ = std::move(ticked);
    return made;
}

class grd::rows_model : public QAbstractTableModel {
public:
    rows_model(QList<col> columns, QObject* owner) : QAbstractTableModel(owner), columns(std::move(columns))
    {
    }

    void show(const result_set& given)
    {
        // A wrong column name throws here, inside the handler, and not later while Qt paints.
        for (const col& column : std::as_const(columns))
            if (!given.empty())
                column.column_.isEmpty() ? column.text_(given.first()) : given.first().text(column.column_);
        // The reset makes the view drop its current index and selection, so set_rows has to choose
        // a row again.
        beginResetModel();
        rows = given;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? columns[section].title_
                                                                        : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const col& column = columns[index.column()];
        const record& row = rows[index.row()];
        switch (role) {
        case Qt::DisplayRole: return column.text_ ? column.text_(row) : row.text(column.column_);
        case Qt::ToolTipRole:
            // For what a column had to cut short.
            return column.wide_ ? "<p>" + index.data().toString().toHtmlEscaped() + "</p>" : QVariant();
        case Qt::TextAlignmentRole: return int(alignment(column, row) | Qt::AlignVCenter);
        case Qt::CheckStateRole:
            return column.ticked_ ? QVariant(column.ticked_(row) ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::DecorationRole: {
            const QString name = column.icon_ ? column.icon_(row) : QString();
            return name.isEmpty() ? QVariant() : load_icon(name);
        }
        case Qt::BackgroundRole: {
            // An invalid colour must become an empty QVariant, so that the alternating row colours
            // show through.
            const QColor shade = colour ? colour(row) : QColor();
            return shade.isValid() ? shade : QVariant();
        }
        default: return {};
        }
    }

    QList<col> columns;
    result_set rows;
    std::function<QColor(const record&)> colour;

private:
    static Qt::Alignment alignment(const col& column, const record& row)
    {
        // A column made from a function has no value whose type could decide, so it keeps Qt's
        // default side.
        if (column.alignment_ || column.column_.isEmpty())
            return column.alignment_;
        const value& cell = row[column.column_];
        return cell.is_number() ? Qt::AlignRight : cell.is_date() ? Qt::AlignHCenter : Qt::AlignLeft;
    }
};

grd::grd(QList<col> columns)
{
    // fit_columns divides by the number of wide columns, so there must be one. The list itself
    // must not be empty, and the model copies it afterwards.
    if (std::ranges::none_of(columns, &col::wide_))
        columns.last().wide();
    model_ = new rows_model(columns, this);
    setModel(model_);
    for (int at = 0; at < columns.size(); ++at)
        if (columns[at].ticked_)
            setItemDelegateForColumn(at, new centred_tick(this));

    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setIconSize({16, 16});
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(row_height);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);

    // setModel creates the selection model, so this connection has to come after it. While
    // set_rows works, replacing_ holds these calls back.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!replacing_)
            current_changed_(current());
    });
    connect(this, &QTableView::doubleClicked, this, [this] { activated_(current()); });
    connect(this, &QTableView::clicked, this, [this] { click_current(); });
}

void grd::click_current()
{
    if (clicked_.empty() || !current())
        return;
    clicked_(current());
    // A handler may change what ticks or colours are computed from, and the model sends no signal
    // for that.
    viewport()->update();
}

grd& grd::on_title(int column, std::function<void()> handler)
{
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [=, this](int section) {
        if (section == column)
            run_handler(handler);
        viewport()->update();
    });
    return *this;
}

void grd::set_rows(const result_set& rows, QAnyStringView column, const value& wanted)
{
    // Read before the model is reset, so that a reload can return to the same place.
    const int scrolled = verticalScrollBar()->value();
    model_->show(rows);
    fit_columns();

    replacing_ = true;
    // In an empty grid this index is invalid, which leaves no current row.
    setCurrentIndex(model_->index(0, 0));
    if (!column.isEmpty()) {
        // Brings the scroll bar's range up to date with the new rows; otherwise the old position
        // could be clamped to a stale range.
        updateGeometries();
        verticalScrollBar()->setValue(scrolled);
        // If no row matches, the first one stays current and scrollTo brings it into view.
        select(column, wanted);
        scrollTo(currentIndex());
    }
    replacing_ = false;
    // Called once per replacement, even if the row number is unchanged or no row is left. Through
    // run_handler it also applies the conditions when no handler was added.
    current_changed_(current());
}

const result_set& grd::rows() const { return model_->rows; }

record grd::current() const { return currentIndex().isValid() ? rows()[current_position()] : record(); }

bool grd::differs_from_loaded() const
{
    // Compares whole rows by value, so a different order alone is no difference.
    return std::ranges::any_of(rows(), [this](const record& row) {
        return std::ranges::none_of(noted_,
                                    [&row](const record& was) { return was.values() == row.values(); });
    });
}

void grd::select(QAnyStringView column, const value& wanted)
{
    for (int at = 0; at < rows().size(); ++at)
        if (rows()[at][column] == wanted)
            return setCurrentIndex(model_->index(at, 0));
}

grd& grd::row_colour(std::function<QColor(const record&)> colour)
{
    model_->colour = std::move(colour);
    return *this;
}

int grd::natural_width(int column) const
{
    const QFontMetrics metrics = fontMetrics();
    const col& shown = model_->columns[column];
    int width = metrics.horizontalAdvance(u'0') * shown.chars_;
    for (int row = 0; row < std::min<qsizetype>(rows().size(), rows_measured) && !shown.wide_; ++row)
        width = std::max(width, metrics.horizontalAdvance(model_->index(row, column).data().toString()));
    // The cap covers the text only; icon, title and padding can exceed it. A 350 pixel text with
    // an icon gives 300 + 22 + 18 = 340, if the title is narrower.
    width = std::min(width, widest_column) + (shown.icon_ ? iconSize().width() + 6 : 0);
    return std::max(width, metrics.size(0, shown.title_).width()) + cell_padding;
}

int grd::wanted_width(int column) const
{
    return std::max(natural_width(column), model_->columns[column].wide_ ? narrowest_wide_column : 0);
}

int grd::least_width(int column) const
{
    // Only wide columns can shrink: a title of 130 pixels gives 148, one of 80 gives 120. The
    // others return their natural width, so fit_columns never narrows them.
    const col& shown = model_->columns[column];
    return shown.wide_
               ? std::max(fontMetrics().size(0, shown.title_).width() + cell_padding, narrowest_wide_column)
               : natural_width(column);
}

QSize grd::sizeHint() const
{
    int width = verticalScrollBar()->sizeHint().width();
    for (int at = 0; at < model_->columns.size(); ++at)
        width += std::max(natural_width(at), model_->columns[at].wide_ ? wide_column : 0);
    // The default 12 lines ask for 12 * 24 = 288 pixels, besides header and frame.
    return {width, horizontalHeader()->sizeHint().height() + lines_ * row_height + 2 * frameWidth()};
}

QSize grd::minimumSizeHint() const
{
    if (grids_scroll())
        return QTableView::minimumSizeHint();
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (int at = 0; at < model_->columns.size(); ++at)
        width += least_width(at);
    return {width, QTableView::minimumSizeHint().height()};
}

void grd::fit_columns()
{
    QList<int> widths, least;
    for (int at = 0; at < model_->columns.size(); ++at) {
        widths += wanted_width(at);
        least += least_width(at);
    }
    // Negative when the columns need more than the viewport has.
    int spare = viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0);
    // Short of room, the wide columns give up width, the widest first, down to their least, before the grid
    // scrolls.
    while (spare < 0) {
        // Takes one pixel per pass from the widest column above its least. Wide columns of 300 and
        // 200 with a least of 120, short by 150, both end at 175.
        int widest = -1;
        for (int at = 0; at < widths.size(); ++at)
            if (widths[at] > least[at] && (widest < 0 || widths[at] > widths[widest]))
                widest = at;
        // Every column is at its least, so the remaining shortage is left to horizontal scrolling.
        if (widest < 0)
            break;
        --widths[widest];
        ++spare;
    }
    // Whole pixels only: 101 spare over two wide columns gives 50 each and leaves one unused.
    const int share = std::max(spare, 0) / int(std::ranges::count_if(model_->columns, &col::wide_));
    for (int at = 0; at < widths.size(); ++at)
        setColumnWidth(at, widths[at] + (model_->columns[at].wide_ ? share : 0));
}

void grd::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fit_columns();
}

void grd::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Without a handler or a current row, Enter goes on to Qt's own handling. Space never does,
    // even when click_current has nothing to run.
    if (enter && !activated_.empty() && current())
        activated_(current());
    else if (event->key() == Qt::Key_Space)
        click_current();
    else
        QTableView::keyPressEvent(event);
}

} // namespace morvel
