#include "core/db/mysql.h"

#include "core/base/text.h"
#include "core/db/cnxmysql.h"
#include "core/db/failure_message.h"
#include "core/db/transaction.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace morvel {
namespace {

constexpr int deadlock_retries = 6;

/// Stations that collided must not collide again at once: each waits a random while, longer every time.
void wait_before_retry(int attempt)
{
    const int ceiling_ms = 20 << attempt;
    std::this_thread::sleep_for(
        std::chrono::milliseconds(5 + QRandomGenerator::global()->bounded(ceiling_ms)));
}

std::optional<odbc::outcome> run_reporting(odbc::connection& connection, const QString& sql,
                                           const QList<value>& values, int retries)
{
    for (int attempt = 0;; ++attempt) {
        try {
            return connection.run(sql, values);
        } catch (const odbc::error& error) {
            // A lock that waited its whole time out is not waited for again.
            if (error.code() == server_error::deadlock && attempt < retries) {
                wait_before_retry(attempt);
                continue;
            }
            if (error.code() == server_error::signalled)
                refuse_after_rollback(error.text());
            else
                report_failure(failure_message(error));
            return std::nullopt;
        }
    }
}

} // namespace

argument::argument(const value& any)
    : bound_(any.is_number() || any.is_date() || any.is_bytes() ? any : argument(any.text()).bound_)
{
}

std::optional<odbc::connection> mysql::connect()
{
    auto connection = oConexion.conectar();
    if (!connection)
        report_failure("No se ha logrado la conexion con la base de datos");
    return connection;
}

std::optional<odbc::outcome> mysql::ejecuta(const QString& procedimiento, const arguments& parametros)
{
    if (procedimiento.isEmpty()) {
        report_failure("No ha seteado el procedimiento");
        return std::nullopt;
    }
    const QString markers = QStringList(parametros.size(), QString("?")).join(u',');
    return run("CALL " + procedimiento + '(' + markers + ')', parametros);
}

namespace {

/// A character as the user can see it: one that shows nothing, or would join the one before, by its number.
QString shown(char32_t character)
{
    if (QChar::isPrint(character) && !QChar::isSpace(character) && !QChar::isMark(character))
        return QString::fromUcs4(&character, 1);
    return QString("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
}

} // namespace

bool mysql::storable(const arguments& parametros) { return storable({}, bound(parametros)); }

QList<value> mysql::bound(const arguments& parametros)
{
    QList<value> values;
    for (const argument& each : parametros)
        values += each.bound();
    return values;
}

// The database stores Windows-1252, and any other character would reach it as a "?". A read is refused too,
// since it could only match the "?" that older rows hold in place of such letters.
bool mysql::storable(const QString& sql, const QList<value>& values)
{
    std::optional<char32_t> found = foreign_character(sql);
    for (const value& each : values) {
        if (found)
            break;
        if (!each.is_null() && !each.is_number() && !each.is_date() && !each.is_bytes())
            found = foreign_character(each.sql_text());
    }
    if (found)
        refuse_after_rollback("El texto contiene un carácter que no se puede grabar: " + shown(*found));
    return !found;
}

namespace {

/// The character that begins there, and how many places it takes.
std::pair<char32_t, qsizetype> character_at(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[at], text[at + 1]), 2};
    return {text[at].unicode(), 1};
}

QString reference_to(char32_t character) { return "&#x" + QString::number(character, 16).toUpper() + ';'; }

} // namespace

QString mysql::with_references(QStringView xml)
{
    // Only a text and an attribute's value take a reference; the rest is markup, which takes none.
    enum class part { text, tag, value, cdata, markup, document_type } in = part::text;
    // A CDATA section closes before a reference and opens again for the next character after it, so its
    // opening is written with its first character, or at its end when it is empty.
    enum class section { due, open, closed } cdata = section::due;
    static constexpr QStringView cdata_opening = u"<![CDATA[", cdata_closing = u"]]>";
    QStringView closing; // of the CDATA section or markup being read
    QChar quote;
    int brackets = 0; // of a document type's own declarations
    QString stored;
    stored.reserve(xml.size());
    for (qsizetype at = 0; at < xml.size();) {
        const QStringView rest = xml.sliced(at);
        const auto enter = [&](part entered, QStringView opening, QStringView ending) {
            in = entered;
            closing = ending;
            brackets = 0;
            cdata = section::due;
            if (in != part::cdata)
                stored += opening;
            at += opening.size();
        };
        if (in == part::text && rest.startsWith(u'<')) {
            if (rest.startsWith(cdata_opening))
                enter(part::cdata, cdata_opening, cdata_closing);
            else if (rest.startsWith(u"<!--"))
                enter(part::markup, u"<!--", u"-->");
            else if (rest.startsWith(u"<?"))
                enter(part::markup, u"<?", u"?>");
            else if (rest.startsWith(u"<!"))
                enter(part::document_type, u"<!", {});
            else
                enter(part::tag, u"<", {});
            continue;
        }
        if ((in == part::cdata || in == part::markup) && rest.startsWith(closing)) {
            if (in == part::cdata && cdata == section::due)
                stored += cdata_opening;
            if (in == part::markup || cdata != section::closed)
                stored += closing;
            in = part::text;
            at += closing.size();
            continue;
        }
        const QChar next = rest.front();
        if (in == part::tag && (next == u'"' || next == u'\'')) {
            in = part::value;
            quote = next;
        } else if (in == part::value && next == quote) {
            in = part::tag;
        } else if (in == part::tag && next == u'>') {
            in = part::text;
        } else if (in == part::document_type) {
            brackets += next == u'[' ? 1 : next == u']' ? -1 : 0;
            if (next == u'>' && brackets <= 0)
                in = part::text;
        }

        const auto [character, width] = character_at(xml, at);
        const bool kept = width == 1 && in_windows_1252(xml[at]);
        if (in == part::cdata && kept != (cdata == section::open)) {
            stored += kept ? cdata_opening : cdata_closing;
            cdata = kept ? section::open : section::closed;
        }
        if (kept)
            stored += rest.first(width);
        else if (in == part::text || in == part::value || in == part::cdata)
            stored += reference_to(character);
        else
            stored += u'_';
        at += width;
    }
    return stored;
}

QString mysql::with_stand_ins(QStringView text) { return from_windows_1252(to_windows_1252(text)); }

std::optional<odbc::outcome> mysql::run(const QString& sql, const arguments& parametros)
{
    // A transaction that failed has told the user, and its later calls do not run.
    transaction* open = transaction::current();
    if (open && !open->connection_)
        return std::nullopt;

    const QList<value> values = bound(parametros);
    if (!storable(sql, values))
        return std::nullopt;

    if (open)
        return run_reporting(*open->connection_, sql, values, 0);

    // Alone, a call is one transaction: the loser of a deadlock wrote nothing and can simply run again.
    auto connection = connect();
    return connection ? run_reporting(*connection, sql, values, deadlock_retries) : std::nullopt;
}

action_result::operator bool() const { return row_.flag(row_.has("Resultado") ? "Resultado" : "Estado"); }

QString action_result::mensaje() const { return row_.text(row_.has("Lugar") ? "Lugar" : "Mensaje"); }

} // namespace morvel
