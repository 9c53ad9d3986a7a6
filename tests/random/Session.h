// One random session: a fresh desktop and program, a list of actions (generated from a seed
// as the session goes, or replayed), each settling followed by the checks, and the first
// violation, if any. The actions are played from inside the program's own message loop, one
// whenever it has nothing left to do, so each sees everything the ones before it caused.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Action.h"
#include "Invariants.h"
#include "World.h"

namespace randomsession {

struct Plan {
    WorldKind world = WorldKind::bar;
    std::optional<uint64_t> seed;  // generate this many gestures from it...
    size_t gestures = 0;
    Actions replay;                               // ...or play these
    std::function<void(const Action&)> onAction;  // each action as it is taken up
};

struct Outcome {
    Actions actions;  // those taken up, in order, up to the one that failed
    std::optional<Violation> failure;
};

// Runs in this process: a crash ends it.
Outcome RunSession(const Plan& plan);

// "" when the session passed, else the violation, for test failures.
std::string Describe(const Outcome& outcome);

}  // namespace randomsession
