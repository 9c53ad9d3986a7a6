// The shrinking of a failing session to the shortest action list that still breaks the same
// rule, each trial in a child process.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "Session.h"

namespace randomsession {

// Removes ever smaller runs of actions while the session still fails with `kind`, and then
// shortens waits and glides. `trials` counts the sessions run; at most `budget` are run, and
// none is started after `deadline` (a hanging session costs its whole alarm at every trial).
// `stopped` tells whether the budget or the deadline cut the shrinking short.
Actions Shrink(WorldKind world, Actions failing, const std::string& kind, size_t budget,
               std::chrono::steady_clock::time_point deadline, size_t& trials, bool& stopped);

}  // namespace randomsession
