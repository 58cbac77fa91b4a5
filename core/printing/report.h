#pragma once

#include "core/printing/layout.h"
#include "core/printing/pagination.h"

#include <QPageSize>
#include <QTextDocument>

class QPagedPaintDevice;

namespace morvel {

/// A layout of Reportes/ filled with its rows and cut into pages. A faulty layout throws.
class report {
public:
    report(const QString& layout, const result_set& rows, published_values published = {});

    const QString& name() const { return name_; }
    QString title() const { return published_["titulo"].text(); }
    qsizetype page_count() const { return pages_.size(); }
    bool is_roll() const { return roll_; }
    QSizeF millimetres() const;

    /// Sets the device's paper and paints every page on it.
    void print(QPagedPaintDevice& device) const;
    QByteArray pdf() const;
    /// What lies between the side margins of the first page, that many dots wide.
    QImage picture(int dots) const;

private:
    using document = std::unique_ptr<QTextDocument>;

    document laid_out(const filled_layout& filled) const;
    filled_layout shared_part(const QString& name, const published_values& more = {}) const;
    document footer(qsizetype page) const;
    void paint_page(QPainter& painter, qsizetype page) const;

    QString name_;
    published_values published_;
    bool roll_ = false;
    /// Lengths are in the layouts' unit, the pixel of 1/96 inch.
    QSizeF paper_;
    QMarginsF margins_;
    document heading_;
    document body_;
    QList<page_content> pages_;
};

} // namespace morvel
