// Sessions in a child process, so that a crash or a sanitizer's report is a failure like any
// other, and the shrinking of a failing session to the shortest action list that still
// breaks the same rule.
#pragma once

#include <cstddef>

#include "Session.h"

namespace randomsession {

// The child hands each action back as it takes it up, so the actions before a crash are kept.
// `quiet` silences the child's own output (the sanitizers' reports of each shrinking trial).
Outcome RunIsolated(const Plan& plan, bool quiet);

// Removes ever smaller runs of actions while the session still fails with `kind`, and then
// shortens waits and glides. `trials` counts the sessions run; at most `budget` are run.
Actions Shrink(WorldKind world, Actions failing, const std::string& kind, size_t budget,
               size_t& trials);

}  // namespace randomsession
