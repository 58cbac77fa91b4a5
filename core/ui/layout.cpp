#include "core/ui/layout.h"

#include "core/ui/buttons.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>

namespace morvel {
namespace {

constexpr int gap = 7;
/// The room that a vertical scroll bar takes.
constexpr int scroll_bar = 18;

QWidget* first_widget(QLayout& layout)
{
    for (int at = 0; QLayoutItem* item = layout.itemAt(at); ++at)
        if (QWidget* found = item->layout() ? first_widget(*item->layout()) : item->widget())
            return found;
    return nullptr;
}

QGridLayout* new_grid()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(gap);
    grid->setHorizontalSpacing(10);
    return grid;
}

/// The cells of `wrapped`: rows of as many as the width holds at their least, each then as wide as the row
/// lets it be up to the width it asks for, and as many rows as that takes.
class wrapping_layout : public QLayout {
public:
    explicit wrapping_layout(int columns) : columns_(columns) { setSpacing(gap); }
    ~wrapping_layout() override { qDeleteAll(cells_); }

    void addItem(QLayoutItem* item) override { cells_ += item; }
    int count() const override { return int(cells_.size()); }
    QLayoutItem* itemAt(int at) const override { return cells_.value(at); }
    QLayoutItem* takeAt(int at) override { return at >= 0 && at < count() ? cells_.takeAt(at) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return height_of(per_row(width)); }
    QSize sizeHint() const override
    {
        const int columns = std::min(columns_, std::max(count(), 1));
        return {across(columns * (wanted().width() + spacing()) - spacing()), height_of(columns)};
    }
    // One row high: the height comes from the width.
    QSize minimumSize() const override { return {across(least().width()), height_of(std::max(count(), 1))}; }

    void setGeometry(const QRect& area) override
    {
        QLayout::setGeometry(area);
        const QRect inside = area.marginsRemoved(contentsMargins());
        const int columns = per_row(area.width());
        const int width =
            std::clamp((inside.width() + spacing()) / columns - spacing(), least().width(), wanted().width());
        for (int at = 0; at < count(); ++at)
            cells_[at]->setGeometry({inside.left() + at % columns * (width + spacing()),
                                     inside.top() + at / columns * (wanted().height() + spacing()), width,
                                     wanted().height()});
    }

private:
    QSize wanted() const { return cells_.isEmpty() ? QSize() : cells_.first()->sizeHint(); }
    QSize least() const { return cells_.isEmpty() ? QSize() : cells_.first()->minimumSize(); }
    int across(int content) const
    {
        const QMargins margins = contentsMargins();
        return margins.left() + margins.right() + std::max(content, 0);
    }
    int per_row(int width) const
    {
        const int room = width - across(0) + spacing();
        return std::clamp(room / std::max(least().width() + spacing(), 1), 1, std::max(count(), 1));
    }
    int height_of(int columns) const
    {
        const QMargins margins = contentsMargins();
        const int rows = (count() + columns - 1) / columns;
        return margins.top() + margins.bottom() +
               std::max(rows * (wanted().height() + spacing()) - spacing(), 0);
    }

    int columns_;
    QList<QLayoutItem*> cells_;
};

/// An hbox that holds parts that yield. Where it has the width that it asks for or more, it is an hbox like
/// any other; where it has less, its parts give up width in turns, each down to its least: first the room
/// between them, then the parts that yield in their own turns, then the others.
class yielding_row : public QBoxLayout {
public:
    yielding_row() : QBoxLayout(LeftToRight) {}

    /// The turn in which the part added next gives way, the lowest first.
    void add_turn(int turn) { turns_ += turn; }

    void setGeometry(const QRect& area) override
    {
        const QRect inside = area.marginsRemoved(contentsMargins());
        if (area.width() >= sizeHint().width() || turns_.size() != count())
            return QBoxLayout::setGeometry(area);
        QLayout::setGeometry(area);

        QList<int> widths, least;
        int shortage = -inside.width();
        bool after_control = false;
        for (int at = 0; at < count(); ++at) {
            QLayoutItem* item = itemAt(at);
            widths += item->sizeHint().width();
            least += item->minimumSize().width();
            shortage += widths.last() + (after_control && !item->isEmpty() ? spacing() : 0);
            after_control = after_control || !item->isEmpty();
        }
        // Of a turn, the part with the most to give gives first, so that they end with as much as each other
        // above their least.
        const auto most_to_give = [&](int turn) {
            int most = -1;
            for (int at = 0; at < count(); ++at)
                if (turns_[at] == turn && widths[at] > least[at] &&
                    (most < 0 || widths[at] - least[at] > widths[most] - least[most]))
                    most = at;
            return most;
        };
        QList<int> turns = turns_;
        std::ranges::sort(turns);
        turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
        for (const int turn : turns)
            for (int giver; shortage > 0 && (giver = most_to_give(turn)) >= 0; --shortage)
                --widths[giver];

        int left = inside.left();
        after_control = false;
        for (int at = 0; at < count(); ++at) {
            QLayoutItem* item = itemAt(at);
            if (!item->isEmpty()) {
                left += after_control ? spacing() : 0;
                after_control = true;
            }
            item->setGeometry({left, inside.top(), widths[at], inside.height()});
            left += widths[at];
        }
    }

private:
    QList<int> turns_;
};

/// Asks for room for its content and a scroll bar beside it, so that the content keeps its width when the
/// bar shows.
class scroll_area : public QScrollArea {
public:
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(scroll_bar, 0); }
};

} // namespace

part part::grown(int share) const
{
    part bigger = *this;
    bigger.share_ = share;
    return bigger;
}

part part::yielding(int turn) const
{
    part yields = *this;
    yields.yields_ = true;
    yields.yielding_turn_ = turn;
    return yields;
}

void part::fill(QWidget& container, int margin) const
{
    QLayout* layout = layout_ ? layout_ : box(Qt::Vertical, {*this}).layout_;
    layout->setContentsMargins(margin, margin, margin, margin);
    container.setLayout(layout);
}

void part::name(const QString& label) const
{
    QWidget* first = layout_ ? first_widget(*layout_) : widget_;
    if (first && first->accessibleName().isEmpty())
        first->setAccessibleName(label.trimmed());
}

void part::place(QGridLayout& grid, int row, int column, int span) const
{
    if (widget_)
        grid.addWidget(widget_, row, column, 1, span,
                       widget_->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft : Qt::Alignment());
    else if (layout_)
        grid.addLayout(layout_, row, column, 1, span, layout_->alignment());
}

part part::box(Qt::Orientation direction, const QList<part>& parts)
{
    auto* row = direction == Qt::Horizontal && std::ranges::any_of(parts, &part::yields_) ? new yielding_row
                                                                                          : nullptr;
    auto* layout =
        row ? row
            : new QBoxLayout(direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setSpacing(gap);
    // The room between the parts gives way first, and the parts that do not yield last.
    int last_turn = 0;
    for (const part& each : parts)
        last_turn = std::max(last_turn, each.yielding_turn_ + 2);
    for (const part& each : parts) {
        if (row)
            row->add_turn(each.room_ > 0 ? 0 : each.yields_ ? 1 + each.yielding_turn_ : last_turn);
        if (each.widget_)
            layout->addWidget(each.widget_, each.share_);
        else if (each.layout_)
            layout->addLayout(each.layout_, each.share_);
        else if (each.room_ > 0 && direction == Qt::Horizontal)
            layout->addSpacerItem(new QSpacerItem(each.room_, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
        else if (each.room_ > 0)
            layout->addSpacerItem(new QSpacerItem(0, each.room_, QSizePolicy::Minimum, QSizePolicy::Maximum));
        else
            layout->addStretch(each.share_);
        if (each.room_ > 0)
            layout->setStretch(layout->count() - 1, each.share_);
    }
    // Room that no control wants goes to the end, instead of spreading the controls apart.
    const auto takes_room = [](const part& each) {
        return each.share_ > 0 || qobject_cast<QGroupBox*>(each.widget_);
    };
    if (std::ranges::none_of(parts, takes_room) && parts.size() > 1)
        layout->setAlignment(direction == Qt::Horizontal ? Qt::AlignLeft : Qt::AlignTop);
    return part(layout);
}

form::form(std::initializer_list<line> lines) : part(new_grid())
{
    auto* grid = static_cast<QGridLayout*>(layout_);
    int columns = 2;
    for (const line& each : lines)
        columns = std::max(columns, 2 * int(each.pairs.size()));

    int row = 0;
    for (const line& each : lines) {
        for (int at = 0; at < each.pairs.size(); ++at) {
            const auto& [label, content] = each.pairs[at];
            const int column = label ? 2 * at + 1 : 0;
            const int span = at + 1 == each.pairs.size() ? columns - column : 1;
            if (label && !label->isEmpty()) {
                auto* caption = new etiqueta(*label);
                caption->setFixedHeight(26);
                grid->addWidget(caption, row, column - 1, Qt::AlignTop);
                content.name(*label);
            }
            content.place(*grid, row, column, span);
        }
        ++row;
    }
    for (int column = 1; column < columns; column += 2)
        grid->setColumnStretch(column, 1);
    grid->setAlignment(Qt::AlignTop);
}

part captioned(const QString& label, const part& control)
{
    control.name(label);
    return vbox{(new etiqueta(label))->note(), control};
}

part group(const QString& title, const part& content)
{
    auto* frame = new QGroupBox(QString(title).replace("&", "&&"));
    content.name(title);
    content.fill(*frame, 9);
    return *frame;
}

part buttons(std::initializer_list<part> commands) { return hbox(QList{spring()} + QList(commands)); }

part tiles(int columns, const QList<part>& cells)
{
    QGridLayout* grid = new_grid();
    grid->setHorizontalSpacing(gap);
    for (int at = 0; at < cells.size(); ++at)
        cells[at].place(*grid, at / columns, at % columns, 1);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    return part(grid);
}

part wrapped(int columns, const QList<part>& cells)
{
    auto* layout = new wrapping_layout(columns);
    for (const part& each : cells)
        layout->addWidget(each.widget_);
    return part(layout);
}

part scrolled(const part& content, int height)
{
    auto* inside = new QWidget;
    content.fill(*inside, 0);
    auto* area = new scroll_area;
    area->setWidget(inside);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumSize(inside->minimumSizeHint().width() + scroll_bar, height);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return *area;
}

pagopc::~pagopc()
{
    // The pages may hold members of the screen that are destroyed later, and must not delete them.
    disconnect();
    while (parentWidget() && count() > 0)
        widget(0)->setParent(parentWidget());
}

pagopc& pagopc::page(const QString& title, const part& content)
{
    auto* sheet = new QWidget;
    content.fill(*sheet, 9);
    addTab(sheet, title);
    return *this;
}

} // namespace morvel
