#include "core/ui/choices.h"

#include "core/base/text.h"
#include "core/ui/pictures.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QStylePainter>

namespace morvel {

options options_of(const result_set& rows, QAnyStringView text_column, QAnyStringView key_column)
{
    return options_of(rows, [&](const record& row) {
        return option{row.text(text_column), row.text(key_column)};
    });
}

options options_of(const result_set& rows, const std::function<option(const record&)>& each)
{
    options entries;
    entries.reserve(rows.size());
    for (const record& row : rows)
        entries += each(row);
    return entries;
}

cmb::cmb(const options& entries)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumContentsLength(12);
    setMaxVisibleItems(16);
    set_options(entries);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { edited(); });
}

cmb& cmb::set_options(const options& entries)
{
    quietly([&] {
        clear();
        for (const option& entry : entries)
            addItem(entry.text, entry.key);
        setCurrentIndex(-1);
    });
    clear_value();
    return *this;
}

void cmb::showPopup()
{
    // The list would take its first entry as current without showing it, and the first Down would pass it.
    // An entry set as current, even none, is left as it is.
    if (currentIndex() < 0)
        view()->setCurrentIndex({});
    QComboBox::showPopup();
}

void cmb::paintEvent(QPaintEvent*)
{
    // As QComboBox draws itself, but for the end of a text that is too long.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox box;
    initStyleOption(&box);
    painter.drawComplexControl(QStyle::CC_ComboBox, box);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        box.palette.setBrush(QPalette::ButtonText, box.palette.placeholderText());
        box.currentText = placeholderText();
    }
    // The style sheet's box draws the text in this room, cutting what does not fit.
    const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
    box.currentText = fontMetrics().elidedText(box.currentText, Qt::ElideRight, room.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, box);
}

void cmb::choose_if_only()
{
    setEnabled(count() != 1);
    if (count() == 1)
        choose_first();
}

class lst::entries_model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void show(const options& entries, const QString& pattern)
    {
        beginResetModel();
        all = entries;
        shown.clear();
        for (const option& entry : std::as_const(all))
            if (contains_pattern(entry.searched.isEmpty() ? entry.text : entry.searched, pattern))
                shown += &entry;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(shown.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const option& entry = *shown[index.row()];
        if (role == Qt::DisplayRole)
            return entry.text;
        return role == Qt::DecorationRole && !entry.icon.isEmpty() ? load_icon(entry.icon) : QVariant();
    }

    options all;
    QList<const option*> shown;
};

lst::lst(const options& entries) : entries_(new entries_model(this))
{
    setModel(entries_);
    setUniformItemSizes(true);
    setIconSize({16, 16});
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    set_options(entries);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { edited(); });
    connect(this, &QListView::doubleClicked, this, [this] { activated_(); });
}

lst& lst::set_options(const options& entries)
{
    entries_->show(entries, "");
    clear_value();
    return *this;
}

void lst::refresh(const options& entries)
{
    const QString key = value();
    const int scrolled = verticalScrollBar()->value();
    set_options(entries);
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    set_value(key);
}

void lst::set_filter(const QString& pattern)
{
    entries_->show(entries_->all, pattern.trimmed());
    clear_value();
}

option lst::chosen() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? option() : *entries_->shown[selected.first().row()];
}

QSize lst::sizeHint() const { return {340, lines_ * (fontMetrics().height() + 6) + 4}; }

void lst::show_value(const QString& key)
{
    const auto& shown = entries_->shown;
    const auto found = std::ranges::find(shown, key, &option::key);
    if (key.isEmpty() || found == shown.end())
        selectionModel()->clear();
    else
        setCurrentIndex(entries_->index(int(found - shown.begin())));
}

void lst::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !activated_.empty() && !selectedIndexes().isEmpty())
        activated_();
    else
        field::keyPressEvent(event);
}

void lst::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason && selectedIndexes().isEmpty() && !activated_.empty())
        choose_first();
    // Otherwise no entry is current unseen, as the view would make the first: the first Down chooses it.
    else if (selectedIndexes().isEmpty())
        setCurrentIndex({});
    field::focusInEvent(event);
}

option_group::option_group(const options& entries, Qt::Orientation direction) : entries_(entries)
{
    auto* line =
        new QBoxLayout(direction == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    line->setContentsMargins({});
    for (const option& entry : entries) {
        auto* button = new QRadioButton(entry.text);
        buttons_.addButton(button, line->count());
        line->addWidget(button);
    }
    line->addStretch();
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        if (chosen)
            edited();
    });
}

void option_group::show_value(const QString& key)
{
    buttons_.setExclusive(false);
    for (int id = 0; id < entries_.size(); ++id)
        buttons_.button(id)->setChecked(entries_[id].key == key);
    buttons_.setExclusive(true);
}

} // namespace morvel
