// Failing random sessions, shrunk, kept as regression cases: each list is replayed on a fresh
// desktop and must break none of the settled bar's rules. Some faults show only under the
// sanitizers (the host-asan preset), as a crash.
#include <gtest/gtest.h>

#include <string>

#include "Session.h"

namespace randomsession {
namespace {

struct Case {
    std::string name;
    WorldKind world;
    Actions actions;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Replayed : public ::testing::TestWithParam<Case> {};

TEST_P(Replayed, BreaksNoRule) {
    Plan plan;
    plan.world = GetParam().world;
    plan.replay = GetParam().actions;
    EXPECT_EQ(Describe(RunSession(plan)), "");
}

// The demonstration's bar, opened on the right beside a 30-pixel taskbar, and its Options.
const Actions kOpenOptionsBesideTaskbar = {
    Taskbar(2, 30, false, true), Move(1010, 300), Wait(300), Move(970, 42), Press(0), Release(0),
};
const Actions kRetypeOpenSpeed = {Move(690, 276), Press(0), Release(0), Key(VK_END),
                                  Key(VK_BACK, 14)};

Actions Then(Actions first, const Actions& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const Case kCases[] = {
    // The release lands on the label: the form must still give the capture back.
    {"ReleaseOverALabel", WorldKind::bar, {Press(0), Glide(22, 17, 0)}},
    // Gone to the desktop while the first opening runs: the slide must stop.
    {"ToTheDesktopWhileOpening", WorldKind::bar, {Write(Prop::screenSide, 4)}},
    {"DroppedOnTheDesktopWhileOpening",
     WorldKind::demo,
     {Move(994, 639), Press(0), Move(818, 198)}},
    // The active form is freed: its deactivation must not slide or paint it.
    {"ActiveFormFreed", WorldKind::bar, {CloseBar()}},
    // A slower opening, the bar left to close, then the program ends: the handlers must not
    // reach the Monitor window, which is freed first.
    {"EndAfterASlowerOpening", WorldKind::demo,
     Then(Then(kOpenOptionsBesideTaskbar, kRetypeOpenSpeed),
          {Type("2"), Move(555, 394), Press(0), Release(0), Move(500, 400), Wait(2000),
           CloseBar()})},
    // One step up from the largest int.
    {"SpinEditUpFromTheTopOfInt", WorldKind::demo,
     Then(Then(kOpenOptionsBesideTaskbar, kRetypeOpenSpeed), {Type("2147483647"), Key(VK_UP)})},
};

INSTANTIATE_TEST_SUITE_P(Sessions, Replayed, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace randomsession
