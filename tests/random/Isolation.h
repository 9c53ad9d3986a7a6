// Sessions in a child process, so that a crash, a hang or a sanitizer's report is a failure
// like any other.
#pragma once

#include "Session.h"

namespace randomsession {

// The child hands each action back as it takes it up, so the actions before a crash are kept.
// `quiet` silences the child's own output (the sanitizers' reports of each shrinking trial).
Outcome RunIsolated(const Plan& plan, bool quiet);

}  // namespace randomsession
