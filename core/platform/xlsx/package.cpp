/*
 * Unpacks a zip archive into a map from part names to bytes, and writes such a map out as a new
 * archive. XML is read either as a tree, for parts that will be edited, or through the stream, for
 * long ones; the tree reader first runs the stream over its input as a check. Reading throws on
 * failure, while writing returns false.
 */
#include "core/platform/xlsx/package.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace morvel::xlsx {
namespace {

constexpr qsizetype mebibyte = 1 << 20;
/// Room for some 200,000 rows of a list of people.
constexpr qsizetype max_unzipped = 96 * mebibyte;
// A tree takes far more memory than its source. Sheets can be larger than this, as worksheet takes
// the cells out before it builds a tree.
constexpr qsizetype max_tree_source = 8 * mebibyte;
constexpr int max_parts = 5000;

using archive = std::unique_ptr<zip_t, decltype([](zip_t* zip) { zip_discard(zip); })>;
using entry = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

// The wording never reaches the user through workbook::open, which gives its own message for a
// runtime_error.
[[noreturn]] void damaged() { throw std::runtime_error("damaged workbook"); }

/// Counts what really comes out, since the size that an archive declares can lie.
QByteArray unzip(zip_t* zip, zip_int64_t index, qsizetype room)
{
    const entry file(zip_fopen_index(zip, index, 0));
    QByteArray bytes;
    char buffer[1 << 15];
    // An entry that cannot be opened counts as -1, like a failed read; 0 is its end.
    while (const zip_int64_t size = file ? zip_fread(file.get(), buffer, sizeof buffer) : -1) {
        if (size < 0)
            damaged();
        if (bytes.append(buffer, size).size() > room)
            throw too_large();
    }
    return bytes;
}

// Without a colon indexOf gives -1, and the whole name remains.
QStringView local_part(QStringView name) { return name.mid(name.indexOf(u':') + 1); }

} // namespace

package read_package(const QString& path)
{
    const archive zip(zip_open(QFile::encodeName(path), ZIP_RDONLY, nullptr));
    if (!zip)
        damaged();
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > max_parts)
        throw too_large();
    package parts;
    // One allowance for the whole archive: each part lowers what is left for the next.
    qsizetype room = max_unzipped;
    for (zip_int64_t index = 0; index < count; ++index) {
        const QByteArray bytes = unzip(zip.get(), index, room);
        room -= bytes.size();
        parts[zip_get_name(zip.get(), index, 0)] = bytes;
    }
    return parts;
}

bool write_package(const QString& path, const package& parts)
{
    // libzip writes the file only on closing, so an early return discards the archive and leaves
    // the old file alone.
    archive zip(zip_open(QFile::encodeName(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!zip)
        return false;
    for (const auto& [name, bytes] : parts.asKeyValueRange()) {
        // The source neither copies nor owns the bytes, so `parts` must stay unchanged until
        // zip_close has read them.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.constData(), bytes.size(), 0);
        // The archive owns the source once it is added; after a failure it is still ours to free.
        if (zip_file_add(zip.get(), name.toUtf8(), source, 0) < 0) {
            zip_source_free(source);
            return false;
        }
    }
    // Closing frees the archive only when it succeeds.
    return zip_close(zip.get()) == 0 && zip.release();
}

QDomDocument parse(const QByteArray& xml)
{
    if (xml.size() > max_tree_source)
        throw too_large();
    // The stream refuses a document type, whose entities could grow without bound.
    stream(xml).skipCurrentElement();
    QDomDocument document;
    if (!document.setContent(xml, false))
        damaged();
    return document;
}

QByteArray serialized(const QDomDocument& document)
{
    // The elements that we add have no prefix.
    QDomElement root = document.documentElement();
    // In a root "x:worksheet", the address of xmlns:x is repeated as the default namespace, so
    // that a plain "mergeCells" belongs to the same one.
    if (root.tagName().contains(u':'))
        root.setAttribute("xmlns", root.attribute("xmlns:" + root.tagName().section(u':', 0, 0)));
    // With -1 no indentation is added; worksheet::xml also relies on that compact form.
    return document.toByteArray(-1);
}

// The elements are handles to the tree's own nodes, so changing one changes the document.
QList<QDomElement> children(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> found;
    for (auto next = parent.firstChildElement(); !next.isNull(); next = next.nextSiblingElement())
        if (name.isEmpty() || local_part(next.tagName()) == name)
            found += next;
    return found;
}

QDomElement ensure_child(QDomElement parent, const QString& name)
{
    const QDomElement found = child(parent, name);
    return found.isNull() ? parent.appendChild(parent.ownerDocument().createElement(name)).toElement()
                          : found;
}

stream::stream(const QByteArray& xml) : QXmlStreamReader(xml)
{
    // Names keep their prefixes as written, and a fragment cut off from its namespace declarations
    // can still be read.
    setNamespaceProcessing(false);
    while (readNext() != StartElement)
        if (isDTD() || atEnd())
            damaged();
}

bool stream::next_child()
{
    // Each child must be read or skipped to its end before the next call, or that call goes into
    // it. False can also mean an error, hence the check.
    const bool found = readNextStartElement();
    if (hasError())
        damaged();
    return found;
}

bool stream::is(QStringView local_name) const { return local_part(qualifiedName()) == local_name; }

QString stream::read_string()
{
    QString text;
    // Depth 1 is the item itself and each run adds a level, so runs holding "Ca" and "ja" give
    // "Caja". Other elements, such as phonetic hints, are skipped with their text.
    for (int depth = 1; depth > 0;)
        if (!next_child())
            --depth;
        else if (is(u"r"))
            ++depth;
        else if (is(u"t"))
            text += readElementText();
        else
            skipCurrentElement();
    return text;
}

} // namespace morvel::xlsx
