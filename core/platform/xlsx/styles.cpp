/*
 * Derives new cell styles from those of a workbook, in the tree of its style sheet. A derived
 * style starts as a copy of its base, gets fonts, fills, borders and number formats appended as
 * needed, and is itself appended. Entries already in those tables are not altered, so the
 * positions that cells hold stay valid. Two lists go along with the tree: whether each cell style
 * shows a date, and which derivations were already made.
 */
#include "core/platform/xlsx/styles.h"

#include <QRegularExpression>

namespace morvel::xlsx {
namespace {

// Lower ids are reserved for built-in formats.
constexpr int first_custom_format = 164;

// Inserting before a null node puts the new element first, where the format's fixed order of
// children wants it.
QDomElement ensure_first_child(QDomElement parent, const QString& name)
{
    const QDomElement found = child(parent, name);
    return found.isNull() ? parent.insertBefore(parent.ownerDocument().createElement(name), {}).toElement()
                          : found;
}

// A colour can be given in several ways, so the others are removed to leave one answer. The top
// byte makes it opaque: 0xF8CBAD becomes "FFF8CBAD".
void set_colour(QDomElement element, uint colour)
{
    for (const char* other_way : {"theme", "indexed", "tint", "auto"})
        element.removeAttribute(other_way);
    element.setAttribute("rgb", QString::number(0xFF000000 | colour, 16).toUpper());
}

// The flag tells programs to use this id rather than the one from the underlying named style.
void apply(QDomElement& style, const QString& flag, const QString& attribute, int id)
{
    style.setAttribute(attribute, id);
    style.setAttribute(flag, 1);
}

void align(QDomElement& style, const cell_style& changes)
{
    QDomElement alignment = ensure_first_child(style, "alignment");
    style.setAttribute("applyAlignment", 1);
    if (changes.centred)
        for (const char* direction : {"horizontal", "vertical"})
            alignment.setAttribute(direction, "center");
    if (changes.wrapped)
        alignment.setAttribute("wrapText", 1);
}

} // namespace

styles::styles(const QByteArray& xml) : document_(parse(xml.isEmpty() ? "<styleSheet/>" : xml))
{
    for (const QDomElement& format : children(table("numFmts")))
        format_codes_[format.attribute("numFmtId").toInt()] = format.attribute("formatCode");
    // dates_ has one entry for each style in cellXfs, in the same order, as shows_date looks it up
    // by position.
    for (const QDomElement& style : children(table("cellXfs")))
        dates_ += is_date_format(style.attribute("numFmtId").toInt());
}

bool styles::is_date_format(int id) const
{
    // Quoted, bracketed and escaped text is dropped first, or the d of "[Red]0" would make it a
    // date. M does not count, because it also stands for minutes, as in "h:mm".
    static const QRegularExpression literals(R"("[^"]*"|\[[^\]]*\]|\\.)"), day_or_year("[dyDY]");
    if (format_codes_.contains(id))
        return format_codes_[id].remove(literals).contains(day_or_year);
    // The built-in formats with a date have no code in the file, so they are known by id.
    return (id >= 14 && id <= 17) || id == 22;
}

int styles::derived(int base, const cell_style& changes)
{
    // Without this, styling a thousand like cells would add a thousand equal styles.
    for (const derivation& made : std::as_const(derivations_))
        if (made.base == base && made.changes == changes)
            return made.style;

    QDomElement style = copy_of("cellXfs", base);
    if (changes.font_color || changes.bold)
        apply(style, "applyFont", "fontId", font_with(style.attribute("fontId").toInt(), changes));
    if (changes.fill)
        apply(style, "applyFill", "fillId", solid_fill(*changes.fill));
    if (changes.borders)
        apply(style, "applyBorder", "borderId", thin_border());
    if (!changes.format.isEmpty())
        apply(style, "applyNumberFormat", "numFmtId", number_format(changes.format));
    if (changes.centred || changes.wrapped)
        align(style, changes);
    // This has to go with the append below, one entry for one style. It comes after number_format,
    // which records the code that is_date_format looks up.
    dates_ += is_date_format(style.attribute("numFmtId").toInt());
    return derivations_.emplace_back(derivation{base, changes, append("cellXfs", style)}).style;
}

QDomElement styles::copy_of(const QString& table_name, int place) const
{
    // A position outside the table gives a null element, as does a table that is missing.
    const QDomElement entry = children(table(table_name)).value(place);
    if (entry.isNull())
        throw std::runtime_error("La plantilla no tiene la tabla de estilos " + table_name.toStdString());
    return entry.cloneNode().toElement();
}

// The table must exist already. Added to 12 entries, a new one makes the count 13 and gets
// position 12.
int styles::append(const QString& table_name, const QDomElement& entry)
{
    QDomElement entries = table(table_name);
    entries.appendChild(entry);
    const int count = int(children(entries).size());
    entries.setAttribute("count", count);
    return count - 1;
}

int styles::font_with(int base, const cell_style& changes)
{
    QDomElement font = copy_of("fonts", base);
    // Setting the value also turns on a "b" that is present but switched off.
    if (changes.bold)
        ensure_first_child(font, "b").setAttribute("val", 1);
    if (changes.font_color)
        set_colour(ensure_child(font, "color"), *changes.font_color);
    return append("fonts", font);
}

int styles::solid_fill(uint colour)
{
    const QDomElement fill = document_.createElement("fill");
    QDomElement pattern = ensure_child(fill, "patternFill");
    pattern.setAttribute("patternType", "solid");
    set_colour(ensure_child(pattern, "fgColor"), colour);
    return append("fills", fill);
}

int styles::thin_border()
{
    const QDomElement border = document_.createElement("border");
    // The format prescribes this order of sides.
    for (const char* side : {"left", "right", "top", "bottom"})
        ensure_child(border, side).setAttribute("style", "thin");
    return append("borders", border);
}

int styles::number_format(const QString& code)
{
    // key gives 0 when no format of this workbook has the code.
    if (const int known = format_codes_.key(code))
        return known;
    // With 164 and 170 taken the new id is 171; with none it is 164.
    const int id = std::max(first_custom_format, format_codes_.isEmpty() ? 0 : format_codes_.lastKey() + 1);
    format_codes_[id] = code;
    // The table must be there before append, and numFmts comes first in a style sheet.
    ensure_first_child(document_.documentElement(), "numFmts");
    QDomElement format = document_.createElement("numFmt");
    format.setAttribute("numFmtId", id);
    format.setAttribute("formatCode", code);
    append("numFmts", format);
    return id;
}

} // namespace morvel::xlsx
