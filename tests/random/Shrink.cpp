// Shrinking by removing runs of actions, as delta debugging does, then shortening the waits.
#include "Shrink.h"

#include <algorithm>
#include <string>

#include "Isolation.h"

namespace randomsession {

namespace {

bool StillFails(WorldKind world, const Actions& actions, const std::string& kind,
                Actions& shortened) {
    Plan plan;
    plan.world = world;
    plan.replay = actions;
    const Outcome outcome = RunIsolated(plan, true);
    if (!outcome.failure || outcome.failure->kind != kind) return false;
    shortened = outcome.actions;
    return true;
}

}  // namespace

Actions Shrink(WorldKind world, Actions failing, const std::string& kind, size_t budget,
               std::chrono::steady_clock::time_point deadline, size_t& trials, bool& stopped) {
    const auto spent = [&] {
        stopped = trials >= budget || std::chrono::steady_clock::now() >= deadline;
        return stopped;
    };
    stopped = false;
    // Runs of actions, halved each time no run of the current length could go.
    for (size_t chunk = std::max<size_t>(failing.size() / 2, 1); chunk >= 1;) {
        bool removed = false;
        for (size_t at = 0; at < failing.size() && !spent();) {
            Actions candidate = failing;
            candidate.erase(candidate.begin() + at,
                            candidate.begin() + std::min(at + chunk, candidate.size()));
            ++trials;
            Actions shortened;
            if (StillFails(world, candidate, kind, shortened)) {
                failing = shortened;
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (stopped) break;
        if (!removed) {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }
    // Then the arguments that only cost time: waits and glides made as short as they may be.
    for (size_t at = 0; at < failing.size() && !spent(); ++at) {
        Action& action = failing[at];
        const bool timed = action.verb == Verb::wait || action.verb == Verb::glide;
        int& ms = action.verb == Verb::wait ? action.a : action.c;
        if (!timed || ms == 0) continue;
        const int before = ms;
        ms = 0;
        ++trials;
        Actions shortened;
        if (!StillFails(world, failing, kind, shortened)) ms = before;
    }
    return failing;
}

}  // namespace randomsession
