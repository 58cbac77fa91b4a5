#pragma once

#include "core/db/mysql.h"

#include <functional>
#include <optional>

namespace morvel::bench {

double median(std::vector<double> values);

/// The median time of that many runs, in milliseconds. `before` sets each one up and is not timed.
double milliseconds(
    const std::function<void()>& run, int times = 1, const std::function<void()>& before = [] {});

/// The milliseconds of a bare call: connect, trivial CALL, disconnect.
double bare_call();

/// The median time in bare calls, which are timed right beside it.
double cost(
    const std::function<void()>& run, int times = 1, const std::function<void()>& before = [] {});

struct target {
    std::optional<double> at_most, at_least;
};

/// A line of the printed table, with the machine's load.
void report(const QString& what, double measured, const QString& unit, const target& goal = {});

/// Ends the benchmark when a step that it times did not work.
void require(bool done, const char* step);

/// Runs a statement behind the program's back.
result_set sql(const QString& statement);
void log_in(const QString& id_user, const QString& id_local);
QDate last_day_of_history();

// The measurements. Each works on the company of history.sql, and can be repeated on what it leaves.
void measure_register();
void measure_queue();
void measure_finger();
void measure_memory();
void measure_diners();
void measure_settlement();
void measure_queries();

} // namespace morvel::bench
