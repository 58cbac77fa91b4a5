#pragma once

#include "core/db/odbc.h"

namespace morvel {

/// Error numbers of the server that the program acts on.
namespace server_error {
constexpr int deadlock = 1213;
constexpr int lock_wait_timeout = 1205;
/// What a procedure raises by SIGNAL SQLSTATE '45000', as prg_exigir does: a refusal of the business rules.
constexpr int signalled = 1644;
} // namespace server_error

/// What a person is told of a failure: a sentence in Spanish of what was not done and what to do, then, as a
/// detail for support, the server's or the driver's own text. A refusal that a procedure raised and a failure
/// of our own are told in their own words, which are Spanish already; so is a collision with another
/// station, which needs no detail.
QString failure_message(const odbc::error& failure);

} // namespace morvel
