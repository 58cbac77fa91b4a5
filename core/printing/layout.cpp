/*
 * Fills a Mustache layout from rows and published values. The library asks layout_context for each
 * tag: a variable is evaluated, masked and escaped, while a section becomes a list of scopes over
 * which its content repeats. push() and pop() track the open scopes, and tags read the innermost
 * one. Pictures are gathered while rendering, so images() is complete only afterwards.
 */
#include "core/printing/layout.h"

#include "core/base/files.h"
#include "core/printing/masks.h"

#include <QHash>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <deque>

namespace morvel {
namespace {

namespace mustache = kainjow::mustache;

[[noreturn]] void fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

/// Mustache asks for a section and for a variable in the same way, so the sections' names get a mark.
constexpr char section_mark = '?';

// Writes the mark after the sign that opens or closes a section, dropping spaces between them: "#
// rows" becomes "#?rows" and "/rows" becomes "/?rows". Variables stay as they are.
std::string with_marked_sections(QString source)
{
    static const QRegularExpression section_tag(R"(\{\{([#^/])\s*)");
    return source.replace(section_tag, QString("{{\\1") + section_mark).toStdString();
}

// Text that reads as a number is unset when it is zero, so a section on an amount of 0.00 is left
// out like one on an empty text.
bool is_set(const value& cell)
{
    const auto number = decimal::parse(cell.text());
    return number ? !number->is_zero() : !cell.text().isEmpty();
}

/// The rows that a tag speaks of: all of them, a group or a single one.
struct scope {
    QList<record> rows;
    /// Its place among the rows or groups of its section, from 1.
    int position = 1;
};

/// Answers the tags of a layout as Mustache comes to them.
class layout_context : public mustache::basic_context<std::string> {
public:
    layout_context(const result_set& rows, const published_values& published) : columns_(rows.columns())
    {
        for (const auto& [name, given] : published.asKeyValueRange())
            published_[name.toLower()] = given;
        // The outermost scope holds all the rows and stays at index 0.
        open_ += &scopes_.emplace_back(QList<record>(rows.begin(), rows.end()));
    }

    void push(const mustache::data* item) override { open_ += &scopes_[std::stoul(item->string_value())]; }
    void pop() override { open_.removeLast(); }

    const mustache::data* get(const std::string& name) const override
    {
        // Runs of spaces shrink to one, which the splitting at single spaces further down relies
        // on.
        const QString tag = QString::fromStdString(name).simplified();
        if (tag.startsWith(section_mark))
            return as_list(section(tag.mid(1)));
        // "total | money" gives the expression "total" and the mask "money"; without a bar the
        // mask is empty.
        const QString text =
            masked(evaluate(tag.section(u'|', 0, 0).trimmed()), tag.section(u'|', 1).trimmed());
        // Escaping comes first, or the line breaks added here would be escaped too and show as
        // text.
        return as_text(text.toHtmlEscaped().replace(u'\n', "<br>").toStdString());
    }

    const mustache::data* get_partial(const std::string& name) const override
    {
        // A partial needs the marks as well, or get() would take its sections for variables.
        return as_text(with_marked_sections(layout_file("comun/" + QString::fromStdString(name) + ".html")));
    }

    const QMap<QString, QImage>& images() const { return images_; }

private:
    const scope& current() const { return *open_.last(); }

    value named(const record& row, const QString& name) const
    {
        // A column hides a published value of the same name.
        if (columns_.contains(name, Qt::CaseInsensitive))
            return row[name];
        if (!published_.contains(name.toLower()))
            fail("El reporte no tiene el dato " + name);
        return published_[name.toLower()];
    }

    value evaluate(const QString& expression) const
    {
        // "sum total" gives the verb "sum" and the name "total". A lone word leaves the name empty
        // and is looked up itself, in the first row of the scope.
        const QString verb = expression.section(u' ', 0, 0), name = expression.section(u' ', 1);
        // Tested before the columns, so a column called "count" or "position" cannot be read by a
        // plain tag.
        if (expression == "count")
            return current().rows.size();
        if (expression == "position")
            return current().position;
        if (name.isEmpty())
            return named(current().rows.value(0), verb);
        if (verb == "image")
            return image_name(evaluate(name));
        return aggregate(verb, name);
    }

    // A scope without rows gives a sum of 0, and a default value for min and max, since value()
    // accepts a place outside the list.
    value aggregate(const QString& verb, const QString& name) const
    {
        QList<value> cells;
        for (const record& row : current().rows)
            cells += named(row, name);
        if (verb == "sum")
            return std::accumulate(cells.cbegin(), cells.cend(), decimal(),
                                   [](const decimal& sum, const value& cell) { return sum + cell.number(); });
        if (verb != "min" && verb != "max")
            fail("Función desconocida en el reporte: " + verb);
        std::ranges::sort(cells);
        return cells.value(verb == "min" ? 0 : cells.size() - 1);
    }

    /// Empty when the value is neither a picture nor the path of one.
    QString image_name(const value& source) const
    {
        const QImage image =
            source.is_bytes() ? QImage::fromData(source.bytes()) : QImage(program_path(source.text()));
        if (image.isNull())
            return {};
        // Numbered in the order met: image0, image1. A picture named by two tags is stored twice.
        const QString name = "image" + QString::number(images_.size());
        images_[name] = image;
        return name;
    }

    /// The scopes over which a section repeats.
    QList<scope> section(const QString& tag) const
    {
        // "rows" gives each row a scope of its own and "by" one for each group, while "where" and
        // a plain condition give one scope or none, so their content appears at most once.
        QList<scope> parts;
        if (tag == "rows")
            for (const record& row : current().rows)
                parts += scope{{row}, int(parts.size()) + 1};
        else if (tag.startsWith("by "))
            parts = groups(tag.split(u' ').mid(1));
        else if (tag.startsWith("where "))
            parts = selection(tag.section(u' ', 1));
        else if (is_set(evaluate(tag)))
            parts += current();
        return parts;
    }

    /// In the order in which each group first appears.
    QList<scope> groups(const QStringList& columns) const
    {
        QList<scope> found;
        // Maps a key to its group's place in the list. Rows with the keys A, B, A give two groups:
        // A at position 1 with two rows, and B at position 2 with one.
        QHash<QStringList, qsizetype> places;
        for (const record& row : current().rows) {
            QStringList key;
            for (const QString& column : columns)
                key += named(row, column).text();
            if (!places.contains(key)) {
                places[key] = found.size();
                found += scope{.position = int(found.size()) + 1};
            }
            found[places[key]].rows += row;
        }
        return found;
    }

    // Keeps the rows that meet the condition, together in one scope with the position of the
    // current one. A bare column name keeps the rows where it is set.
    QList<scope> selection(const QString& condition) const
    {
        static const QRegularExpression shape(R"(^(\w+) ?(?:(!?=) ?(.*))?$)");
        const auto parts = shape.match(condition);
        if (!parts.hasMatch())
            fail("Condición incorrecta en el reporte: " + condition);
        scope kept = current();
        kept.rows.removeIf([&](const record& row) {
            const value cell = named(row, parts.captured(1));
            if (parts.captured(2).isEmpty())
                return !is_set(cell);
            // True drops the row. When the cell equals the text, "=" compares true with true and
            // keeps it, while "!=" compares true with false and drops it.
            return (cell == value(parts.captured(3))) != (parts.captured(2) == "=");
        });
        return kept.rows.isEmpty() ? QList<scope>() : QList{kept};
    }

    const mustache::data* as_text(const std::string& text) const { return &answers_.emplace_back(text); }

    /// Each item of the list is the index of its scope, which push() takes back.
    const mustache::data* as_list(const QList<scope>& parts) const
    {
        mustache::data& list = answers_.emplace_back(mustache::data::type::list);
        for (const scope& part : parts) {
            // The size before the scope is added is the index that it will have.
            list.push_back(std::to_string(scopes_.size()));
            scopes_.push_back(part);
        }
        // Null stands for a false section: the plain one is skipped and the inverted one is shown.
        return parts.isEmpty() ? nullptr : &list;
    }

    QStringList columns_;
    published_values published_;
    // The innermost is last. These pointers, like the addresses that as_text() and as_list()
    // return, stay valid because a deque does not move its elements when it grows at the end.
    QList<const scope*> open_;
    mutable std::deque<scope> scopes_;
    mutable std::deque<mustache::data> answers_;
    mutable QMap<QString, QImage> images_;
};

} // namespace

QString layout_file(const QString& name)
{
    const auto bytes = read_file(program_path("Reportes/" + name));
    if (!bytes)
        fail("No se pudo leer el formato Reportes/" + name);
    return QString::fromUtf8(*bytes);
}

filled_layout fill_layout(const QString& source, const result_set& rows, const published_values& published)
{
    layout_context context(rows, published);
    mustache::mustache layout(with_marked_sections(source));
    // The context escapes, so that {{{name}}} is as harmless as {{name}}.
    layout.set_custom_escape(std::identity());
    // Validity is tested again after rendering, since a malformed partial comes to light only
    // then.
    const std::string html = layout.is_valid() ? layout.render(context) : "";
    if (!layout.is_valid())
        fail("El formato del reporte tiene un error: " +
             QString::fromStdString(layout.error_message()).remove(section_mark));
    return {QString::fromStdString(html), context.images()};
}

} // namespace morvel
