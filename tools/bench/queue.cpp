// Registers that sell at once, each in a process of its own and with no pause between diners.

#include "tools/bench/bench.h"
#include "tools/bench/sale.h"

#include <sys/wait.h>
#include <unistd.h>

namespace morvel::bench {
namespace {

// Stays below the 1,000 diners of a site, so nobody comes twice in a queue.
constexpr int sales_each = 200;
constexpr int rounds = 3;

// The child leaves by _exit() on both paths. Returning would carry it on into its parent's loop,
// and a normal exit would run the cleanup inherited from the parent.
[[noreturn]] void serve_queue(int site)
try {
    open_register caja(site);
    for (int sale = 0; sale < sales_each; ++sale)
        caja.sell_lunch();
    _exit(0);
} catch (const std::exception& fault) {
    qCritical("%s", fault.what());
    _exit(1);
}

double sales_a_second(int registers)
{
    const double taken = milliseconds([&] {
        for (int site = 1; site <= registers; ++site)
            if (fork() == 0)
                serve_queue(site);
        // Children are collected in whatever order they end. Status 0 means a normal exit with
        // code 0, so a killed child fails too.
        for (int ended = 0, status = 0; ended < registers; ++ended)
            require(wait(&status) > 0 && status == 0, "a register's queue");
    });
    // Eight registers sell 1,600 lunches: in 4,000 ms, that is 400 a second.
    return registers * sales_each * 1000 / taken;
}

} // namespace

void measure_queue()
{
    std::vector<double> one, eight;
    for (int round = 0; round < rounds; ++round) {
        one.push_back(sales_a_second(1));
        // One and eight take turns, so a passing load on the machine touches both.
        eight.push_back(sales_a_second(8));
    }
    report("One register", median(one), "sales a second");
    report("Eight registers together, against one", median(eight) / median(one), "times", {.at_least = 3});
}

} // namespace morvel::bench
