// A register's day on the history, against the same day in a company with no past.

#include "core/base/files.h"
#include "pos/data/caja.h"
#include "pos/screens/cierre_de_caja.h"
#include "pos/screens/frm_caja.h"
#include "pos/screens/ventas_en_caja.h"
#include "tools/bench/bench.h"
#include "tools/bench/sale.h"

#include <QApplication>

namespace morvel::bench {
namespace {

// The sales stay in the register, and become the list and the closing that are timed afterwards.
constexpr int sales_of_register = 501;
constexpr int repeats = 31;

using step = std::function<void(open_register&)>;

// The connection is kept beside the register so that a comparison can switch between companies.
struct company {
    cnxmysql connection;
    open_register caja;
};

company enter(const QString& name)
{
    // The path goes from one program folder to its sibling, so it works again from the folder that
    // the previous call entered. The connection is then replaced before open_register makes its
    // first calls.
    set_program_folder(program_path("../../" + name + "/program"));
    oConexion = cnxmysql(cnxmysql::server::local);
    return {oConexion, open_register(1)};
}

template <class Screen>
void look_at(const auto&... arguments)
{
    // The screen is built, shown, painted and destroyed within the call, so the time covers its
    // whole life.
    Screen screen{arguments...};
    require(screen.present(Qt::NonModal), "opening a screen");
    QApplication::processEvents();
}

/// The screen, the closing itself and the figures of its ticket.
void close_register(open_register& open)
{
    look_at<frm_cierre_caja>();
    open.close();
    require(caja::cabecera_caja(open.id()) && !caja::rptcierre_caja(open.id()).empty(), "the closing ticket");
}

void reopen(open_register& closed)
{
    // Lets the same register be closed again at the next turn. On the first turn it is still open.
    sql("UPDATE cja_caja_cabecera SET Estado = 1 WHERE Id_Caja = '" + closed.id() + "'");
}

class comparison {
public:
    /// The companies take turns, so that whatever else the machine does weighs on both alike.
    void measure(
        const QString& what, int times, const step& run, const target& goal = {},
        const step& before = [](open_register&) {})
    {
        // The data calls go through the global connection, so it must be switched before anything
        // else. The preparation stays outside the clock.
        const auto time_in = [&](company& one) {
            oConexion = one.connection;
            before(one.caja);
            return milliseconds([&] { run(one.caja); });
        };
        std::vector<double> empty, history, bare;
        for (int turn = 0; turn < times; ++turn) {
            empty.push_back(time_in(empty_));
            history.push_back(time_in(history_));
            // Spreads the bare calls over the run: 31 turns take one at 0, 6, 12, 18, 24 and 30.
            // There must be at least 5 turns, or the divisor would be zero.
            if (turn % (times / 5) == 0)
                bare.push_back(bare_call());
        }
        report(what, median(history) / median(bare),
               QString("bare calls (%1 ms)").arg(median(history), 0, 'f', 1), goal);
        // If a step takes 10 ms with no past, the history may bring it to 12.5 ms.
        report("The same, against an empty history", median(history) / median(empty), "times",
               {.at_most = 1.25});
    }

private:
    // Members are initialised in this order, so the program folder stays that of the history.
    company empty_ = enter("empty"), history_ = enter("history");
};

} // namespace

void measure_register()
{
    report("A bare call", bare_call(), "ms");
    comparison both;
    // The meals come first because the list and the closing need their sales. The closing goes
    // last, as it leaves the register closed.
    both.measure("A meal, from typed code to collected", sales_of_register, &open_register::sell_lunch,
                 {.at_most = 30});
    both.measure("Opening the point of sale", repeats, [](open_register&) { look_at<frm_caja>(); });
    both.measure("A register's list of 501 sales", repeats,
                 [](open_register& open) { look_at<frm_ventas_en_caja>(open.id()); });
    both.measure("Its closing", repeats, close_register, {}, reopen);
}

} // namespace morvel::bench
