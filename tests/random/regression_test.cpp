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
    // "Monitor" clicked while the bar still opens, then the end: the Monitor window goes
    // first, and the bar that it hands the activation to must not reach it.
    {"EndWithTheMonitorActiveWhileOpening",
     WorldKind::demo,
     {Move(1018, 16), Press(0), Release(0), CloseBar()}},
    // One step up from the largest int.
    {"SpinEditUpFromTheTopOfInt", WorldKind::demo,
     Then(Then(kOpenOptionsBesideTaskbar, kRetypeOpenSpeed), {Type("2147483647"), Key(VK_UP)})},
    // Gone to the desktop from a hidden place that a wide bar reaches far off the screen.
    {"ToTheDesktopFromAHiddenWideBar",
     WorldKind::bar,
     {Write(Prop::width, 300), Write(Prop::screenSide, 4)}},
    // A floating bar partly above the screen, then a smaller desktop height.
    {"SmallerDesktopHeightAboveTheScreen",
     WorldKind::bar,
     {Press(0), Glide(689, 17, 0), Release(0), Write(Prop::screenSide, 4),
      Write(Prop::heightOnDesktop, 1)}},
    // The taskbar comes while the bar is held over another side, so that the drop lands on
    // the bar's own side: the Monitor must show that side again.
    {"TaskbarDuringADragBackToItsSide",
     WorldKind::demo,
     {Wait(300), Move(1000, 700), Press(0), Glide(500, 5, 100), Release(0), Wait(300),
      Move(700, 40), Press(0), Glide(990, 45, 100), Taskbar(1, 30, false, true), Release(0)}},
    // A change of side while the first opening runs: the slide must not go on on the new side.
    {"NewSideWhileOpening",
     WorldKind::bar,
     {Write(Prop::screenSide, 2), Write(Prop::autoHide, 0), Write(Prop::screenSide, 0)}},
    {"ClickNearTheTopWhileOpening",
     WorldKind::demo,
     {Taskbar(1, 30, true, true), Move(1000, 5), Press(0), Release(0)}},
    // A thickness written while the bar is held is applied at the drop.
    {"HeightWrittenDuringADrag",
     WorldKind::bar,
     {Press(0), Glide(661, 748, 0), Release(0), Glide(454, 716, 10), Move(1016, 747), Press(0),
      Glide(700, 717, 0), Write(Prop::height, 300)}},
    // Escape puts the bar back at a place of its side as it stands now: not in mid-slide, not
    // at a place of a side written during the drag, not along a room the shell has changed.
    {"EscapeInMidSlide", WorldKind::bar, {Press(0), Wait(100), Key(VK_ESCAPE, 4)}},
    {"EscapeWhileStillOpening",
     WorldKind::demo,
     {Move(1011, 487), Press(0), Wait(250), Key(VK_ESCAPE, 2)}},
    {"EscapeAfterTheSideWasWritten",
     WorldKind::bar,
     {Press(0), Write(Prop::screenSide, 1), Key(VK_ESCAPE, 2)}},
    {"EscapeAfterTheDesktopWasWritten",
     WorldKind::bar,
     {Press(0), Write(Prop::screenSide, 4), Key(VK_ESCAPE, 2)}},
    {"EscapeAfterTheRoomChanged",
     WorldKind::demo,
     {RestartShell(), Move(990, 170), Press(0), Taskbar(3, 20, false, true), Key(VK_ESCAPE, 1)}},
    // A new screen calls the drag off the same way.
    {"NewScreenAfterTheDesktopWasWritten",
     WorldKind::bar,
     {Press(0), Write(Prop::screenSide, 4), ScreenSize(1024, 768)}},
    {"NewScreenAfterADesktopWidthWasWritten",
     WorldKind::bar,
     {Press(0), Glide(273, 641, 0), Release(0), Glide(336, 636, 0), Press(0),
      Write(Prop::widthOnDesktop, 500), ScreenSize(1024, 768)}},
    // Shown on the top strip, dropped back on its own left edge once the height makes the top
    // out of reach: the bar must stand on its own edge.
    {"OwnEdgeAfterAThicknessMadeTheShownStripStale",
     WorldKind::bar,
     {Press(0), Move(22, 17), Write(Prop::height, 5)}},
    // A floating bar dragged over the bottom edge's strip, then made thinner than the pointer's
    // distance to that edge: the release finds it floating still, and it must float at its
    // desktop size, not keep the strip's shape.
    {"ThinnerWhileShownOnAStrip",
     WorldKind::bar,
     {Press(0), Glide(820, 606, 0), Release(0), Move(801, 673), Press(0), Move(174, 757),
      Write(Prop::height, 4)}},
    // A desktop height written while the bar is held: the drop must not leave it wholly above
    // the screen.
    {"SmallerDesktopHeightWhileHeld",
     WorldKind::bar,
     {ScreenSize(800, 600), Write(Prop::heightOnDesktop, 1564), Write(Prop::screenSide, 4),
      Move(70, 555), Press(0), Move(530, 390), Write(Prop::heightOnDesktop, 22), Release(0)}},
    // A thickness written while the bar is held, and Escape: the bar must take it.
    {"WidthWrittenThenEscape",
     WorldKind::bar,
     {Move(20, 300), Press(0), Write(Prop::width, 249), Key(VK_ESCAPE, 1), Release(0)}},
    // A right bar far wider than the screen dropped back on its edge: no place may wrap.
    {"DropOfABarWiderThan32767",
     WorldKind::bar,
     {ScreenSize(640, 480), Write(Prop::autoHide, 0), Write(Prop::width, 40000),
      Write(Prop::screenSide, 2), Move(600, 300), Press(0), Move(605, 300), Release(0)}},
    // The drop rule's ties and rounding, as the random sessions' drag checks found them
    // broken: the middle of the room goes to the left, a corner as near to both edges to the
    // side edge, and a floating form hangs half the thickness, remainder dropped, left of the
    // pointer.
    {"DroppedInTheMiddleOfABarAsWideAsTheScreen",
     WorldKind::bar,
     {Write(Prop::width, 1023), Settle(), Move(512, 384), Press(0)}},
    {"ReleasedInTheCornerWhereItWasPressed", WorldKind::bar, {Press(0)}},
    {"FloatingWithAnOddThickness",
     WorldKind::bar,
     {Write(Prop::width, 5), Press(0), Glide(827, 574, 0)}},
};

INSTANTIATE_TEST_SUITE_P(Sessions, Replayed, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace randomsession
