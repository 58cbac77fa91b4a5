/*
 * Gives GoogleMock a matcher for text that contains a part.
 */
#pragma once

#include <QString>

#include <gmock/gmock.h>

namespace morvel {

MATCHER_P(Says, part, "") { return arg.contains(part); }

} // namespace morvel
