/*
 * Times work against the database and prints each result as a table row beside its goal. cost()
 * expresses a time in bare procedure calls, so that figures depend less on the speed of the
 * machine. The remaining functions log in and query for the benchmarks, and throw through
 * require() when a step fails.
 */
#include "tools/bench/bench.h"

#include "security/data/seguridad.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace morvel::bench {

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values. There must be at least one.
    return values[values.size() / 2];
}

double milliseconds(const std::function<void()>& run, int times, const std::function<void()>& before)
{
    std::vector<double> taken;
    for (QElapsedTimer timer; int(taken.size()) < times;) {
        // Runs ahead of the timer, so preparation is not counted.
        before();
        timer.start();
        run();
        taken.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(taken);
}

double bare_call()
{
    return milliseconds(
        [] {
            require(mysql::ejecuta("prg_exigir", {1, ""}).has_value(), "a bare call");
        },
        101);
}

double cost(const std::function<void()>& run, int times, const std::function<void()>& before)
{
    const double earlier = bare_call(), taken = milliseconds(run, times, before);
    // Divides by the mean of a bare call before and after, to even out drift: 6 ms between calls
    // of 1 and 2 ms costs 12 / 3 = 4.
    return 2 * taken / (earlier + bare_call());
}

void report(const QString& what, double measured, const QString& unit, const target& goal)
{
    QString verdict;
    if (goal.at_most)
        verdict = QString("at most %1%2").arg(*goal.at_most).arg(measured > *goal.at_most ? ", MISSED" : "");
    if (goal.at_least)
        verdict =
            QString("at least %1%2").arg(*goal.at_least).arg(measured < *goal.at_least ? ", MISSED" : "");
    double load = 0;
    getloadavg(&load, 1);
    std::printf("| %s | %.*f %s | %s | %.1f |\n", qUtf8Printable(what), measured < 100 ? 2 : 0, measured,
                qUtf8Printable(unit), qUtf8Printable(verdict), load);
    // Shows each row at once, even when the output goes to a pipe.
    std::fflush(stdout);
}

void require(bool done, const char* step)
{
    if (!done)
        throw std::runtime_error(std::string("failed: ") + step);
}

result_set sql(const QString& statement)
{
    const auto outcome = mysql::run(statement);
    require(outcome.has_value(), "a statement");
    return outcome->rows;
}

void log_in(const QString& id_user, const QString& id_local)
{
    oUser = seguridad::datos_usuario_actual(id_user);
    oLoc = seguridad::registro_a_objeto<gen_locales>(id_local);
    require(oUser.Valido && oLoc.Valido, "logging in");
}

QDate last_day_of_history()
{
    return sql("SELECT MAX(Fecha) AS Fecha FROM log_movalmacen_cab WHERE Id_Local = 'LC120'")
        .first()
        .date("Fecha");
}

} // namespace morvel::bench
