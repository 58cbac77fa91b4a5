#pragma once

#include <QWidget>

// The order of entry is the order of the layout: no screen states a tab order of its own.

namespace morvel {

/// The widget and everything inside it, in the order of the layout.
QList<QWidget*> entry_order(QWidget& container);

/// Whether Tab stops there now.
bool takes_entry(const QWidget& widget);

void focus_first(QWidget& container);
void focus_neighbour(QWidget& window, bool forward);

} // namespace morvel
