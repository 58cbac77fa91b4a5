#pragma once

#include <QList>

class QTextDocument;

namespace morvel {

/// A horizontal strip of a document laid out as one endless page.
struct strip {
    qreal top = 0;
    qreal bottom = 0;

    qreal height() const { return bottom - top; }
};

struct page_content {
    /// The column titles of the table that goes on from the page before, if any.
    strip titles;
    /// The heading rows of the groups that go on from the page before, outermost first.
    QList<strip> headings;
    strip body;
};

/// Cuts between table rows and between lines. A heading stays with what follows it and a total with what
/// comes before, and a group's heading opens it again on the next page, as the style sheet marks them.
/// There is always a page.
QList<page_content> paginate(const QTextDocument& document, qreal page_height);

} // namespace morvel
