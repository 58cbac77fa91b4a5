/*
 * Flattens a window's nested layouts into one list and moves the keyboard focus along it. The list
 * is rebuilt on each call and filtered by takes_entry, so controls hidden or disabled meanwhile
 * need no bookkeeping.
 */
#include "core/ui/entry_order.h"

#include <QLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace morvel {
namespace {

void collect(QWidget& widget, QList<QWidget*>& order);

void collect(QLayout& layout, QList<QWidget*>& order)
{
    // Spacers are neither widget nor layout, and add nothing.
    for (int at = 0; QLayoutItem* item = layout.itemAt(at); ++at) {
        if (item->widget())
            collect(*item->widget(), order);
        else if (item->layout())
            collect(*item->layout(), order);
    }
}

void collect(QWidget& widget, QList<QWidget*>& order)
{
    // Pages behind other tabs are listed too; takes_entry refuses their controls while they are
    // hidden.
    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        order += pages->tabBar();
        for (int page = 0; page < pages->count(); ++page)
            collect(*pages->widget(page), order);
    } else if (const auto* area = qobject_cast<QScrollArea*>(&widget); area && area->widget()) {
        collect(*area->widget(), order);
    } else {
        order += &widget;
        if (widget.layout())
            collect(*widget.layout(), order);
    }
}

} // namespace

QList<QWidget*> entry_order(QWidget& container)
{
    QList<QWidget*> order;
    collect(container, order);
    return order;
}

bool takes_entry(const QWidget& widget)
{
    // Unlike isVisible(), isVisibleTo() also holds before the window is shown, when present()
    // places the first focus.
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(widget.window());
}

void focus_first(QWidget& container)
{
    for (QWidget* each : entry_order(container))
        if (takes_entry(*each))
            return each->setFocus(Qt::TabFocusReason);
}

void focus_neighbour(QWidget& window, bool forward)
{
    const QList<QWidget*> order = entry_order(window);
    // An unlisted focus counts as index 0.
    qsizetype at = std::max<qsizetype>(order.indexOf(window.focusWidget()), 0);
    for (qsizetype left = order.size(); left > 0; --left) {
        // Adding size - 1 steps back without going negative: of 5, index 0 gives 4.
        at = (at + (forward ? 1 : order.size() - 1)) % order.size();
        if (takes_entry(*order[at]))
            return order[at]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

} // namespace morvel
