// random_sessions: runs seeded random sessions of the demonstration and of a bare bar, each
// in a child process, and prints every failing seed with its shrunk action list.
//
//   random_sessions --world bar|demo|remember|both|all --seeds FIRST-LAST [--gestures N]
//                   [--seconds S] [--shrink-seconds S]
//   random_sessions --soak MINUTES --failures FILE [--gestures N]
//
// "remember" is the demonstration keeping its settings; "both" is the bar and the plain
// demonstration, "all" the three (the default). The first form is the fixed list that CI runs; when
// the time is up before every seed has run, it stops and fails, naming the seeds not run, since a
// pass must mean that all of them passed. Shrinking the failures gets a further --shrink-seconds
// (30) in all, after which the lists are printed as far as they got. The second runs new seeds, of
// 10 to 2N + 9 gestures, until the minutes are over and appends each failure to FILE.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Isolation.h"
#include "Shrink.h"

namespace {

using namespace randomsession;
using Clock = std::chrono::steady_clock;

struct Options {
    std::vector<WorldKind> worlds = {WorldKind::bar, WorldKind::demo, WorldKind::remembering};
    uint64_t first = 1;
    uint64_t last = 20;
    size_t gestures = 40;
    double seconds = 50;
    double shrinkSeconds = 30;
    double soakMinutes = 0;
    std::string failures;
};

const char* Name(WorldKind world) {
    static const char* const names[] = {"bar", "demo", "remember"};
    return names[static_cast<int>(world)];
}

[[noreturn]] void Usage() {
    std::cerr << "usage: random_sessions --world bar|demo|remember|both|all --seeds FIRST-LAST"
                 " [--gestures N] [--seconds S] [--shrink-seconds S]\n"
                 "       random_sessions --soak MINUTES --failures FILE [--gestures N]\n";
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) Usage();
        const std::string value = argv[++i];
        if (flag == "--world") {
            if (value == "bar")
                o.worlds = {WorldKind::bar};
            else if (value == "demo")
                o.worlds = {WorldKind::demo};
            else if (value == "remember")
                o.worlds = {WorldKind::remembering};
            else if (value == "all")
                o.worlds = {WorldKind::bar, WorldKind::demo, WorldKind::remembering};
            else if (value == "both")
                o.worlds = {WorldKind::bar, WorldKind::demo};
            else
                Usage();
        } else if (flag == "--seeds") {
            const size_t dash = value.find('-');
            o.first = std::stoull(value.substr(0, dash));
            o.last = dash == std::string::npos ? o.first : std::stoull(value.substr(dash + 1));
        } else if (flag == "--gestures") {
            o.gestures = std::stoul(value);
        } else if (flag == "--seconds") {
            o.seconds = std::stod(value);
        } else if (flag == "--shrink-seconds") {
            o.shrinkSeconds = std::stod(value);
        } else if (flag == "--soak") {
            o.soakMinutes = std::stod(value);
        } else if (flag == "--failures") {
            o.failures = value;
        } else {
            Usage();
        }
    }
    if (o.soakMinutes > 0 && o.failures.empty()) Usage();
    return o;
}

struct Tally {
    size_t sessions = 0;
    size_t steps = 0;  // actions taken up
    size_t failures = 0;
};

Clock::time_point After(Clock::time_point start, double seconds) {
    return start +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Runs one seed; on failure shrinks it, starting no trial after `shrinkUntil`, and returns the
// report, else "".
std::string RunSeed(WorldKind world, uint64_t seed, size_t gestures, Clock::time_point shrinkUntil,
                    Tally& tally) {
    Plan plan;
    plan.world = world;
    plan.seed = seed;
    plan.gestures = gestures;
    const Outcome outcome = RunIsolated(plan, true);
    ++tally.sessions;
    tally.steps += outcome.actions.size();
    if (!outcome.failure) return "";
    ++tally.failures;
    size_t trials = 0;
    bool stopped = false;
    const Actions shrunk =
        Shrink(world, outcome.actions, outcome.failure->kind, 600, shrinkUntil, trials, stopped);
    Plan replay;
    replay.world = world;
    replay.replay = shrunk;
    const Outcome last = RunIsolated(replay, false);  // shows a sanitizer's report
    const Violation& seen = last.failure ? *last.failure : *outcome.failure;
    return std::string("seed ") + std::to_string(seed) + " (" + Name(world) + ", " +
           std::to_string(gestures) + " gestures): " + seen.kind +
           (seen.detail.empty() ? "" : ": " + seen.detail) + "\n  " +
           std::to_string(outcome.actions.size()) + " actions, shrunk to " +
           std::to_string(shrunk.size()) + " in " + std::to_string(trials) + " trials" +
           (stopped ? " (shrinking stopped at its limit)" : "") + ":\n" + Print(shrunk);
}

int RunFixed(const Options& o) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point seedsUntil = After(start, o.seconds);
    const Clock::time_point shrinkUntil = After(start, o.seconds + o.shrinkSeconds);
    Tally tally;
    bool timeUp = false;
    for (uint64_t seed = o.first; seed <= o.last && !timeUp; ++seed) {
        for (WorldKind world : o.worlds) {
            if (Clock::now() > seedsUntil) {
                std::cout << "FAILED: the time (" << o.seconds << " s) is up after "
                          << tally.sessions << " sessions; seeds " << seed << " to " << o.last
                          << " not run\n";
                timeUp = true;
                break;
            }
            const std::string report = RunSeed(world, seed, o.gestures, shrinkUntil, tally);
            if (!report.empty()) std::cout << report << std::flush;
        }
    }
    std::cout << tally.sessions << " sessions, " << tally.steps << " steps, " << tally.failures
              << " failed\n";
    return tally.failures == 0 && !timeUp ? 0 : 1;
}

int Soak(const Options& o) {
    const Clock::time_point end = After(Clock::now(), o.soakMinutes * 60);
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) | device();
    Tally tally;
    while (Clock::now() < end) {
        for (WorldKind world : o.worlds) {
            // Sessions of many lengths: some faults need a long history, short ones are cheap.
            const size_t gestures = 10 + seed % (2 * o.gestures);
            const std::string report =
                RunSeed(world, seed, gestures, Clock::time_point::max(), tally);
            if (report.empty()) continue;
            std::cout << report << std::flush;
            std::ofstream(o.failures, std::ios::app) << report << "\n";
        }
        ++seed;
        if (tally.sessions % 200 < o.worlds.size())
            std::cout << tally.sessions << " sessions, " << tally.steps << " steps, "
                      << tally.failures << " failed\n"
                      << std::flush;
    }
    std::cout << "soak: " << tally.sessions << " sessions, " << tally.steps << " steps, "
              << tally.failures << " failed\n";
    return tally.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    return options.soakMinutes > 0 ? Soak(options) : RunFixed(options);
}
