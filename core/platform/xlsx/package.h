#pragma once

#include <QDomDocument>
#include <QMap>
#include <QXmlStreamReader>

namespace morvel::xlsx {

/// The files inside a workbook, by name. Reading one that is damaged, or is something else, throws.
using package = QMap<QString, QByteArray>;

struct too_large : std::runtime_error {
    too_large() : runtime_error("too large") {}
};

package read_package(const QString& path);
/// Writes the whole file or leaves it as it was.
[[nodiscard]] bool write_package(const QString& path, const package& parts);

// Prefixes differ from one program to another, so elements are known by their local names.

QDomDocument parse(const QByteArray& xml);
QByteArray serialized(const QDomDocument& document);
QList<QDomElement> children(const QDomElement& parent, const QString& name = {});
inline QDomElement child(const QDomElement& parent, const QString& name)
{
    return children(parent, name).value(0);
}
/// The child of that name, added as the last one if there is none.
QDomElement ensure_child(QDomElement parent, const QString& name);

/// Reads a long part without building its tree.
class stream : public QXmlStreamReader {
public:
    explicit stream(const QByteArray& xml);

    /// Moves to the next child of the current element; false at that element's end.
    bool next_child();
    bool is(QStringView local_name) const;
    QString attribute(const char* name) const { return attributes().value(QLatin1String(name)).toString(); }
    /// The text of a string item, whether plain or in runs.
    QString read_string();
};

} // namespace morvel::xlsx
