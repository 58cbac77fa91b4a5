#include "tools/bench/bench.h"

#include "security/data/seguridad.h"

#include <QElapsedTimer>

#include <cstdio>

namespace morvel::bench {

double milliseconds(const std::function<void()>& run, int times, const std::function<void()>& before)
{
    std::vector<double> taken;
    for (QElapsedTimer timer; int(taken.size()) < times;) {
        before();
        timer.start();
        run();
        taken.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(taken);
    return taken[taken.size() / 2];
}

double cost(const std::function<void()>& run, int times, const std::function<void()>& before)
{
    const auto bare_call = [] {
        return milliseconds(
            [] {
                require(mysql::ejecuta("prg_exigir", {1, ""}).has_value(), "a bare call");
            },
            101);
    };
    const double earlier = bare_call(), taken = milliseconds(run, times, before);
    return 2 * taken / (earlier + bare_call());
}

void report(const QString& what, double measured, const QString& unit, std::optional<double> target)
{
    const QString goal =
        target ? QString("at most %1%2").arg(*target).arg(measured > *target ? ", MISSED" : "") : "";
    std::printf("| %s | %.2f %s | %s |\n", qUtf8Printable(what), measured, qUtf8Printable(unit),
                qUtf8Printable(goal));
    std::fflush(stdout);
}

void require(bool done, const char* step)
{
    if (!done)
        throw std::runtime_error(std::string("failed: ") + step);
}

void sql(const QString& statement) { require(mysql::run(statement).has_value(), "a statement"); }

void log_in(const QString& id_user, const QString& id_local)
{
    oUser = seguridad::datos_usuario_actual(id_user);
    oLoc = seguridad::registro_a_objeto<gen_locales>(id_local);
    require(oUser.Valido && oLoc.Valido, "logging in");
}

} // namespace morvel::bench
