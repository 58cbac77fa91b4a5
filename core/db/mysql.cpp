#include "core/db/mysql.h"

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

std::optional<odbc::outcome> mysql::run(const QString& sql, const arguments& parametros)
{
    QList<value> values;
    for (const argument& each : parametros)
        values += each.bound();

    if (transaction* open = transaction::current())
        return open->connection_ ? run_reporting(*open->connection_, sql, values, 0) : std::nullopt;

    // Alone, a call is one transaction: the loser of a deadlock wrote nothing and can simply run again.
    auto connection = connect();
    return connection ? run_reporting(*connection, sql, values, deadlock_retries) : std::nullopt;
}

action_result::operator bool() const { return row_.flag(row_.has("Resultado") ? "Resultado" : "Estado"); }

QString action_result::mensaje() const { return row_.text(row_.has("Lugar") ? "Lugar" : "Mensaje"); }

} // namespace morvel
