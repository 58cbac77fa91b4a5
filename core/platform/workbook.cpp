/*
 * Reads an xlsx package into values and writes values back into it. Opening follows the
 * relationships from the package to the workbook part, and from there to the first sheet, the
 * styles and the shared strings; a failure on the way surfaces as an exception, which open turns
 * into a message to the user. Cells are then read and changed in memory only. Saving copies the
 * parts as they were read and replaces just the sheet and, where there is one, the styles.
 */
#include "core/platform/workbook.h"

#include "core/base/files.h"
#include "core/base/user_interface.h"
#include "core/platform/programs.h"
#include "core/platform/xlsx/styles.h"
#include "core/platform/xlsx/worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace morvel {
namespace {

using namespace xlsx;

constexpr int max_cell_text = 32'767;
// Some 8,200 years of days. Beyond it, or for a number that is not finite, cell() gives the plain
// number, since converting such a double to qint64 could be undefined.
constexpr double max_day_number = 3'000'000;

// Gives back the empty optional, so that a function returning any kind of optional can report and
// leave in one statement.
std::nullopt_t tell(const QString& text)
{
    user_interface::current().inform(text);
    return std::nullopt;
}

/// The part that `owner` is linked to by the relationship of that id or kind; empty when there is none.
QString related(const package& parts, const QString& owner, const QString& id_or_kind)
{
    // "xl/workbook.xml" has its links in "xl/_rels/workbook.xml.rels". The empty owner stands for
    // the package itself, whose links are in "_rels/.rels". When that part is absent, parse gets
    // no bytes and throws.
    const QString folder = owner.left(owner.lastIndexOf(u'/') + 1);
    const QDomDocument links = parse(parts[folder + "_rels/" + owner.mid(folder.size()) + ".rels"]);
    // A kind is matched by the end of its address, because what comes before differs between
    // variants of the format. The slash makes the whole last word count.
    for (const QDomElement& link : children(links.documentElement()))
        if (link.attribute("Id") == id_or_kind || link.attribute("Type").endsWith('/' + id_or_kind)) {
            // A target is relative to the owner's folder unless it starts with a slash: under
            // "xl/", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". The leading slash
            // goes, since part names in the archive have none.
            const QString target = link.attribute("Target");
            return QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : folder + target);
        }
    return {};
}

// The id's prefix varies, so any attribute ending in ":id" will do; the plain "sheetId" has no
// colon and does not match.
QString first_sheet_id(const QDomDocument& book)
{
    const QDomNamedNodeMap attributes = child(child(book.documentElement(), "sheets"), "sheet").attributes();
    for (int place = 0; place < attributes.count(); ++place)
        if (attributes.item(place).nodeName().endsWith(":id"))
            return attributes.item(place).nodeValue();
    throw std::runtime_error("no sheet");
}

// The usual count treats 1900 as a leap year. Starting on 30 December 1899 makes up for that day,
// so that 61 is 1 March 1900, as spreadsheets show it.
QDate day_zero_of(const QDomDocument& book)
{
    const QString from_1904 = child(book.documentElement(), "workbookPr").attribute("date1904");
    return from_1904 == "1" || from_1904 == "true" ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
}

QStringList shared_strings(const QByteArray& xml)
{
    // Cells refer to these strings by position, so each item adds exactly one entry, even when its
    // text is empty. A workbook without this part gives an empty list, where the stream would
    // throw on no bytes.
    QStringList strings;
    if (!xml.isEmpty())
        for (stream in(xml); in.next_child();) {
            if (strings.size() == max_cells)
                throw too_large();
            strings += in.read_string();
        }
    return strings;
}

// A workbook writes the characters that XML cannot hold as _xHHHH_.

QString encoded(QString text)
{
    // Tab and line feed pass, but a carriage return is escaped because XML readers turn it into a
    // line feed. An underscore is escaped only where it would read as a code: the literal
    // "_x0041_" becomes "_x005F_x0041_".
    static const QRegularExpression unfit(R"([\x00-\x08\x0B-\x1F\x{FFFE}\x{FFFF}]|_(?=x[0-9A-Fa-f]{4}_))");
    // The search goes on after the code, whose own "_x..._" must not be escaped again.
    for (qsizetype at = 0; (at = text.indexOf(unfit, at)) >= 0;) {
        const QString code = QString::asprintf("_x%04X_", text.at(at).unicode());
        text.replace(at, 1, code);
        at += code.size();
    }
    return text;
}

QString decoded(QString text)
{
    static const QRegularExpression code("_x[0-9A-Fa-f]{4}_");
    // Stepping past each decoded character keeps a decoded underscore from starting another code:
    // "_x005F_x0041_" gives "_x0041_" and not "A".
    for (qsizetype at = 0; (at = text.indexOf(code, at)) >= 0; ++at)
        text.replace(at, 7, QChar(text.mid(at + 2, 4).toUShort(nullptr, 16)));
    return text;
}

/// The figure that the user typed, without the noise of the binary fraction that stands for it.
value number_from(double stored)
{
    // A stored 0.30000000000000004 becomes 0.3 at 15 significant digits. The second conversion
    // writes the digits without an exponent; if decimal::parse does not take them, the value is
    // that text.
    const double typed = QString::number(stored, 'g', 15).toDouble();
    const QString digits = QString::number(typed, 'f', QLocale::FloatingPointShortest);
    const auto number = decimal::parse(digits);
    return number ? value(*number) : value(digits);
}

} // namespace

// Members are initialized in the order of declaration and each uses those above it, so the order
// must stay. Whatever throws here leaves no workbook behind.
struct workbook::contents {
    QString path;
    package parts = read_package(path);
    QString book_part = related(parts, "", "officeDocument");
    QDomDocument book = parse(parts.value(book_part));
    QString sheet_part = related(parts, book_part, first_sheet_id(book));
    QString styles_part = related(parts, book_part, "styles");
    QStringList strings = shared_strings(parts.value(related(parts, book_part, "sharedStrings")));
    QDate day_zero = day_zero_of(book);
    // Without a styles part this gets no bytes, which styles accepts as an empty table; a missing
    // sheet part makes worksheet throw.
    styles looks{parts.value(styles_part)};
    worksheet sheet{parts.value(sheet_part)};
};

workbook::workbook(const QString& path) : contents_(new contents{path}) {}
workbook::workbook(workbook&&) noexcept = default;
workbook& workbook::operator=(workbook&&) noexcept = default;
// Defined here, as are the moves, because unique_ptr needs the complete contents to delete it. A
// workbook that was moved from holds null and can only be assigned to or destroyed.
workbook::~workbook() = default;

std::optional<workbook> workbook::open(const QString& path)
{
    const QString file = "El archivo " + QFileInfo(path).fileName();
    try {
        // too_large is itself a runtime_error, so its handler has to come first.
        return workbook(path);
    } catch (const too_large&) {
        return tell(file + " es demasiado grande");
    } catch (const std::runtime_error&) {
        return tell(file + " no se puede leer: está dañado o no es un libro xlsx");
    }
}

std::optional<workbook> workbook::from_template(const QString& plantilla, const QString& destino)
{
    const auto copy = copiar_plantilla(plantilla, destino);
    return copy ? open(*copy) : std::nullopt;
}

const QString& workbook::path() const { return contents_->path; }

value workbook::cell(cell_ref place) const
{
    // find, unlike at, creates no cell, so reading leaves the sheet as it is.
    const stored_cell* stored = contents_->sheet.find(place);
    if (!stored || stored->text.isEmpty() || stored->type == "e")
        return {};
    // The text is a position in the shared strings; one past the end gives an empty text.
    if (stored->type == "s")
        return decoded(contents_->strings.value(stored->text.toInt()));
    if (stored->type == "inlineStr" || stored->type == "str")
        return decoded(stored->text);
    // Only the day is kept: "2024-03-15T08:30:00" gives 15 March 2024.
    if (stored->type == "d")
        return QDate::fromString(stored->text.left(10), Qt::ISODate);
    // The remaining types, booleans included, are read as numbers. With a date style, 45366.75
    // counted from 1899 is 15 March 2024, and its time of day is dropped.
    const double number = stored->text.toDouble();
    if (contents_->looks.shows_date(stored->style) && std::abs(number) < max_day_number)
        return contents_->day_zero.addDays(qint64(std::floor(number)));
    return number_from(number);
}

int workbook::last_row() const { return contents_->sheet.last_row(); }

void workbook::set(cell_ref place, const value& content)
{
    stored_cell& stored = contents_->sheet.at(place);
    // Everything but the look is cleared, so no old formula or type stays beside the new content.
    // An empty value stops here and leaves a blank cell with its style.
    stored = {.style = stored.style};
    if (content.text().isEmpty())
        return;
    if (content.is_number()) {
        stored.text = content.text();
    } else if (content.is_date()) {
        stored.text = QString::number(contents_->day_zero.daysTo(content.date()));
        if (!contents_->looks.shows_date(stored.style))
            style(place, {.format = "dd/mm/yyyy"});
    } else {
        // An inline text leaves the shared strings untouched, so that part can be saved as it was
        // read.
        stored.type = "inlineStr";
        // The text is cut before it is encoded, so the cut cannot fall inside an escape.
        stored.text = encoded(content.text().left(max_cell_text));
    }
}

void workbook::set_row(cell_ref first, const QList<value>& contents)
{
    // An empty value clears its cell rather than skipping it. Running past the last column throws,
    // with the earlier cells already set.
    for (const value& content : contents)
        set({first.row, first.column++}, content);
}

void workbook::style(cell_range range, const cell_style& changes)
{
    // Cells that did not exist are created so that they can carry the look. Each starts from its
    // own style, so a mixed range keeps its differences. A range whose last cell precedes its
    // first changes nothing.
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            int& look = contents_->sheet.at({row, column}).style;
            look = contents_->looks.derived(look, changes);
        }
}

void workbook::merge(cell_range range) { contents_->sheet.merge(range); }

void workbook::set_width(int column, int characters) { contents_->sheet.set_width(column, characters); }

bool workbook::save() const
{
    package parts = contents_->parts;
    parts[contents_->sheet_part] = contents_->sheet.xml();
    // With no styles part there is nothing to write, since derived throws for want of a table to
    // copy from.
    if (!contents_->styles_part.isEmpty())
        parts[contents_->styles_part] = contents_->looks.xml();
    if (write_package(path(), parts))
        return true;
    tell("No se pudo grabar el archivo " + path());
    return false;
}

bool workbook::show(const QString& done) const
{
    if (!save())
        return false;
    const QString whole = QFileInfo(path()).absoluteFilePath();
    // The answer may come after this workbook is gone, so the texts are captured by copy and the
    // object itself is not.
    return hand_to_desktop(whole, [done, whole](bool shown) {
        const QString before = done.isEmpty() ? QString() : done + '\r';
        if (!shown)
            tell(before + not_opened_notice(whole));
        else if (!done.isEmpty())
            tell(before + "Quedó grabado en:\r" + whole);
    });
}

std::optional<QString> copiar_plantilla(const QString& plantilla, const QString& destino)
{
    if (plantilla.isEmpty())
        return std::nullopt;
    // The template is read whole before the destination is touched, so a missing template leaves
    // no file behind.
    const auto bytes = read_file(program_path("Plantillas/" + safe_file_name(plantilla) + ".xlsx"));
    if (!bytes)
        return tell("No se ha encontrado el archivo de plantilla, comuniquese con soporte");
    const QString copy = destino.trimmed().isEmpty() ? temporary_path("xlsx") : destino.trimmed();
    if (QFile::exists(copy))
        return tell("El archivo: " + copy + " ya existe y no se ha reemplazado");
    if (!write_file(copy, *bytes))
        return tell("No se pudo grabar el archivo " + copy);
    return copy;
}

} // namespace morvel
