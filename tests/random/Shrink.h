// The shrinking of a failing session to the shortest action list that still breaks the same
// rule, each trial in a child process.
#pragma once

#include <cstddef>
#include <string>

#include "Session.h"

namespace randomsession {

// Removes ever smaller runs of actions while the session still fails with `kind`, and then
// shortens waits and glides. `trials` counts the sessions run; at most `budget` are run.
Actions Shrink(WorldKind world, Actions failing, const std::string& kind, size_t budget,
               size_t& trials);

}  // namespace randomsession
