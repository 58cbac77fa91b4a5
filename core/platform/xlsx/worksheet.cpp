/*
 * Splits a worksheet into its cells, kept in rows by number and column, and a small tree of
 * everything around them. The constructor cuts the cells out of the XML before the tree is built
 * and leaves an empty element in their place, and xml() puts the written cells back there. Values
 * and looks are changed through at(), while merges and widths edit the tree. Both row and cell
 * numbers are kept in ascending order, which writing and last_row depend on.
 */
#include "core/platform/xlsx/worksheet.h"

#include <QXmlStreamWriter>

#include <ranges>

namespace morvel::xlsx {
namespace {

/// A sheet's first sections, in the order that they must keep.
const QStringList section_order = {
    "sheetPr",    "dimension",   "sheetViews",      "sheetFormatPr",    "cols",
    "sheetData",  "sheetCalcPr", "sheetProtection", "protectedRanges",  "scenarios",
    "autoFilter", "sortState",   "dataConsolidate", "customSheetViews", "mergeCells"};

// Marks the place of the cells in the tree. xml() searches for these exact bytes, so the text must
// match what serialized writes for an empty element.
const QByteArray no_cells = "<sheetData/>";

/// Takes the cells out of the sheet's XML.
QByteArray take_cells(QByteArray& xml)
{
    // The first and last mention are the opening and closing tags, or one and the same for an
    // empty element. Working on bytes finds them with any prefix and without building a tree.
    const qsizetype first = xml.indexOf("sheetData"), last = xml.lastIndexOf("sheetData");
    const qsizetype from = xml.lastIndexOf('<', first), to = xml.indexOf('>', last) + 1;
    // No mention gives -1 in `first`, and a tag that is never closed gives 0 in `to`.
    if (first < 0 || from < 0 || to <= from)
        throw std::runtime_error("not a worksheet");
    const QByteArray cells = xml.mid(from, to - from);
    xml.replace(from, to - from, no_cells);
    return cells;
}

stored_cell read_cell(stream& in)
{
    stored_cell cell{.type = in.attribute("t"), .style = in.attribute("s").toInt()};
    // Reads up to the end of the cell, as next_child requires. A formula's attributes are taken
    // before its text, because reading the text moves the stream on.
    while (in.next_child())
        if (in.is(u"v"))
            cell.text = in.readElementText();
        else if (in.is(u"is"))
            cell.text = in.read_string();
        else if (in.is(u"f"))
            cell.formula = {in.attributes(), in.readElementText()};
        else
            in.skipCurrentElement();
    return cell;
}

void write_attributes(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& attribute : attributes)
        out.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
}

void write_cell(QXmlStreamWriter& out, cell_ref place, const stored_cell& cell)
{
    out.writeStartElement("c");
    out.writeAttribute("r", place.name());
    out.writeAttribute("s", QString::number(cell.style));
    if (!cell.type.isEmpty())
        out.writeAttribute("t", cell.type);
    // The formula has to come before its result. Its attributes are repeated, since they can say
    // which cells share it.
    if (cell.formula) {
        out.writeStartElement("f");
        write_attributes(out, cell.formula->first);
        out.writeCharacters(cell.formula->second);
        out.writeEndElement();
    }
    if (cell.type == "inlineStr") {
        out.writeStartElement("is");
        out.writeStartElement("t");
        // Without this a reader may drop spaces at the ends of the text.
        out.writeAttribute("xml:space", "preserve");
        out.writeCharacters(cell.text);
        out.writeEndElement();
        out.writeEndElement();
    } else if (!cell.text.isEmpty()) {
        out.writeTextElement("v", cell.text);
    }
    out.writeEndElement();
}

int number_of(const QDomElement& element, const QString& attribute)
{
    return element.attribute(attribute).toInt();
}

/// A copy of a run of columns, cut down to those.
QDomElement column_run(const QDomElement& like, int first, int last)
{
    QDomElement run = like.cloneNode().toElement();
    run.setAttribute("min", first);
    run.setAttribute("max", last);
    return run;
}

} // namespace

worksheet::worksheet(const QByteArray& xml)
{
    QByteArray frame = xml;
    // The cut piece has lost the root's namespace declarations, which does no harm because the
    // stream does not process namespaces.
    stream in(take_cells(frame));
    frame_ = parse(frame);
    // The stated size would be wrong after any change, and it is optional.
    frame_.documentElement().removeChild(child(frame_.documentElement(), "dimension"));
    // One allowance for all rows, lowered by read_row for each cell.
    qsizetype room = max_cells;
    for (int number = 0; in.next_child();) {
        // A row without a number follows the one before: after row 5 comes 6. Going through
        // cell_ref makes a number outside the sheet throw.
        number = cell_ref(in.attribute("r").isEmpty() ? number + 1 : in.attribute("r").toInt(), 1).row;
        read_row(in, number, room);
    }
}

void worksheet::read_row(stream& in, int number, qsizetype& room)
{
    row& read = rows_[number];
    read.attributes = in.attributes();
    // The number is written anew from the row's key, and the spans could be wrong once cells are
    // added.
    read.attributes.removeIf([](const QXmlStreamAttribute& attribute) {
        return attribute.qualifiedName() == u"r" || attribute.qualifiedName() == u"spans";
    });
    for (int column = 0; in.next_child();) {
        if (--room < 0)
            throw too_large();
        const QString name = in.attribute("r");
        // A cell without a name is the next to the right: after "C7" comes column 4. From a name
        // only the column is used; the row is that of the enclosing element.
        column = (name.isEmpty() ? cell_ref(number, column + 1) : cell_ref(name)).column;
        read.cells[column] = read_cell(in);
    }
}

const stored_cell* worksheet::find(cell_ref place) const
{
    const auto found = rows_.find(place.row);
    if (found == rows_.end() || !found->second.cells.contains(place.column))
        return nullptr;
    return &found->second.cells.at(place.column);
}

stored_cell& worksheet::at(cell_ref place)
{
    row& holder = rows_[place.row];
    const auto [found, is_new] = holder.cells.try_emplace(place.column);
    if (is_new) {
        // Only a new cell inherits a look: the row's style if it is not 0, otherwise that of its
        // column, otherwise 0. An existing cell keeps its own.
        const int row_style = holder.attributes.value("s").toInt();
        found->second.style = row_style ? row_style : number_of(column_entry(place.column), "style");
    }
    return found->second;
}

int worksheet::last_row() const
{
    // Searches from the bottom and passes over rows whose cells have a look but no text; a sheet
    // without any text gives 0.
    for (const auto& [number, held] : rows_ | std::views::reverse)
        if (std::ranges::any_of(held.cells, [](const auto& cell) { return !cell.second.text.isEmpty(); }))
            return number;
    return 0;
}

// The name must be one of section_order. A missing section goes after the last earlier one
// present, so mergeCells follows autoFilter if there is one and sheetData if not; with nothing
// earlier it becomes the first child.
QDomElement worksheet::section(const QString& name)
{
    QDomElement root = frame_.documentElement(), before;
    for (const QString& earlier : section_order.first(section_order.indexOf(name)))
        if (const QDomElement found = child(root, earlier); !found.isNull())
            before = found;
    if (child(root, name).isNull())
        before.isNull() ? root.insertBefore(frame_.createElement(name), {})
                        : root.insertAfter(frame_.createElement(name), before);
    return child(root, name);
}

QDomElement worksheet::column_entry(int column) const
{
    const QDomElement runs = child(frame_.documentElement(), "cols");
    // The runs are in ascending order, so the first that reaches the column decides. With runs 1-3
    // and 6-9, column 4 stops at the second, which starts too late, and has no entry.
    for (auto run = runs.firstChildElement(); !run.isNull(); run = run.nextSiblingElement())
        if (number_of(run, "max") >= column)
            return number_of(run, "min") <= column ? run : QDomElement();
    return {};
}

void worksheet::merge(cell_range range)
{
    // A merge needs at least two cells.
    if (range.first.name() == range.last.name())
        return;
    QDomElement merges = section("mergeCells"), merged = frame_.createElement("mergeCell");
    merged.setAttribute("ref", range.first.name() + ':' + range.last.name());
    merges.appendChild(merged);
    // The count is optional, and would be out of date now.
    merges.removeAttribute("count");
}

void worksheet::set_width(int column, int characters)
{
    QDomElement runs = section("cols");
    // A run can cover many columns, so the one that holds this column is split. Setting column 3
    // of a run 2-5 gives 2-2, 3-3 and 4-5, and each piece keeps the run's other attributes, such
    // as its style.
    const QDomElement shared = column_entry(column);
    QDomElement own = column_run(shared.isNull() ? frame_.createElement("col") : shared, column, column);
    own.setAttribute("width", characters);
    own.setAttribute("customWidth", 1);

    QList<QDomElement> all = children(runs) << own;
    // A column that had no run finds nothing to remove, and only its own is added.
    if (all.removeOne(shared)) {
        runs.removeChild(shared);
        if (number_of(shared, "min") < column)
            all += column_run(shared, number_of(shared, "min"), column - 1);
        if (number_of(shared, "max") > column)
            all += column_run(shared, column + 1, number_of(shared, "max"));
    }
    std::ranges::sort(all, {}, [](const QDomElement& run) { return number_of(run, "min"); });
    // Appending a node that is already in the tree moves it, so this leaves the runs in sorted
    // order, which column_entry needs.
    for (const QDomElement& run : std::as_const(all))
        runs.appendChild(run);
}

void worksheet::write_rows(QXmlStreamWriter& out) const
{
    out.writeStartElement("sheetData");
    for (const auto& [number, held] : rows_) {
        out.writeStartElement("row");
        out.writeAttribute("r", QString::number(number));
        write_attributes(out, held.attributes);
        // Cells with a look but no content are written too, or their look would be lost.
        for (const auto& [column, cell] : held.cells)
            write_cell(out, {number, column}, cell);
        out.writeEndElement();
    }
    out.writeEndElement();
}

QByteArray worksheet::xml() const
{
    QByteArray cells;
    // No document start is written, so the result is a bare element that fits inside the frame.
    QXmlStreamWriter out(&cells);
    write_rows(out);
    // The serialized tree is a new array, so the frame keeps its mark and this can be called
    // again. Text in the frame has its "<" escaped and cannot be taken for the mark.
    return serialized(frame_).replace(no_cells, cells);
}

} // namespace morvel::xlsx
