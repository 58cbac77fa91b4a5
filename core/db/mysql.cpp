#include "core/db/mysql.h"

#include "core/base/text.h"
#include "core/db/cnxmysql.h"
#include "core/db/transaction.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace morvel {
namespace {

constexpr int deadlock = 1213;
constexpr int lock_wait_timeout = 1205;
/// What a procedure raises by SIGNAL SQLSTATE '45000', as prg_exigir does: a refusal of the business rules.
constexpr int signalled = 1644;
constexpr int deadlock_retries = 6;

/// The server's own words would mean nothing to a cashier, and nothing was stored.
const QString busy =
    "La operación no se realizó porque otra estación usaba los mismos datos al mismo tiempo. "
    "No se grabó nada; vuelva a intentarlo.";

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
            if (error.code() == deadlock && attempt < retries) {
                wait_before_retry(attempt);
                continue;
            }
            if (error.code() == signalled)
                refuse_after_rollback(error.text());
            else
                report_failure(error.code() == deadlock || error.code() == lock_wait_timeout ? busy
                                                                                             : error.text());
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
