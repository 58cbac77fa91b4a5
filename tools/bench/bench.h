#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace morvel::bench {

/// The median time of that many runs, in milliseconds. `before` sets each one up and is not timed.
double milliseconds(
    const std::function<void()>& run, int times = 1, const std::function<void()>& before = [] {});

/// The same in bare calls (connect, trivial CALL, disconnect), which are timed right beside it.
double cost(
    const std::function<void()>& run, int times = 1, const std::function<void()>& before = [] {});

/// A line of the printed table. The target is a ceiling.
void report(const QString& what, double measured, const QString& unit, std::optional<double> target = {});

/// Ends the benchmark when a step that it times did not work.
void require(bool done, const char* step);

/// Runs a statement behind the program's back.
void sql(const QString& statement);
void log_in(const QString& id_user, const QString& id_local);

// The measurements. Each starts from the demo company and what the earlier ones left.
void measure_sale();
void measure_diners();
void measure_settlement();

} // namespace morvel::bench
