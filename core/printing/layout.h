#pragma once

#include "core/db/result_set.h"

#include <QImage>
#include <QMap>

namespace morvel {

/// What a layout reads besides its rows, by name.
using published_values = QMap<QString, value>;

struct filled_layout {
    QString html;
    /// The pictures that the HTML names.
    QMap<QString, QImage> images;
};

/// The text of a file of Reportes/. One that cannot be read throws.
QString layout_file(const QString& name);

/// Fills a Mustache layout, whose tags docs/architecture.md describes. No tag can put markup from the data
/// into the result. A layout that is malformed, or names something that is not there, throws.
filled_layout fill_layout(const QString& source, const result_set& rows, const published_values& published);

} // namespace morvel
