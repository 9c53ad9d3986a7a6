// The screen changing under the bar and the shell starting again: an edge bar docks afresh on
// the screen as it now is, open or hidden as it stood, with its events and timers as they were;
// a floating bar is only kept on the screen and never registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;
// The exact order in which an auto-hiding bar docks: it asks who holds the side, registers,
// settles its place, then takes the auto-hide slot. The tests compare whole lists, so an added,
// missing or swapped call fails them.
const Calls kAutoHiding = {"ABM_GETAUTOHIDEBAR", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS",
                           "ABM_SETAUTOHIDEBAR 1"};

// On an 800 by 600 screen, auto-hiding, 50 thick with a 2-pixel strip.
struct NewScreenCase {
    const char* name;
    TScreenSide side;
    bool open;
    RECT rect;         // where the form stands after the change
    // The same whether the bar stands open or hidden. On the left and top it is the whole hidden
    // form, mostly off the screen (-48 to 2); on the right and bottom it is cut to the 2 visible
    // pixels.
    RECT claim;        // the strip it claims
    RECT other;        // where it stands once it has hidden, or opened
    // Read only for the cases that start hidden; the open ones leave it zeroed.
    POINT onTheStrip;  // a point of the hidden bar's strip
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const NewScreenCase& c, std::ostream* os) {
    *os << c.name;
}

// Empty on purpose: each case builds its own rig, so no screen, shell or event count carries over
// to the next.
class SlidockNewScreen : public ::testing::TestWithParam<NewScreenCase> {};

}  // namespace

TEST_P(SlidockNewScreen, DocksOnTheNewScreenOpenOrHiddenAsItStood) {
    const NewScreenCase& c = GetParam();
    BarRig rig(OnSide(c.side));
    rig.show();
    if (!c.open) rig.letItClose();
    // Counted after the show and any closing, since both report arrivals of their own; only what
    // the screen change adds is measured below.
    const int opened = rig.events.opened;
    const int closed = rig.events.closed;
    rig.desktop.clearTrace();

    rig.desktop.setScreenSize(800, 600);

    // Checked without advancing the clock: the bar must already stand in its new place when the
    // size change returns, not slide there.
    EXPECT_EQ(rig.rect(), c.rect);
    EXPECT_EQ(rig.claim(), std::optional<RECT>(c.claim));
    // The shell's slot for this side must hold the bar's window again, since the docking gave it
    // up before taking it back.
    EXPECT_EQ(rig.desktop.shell().autoHideBar(c.side), rig.window());
    // Released and applied again, without a slide or a side to report.
    Calls calls = {"ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE"};
    // Seven calls in all: the two that release the side, then the five of a fresh docking.
    calls.insert(calls.end(), kAutoHiding.begin(), kAutoHiding.end());
    EXPECT_EQ(rig.shellCalls(), calls);
    EXPECT_TRUE(rig.events.states.empty());
    EXPECT_EQ(rig.events.opened, opened);
    EXPECT_EQ(rig.events.closed, closed);

    // Its slides go between the new places.
    if (c.open) {
        rig.letItClose();
        EXPECT_EQ(rig.events.closed, closed + 1);
    } else {
        rig.desktop.movePointer(c.onTheStrip.x, c.onTheStrip.y);
        // The opening is reported on arrival, not on the first step, so the slide needs time on
        // the virtual clock before the count is read.
        rig.desktop.advance(100);
        EXPECT_EQ(rig.events.opened, opened + 1);
    }
    EXPECT_EQ(rig.rect(), c.other);
}

// The places follow from 800 by 600, thickness 50 and strip 2. On the right the form opens at 800
// - 50 = 750 and hides at 800 - 2 = 798; on the left it opens at 0 and hides at 2 - 50 = -48. Top
// and bottom do the same with the height: 600 - 50 = 550 and 600 - 2 = 598.
INSTANTIATE_TEST_SUITE_P(EachEdge, SlidockNewScreen,
                         ::testing::Values(NewScreenCase{"left_open",
                                                         ssLeft,
                                                         true,
                                                         At(0, 0, 50, 600),
                                                         At(-48, 0, 50, 600),
                                                         At(-48, 0, 50, 600),
                                                         {}},
                                           NewScreenCase{"left_hidden",
                                                         ssLeft,
                                                         false,
                                                         At(-48, 0, 50, 600),
                                                         At(-48, 0, 50, 600),
                                                         At(0, 0, 50, 600),
                                                         {0, 300}},
                                           NewScreenCase{"top_open",
                                                         ssTop,
                                                         true,
                                                         At(0, 0, 800, 50),
                                                         At(0, -48, 800, 50),
                                                         At(0, -48, 800, 50),
                                                         {}},
                                           NewScreenCase{"top_hidden",
                                                         ssTop,
                                                         false,
                                                         At(0, -48, 800, 50),
                                                         At(0, -48, 800, 50),
                                                         At(0, 0, 800, 50),
                                                         {400, 0}},
                                           NewScreenCase{"right_open",
                                                         ssRight,
                                                         true,
                                                         At(750, 0, 50, 600),
                                                         At(798, 0, 2, 600),
                                                         At(798, 0, 50, 600),
                                                         {}},
                                           NewScreenCase{"right_hidden",
                                                         ssRight,
                                                         false,
                                                         At(798, 0, 50, 600),
                                                         At(798, 0, 2, 600),
                                                         At(750, 0, 50, 600),
                                                         {799, 300}},
                                           NewScreenCase{"bottom_open",
                                                         ssBottom,
                                                         true,
                                                         At(0, 550, 800, 50),
                                                         At(0, 598, 800, 2),
                                                         At(0, 598, 800, 50),
                                                         {}},
                                           NewScreenCase{"bottom_hidden",
                                                         ssBottom,
                                                         false,
                                                         At(0, 598, 800, 50),
                                                         At(0, 598, 800, 2),
                                                         At(0, 550, 800, 50),
                                                         {400, 599}}),
                         slidocktest::CaseName());

// The screen grows here, so the bar has to move outwards to 1280 - 50 = 1230; left at its old 974
// it would stand clear of the edge.
TEST(SlidockNewScreen, ABarThatDoesNotHideClaimsItsWholeThicknessOnTheNewScreen) {
    BarRig rig(OnSide(ssRight, false));
    rig.show();
    rig.desktop.setScreenSize(1280, 1024);
    EXPECT_EQ(rig.rect(), At(1230, 0, 50, 1024));
    EXPECT_EQ(rig.claim(), std::optional<RECT>(At(1230, 0, 50, 1024)));
    // A RECT holds edges, while At takes a width and height: 1230 is both the work area's right
    // edge and the bar's left, so the two meet without overlapping.
    EXPECT_EQ(rig.desktop.workArea(), (RECT{0, 0, 1230, 1024}));
    EXPECT_TRUE(rig.topmost());
}

// The smaller screen pushes the form back only as far as needed: 800 - 80 = 720 across and 600 -
// 160 = 440 down. The form at 100, 100 ends at 180, 260, still inside, and must not move.
TEST(SlidockNewScreen, AFloatingBarComesBackOntoASmallerScreenAndStaysOutOfTheShell) {
    struct Case {
        POINT at;
        RECT after;
    };
    for (const Case& c : {Case{{900, 650}, At(720, 440, 80, 160)},     // off the right and bottom
                          Case{{100, 100}, At(100, 100, 80, 160)}}) {  // still on the screen
        SCOPED_TRACE(c.at.x);
        RigOptions options = OnSide(ssOnDesktop);
        // This assignment replaces any setup the options already carried, so the side has to be
        // set again here along with the size.
        options.setup = [](TSlidock& bar) {
            bar.SetScreenSide(ssOnDesktop);
            bar.SetWidthOnDesktop(80);
            bar.SetHeightOnDesktop(160);
        };
        BarRig rig(options);
        // Only the position matters: the 10 by 10 size gives way to the 80 by 160 desktop size set
        // above.
        rig.form->SetBounds(c.at.x, c.at.y, 10, 10);
        rig.show();
        rig.desktop.clearTrace();
        rig.desktop.setScreenSize(800, 600);
        EXPECT_EQ(rig.rect(), c.after);
        EXPECT_TRUE(rig.shellCalls(true).empty());
        EXPECT_TRUE(rig.events.states.empty());
    }
}

// The bar does not auto-hide, so no slide can move it and its place depends on the drag and the
// docking alone.
TEST(SlidockNewScreen, ADragUnderWayIsCalledOffBeforeTheBarDocksAgain) {
    BarRig rig(OnSide(ssRight, false));
    rig.show();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(simdesk::MouseButton::left);
    rig.desktop.movePointer(30, 400);
    // Proves the drag has really begun and already points at the left side; otherwise the checks
    // below would pass without a drag to call off.
    ASSERT_EQ(rig.events.states, std::vector<TScreenSide>{ssLeft});

    rig.desktop.setScreenSize(800, 600);
    // The second report takes back the first: the bar returns to the right, the side it held when
    // the button went down.
    EXPECT_EQ(rig.events.states, (std::vector<TScreenSide>{ssLeft, ssRight}));
    EXPECT_EQ(rig.rect(), At(750, 0, 50, 600));
    // The button is still held, and this is the point that chose the left side before. With the
    // drag over, neither the move nor the release may dock the bar there.
    rig.desktop.movePointer(30, 400);
    rig.desktop.release(simdesk::MouseButton::left);
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
    EXPECT_EQ(rig.rect(), At(750, 0, 50, 600));
}

namespace {

struct RestartCase {
    const char* name;
    TScreenSide side;
    bool autoHide;
    bool open;
    Calls calls;
    // Pins the place in absolute numbers, while the comparison with the place before the restart
    // shows that nothing moved.
    RECT rect;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockShellRestart : public ::testing::TestWithParam<RestartCase> {};

}  // namespace

// Differs from a screen change in that the shell has lost its records: the bar registers again
// without the two releasing calls, and keeps its place, claim and open or hidden state.
TEST_P(SlidockShellRestart, RegistersAndClaimsItsSideAgainAsItStood) {
    const RestartCase& c = GetParam();
    BarRig rig(OnSide(c.side, c.autoHide));
    rig.show();
    if (!c.open) rig.letItClose();
    const RECT before = rig.rect();
    const std::optional<RECT> claim = rig.claim();
    const int opened = rig.events.opened;
    // The show made the same docking calls, so without this they would appear in the list twice.
    rig.desktop.clearTrace();

    rig.desktop.restartShell();

    // Nothing to remove from a shell that knows nothing of the bar.
    EXPECT_EQ(rig.shellCalls(), c.calls);
    EXPECT_EQ(rig.rect(), c.rect);
    EXPECT_EQ(rig.rect(), before);
    EXPECT_EQ(rig.claim(), claim);
    EXPECT_TRUE(rig.events.states.empty());
    EXPECT_EQ(rig.events.opened, opened);
    // A bar that is always open never takes the auto-hide slot, so there is no owner to check.
    if (c.autoHide) {
        EXPECT_EQ(rig.desktop.shell().autoHideBar(c.side), rig.window());
    }

    // One watch, one slide: the bar closes once when the pointer leaves it.
    const int closed = rig.events.closed;
    rig.letItClose();
    // Only an open auto-hiding bar has a way to go and so reports a close. A hidden one is already
    // there, and the hidden place of an always-open one is its open place.
    EXPECT_EQ(rig.events.closed, closed + (c.autoHide && c.open ? 1 : 0));
}

// On the 1024 by 768 screen the right bar opens at 1024 - 50 = 974 and hides at 1024 - 2 = 1022.
// The always-open case lacks both auto-hide calls, the question as well as the claim.
INSTANTIATE_TEST_SUITE_P(
    OpenHiddenAndAlwaysOpen, SlidockShellRestart,
    ::testing::Values(
        RestartCase{"open", ssRight, true, true, kAutoHiding, At(974, 0, 50, 768)},
        RestartCase{"hidden", ssRight, true, false, kAutoHiding, At(1022, 0, 50, 768)},
        RestartCase{"always_open", ssTop, false, true,
                    Calls{"ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}, At(0, 0, 1024, 50)}),
    slidocktest::CaseName());

TEST(SlidockShellRestart, AFloatingBarStaysUnregisteredAndABarNotYetShownWaitsForItsShow) {
    BarRig floating(OnSide(ssOnDesktop));
    floating.form->SetBounds(200, 200, 10, 10);
    floating.show();
    const RECT place = floating.rect();
    floating.desktop.clearTrace();
    floating.desktop.restartShell();
    EXPECT_TRUE(floating.shellCalls(true).empty());
    // Looks at the shell's own records as well as at the calls: the restarted shell must know of
    // no bar.
    EXPECT_TRUE(floating.desktop.shell().bars().empty());
    EXPECT_EQ(floating.rect(), place);

    // The rig is built but not shown, so the restart finds a bar with a side set but nothing
    // docked, and must not register it early.
    BarRig waiting(OnSide(ssRight));
    waiting.desktop.restartShell();
    EXPECT_TRUE(waiting.shellCalls(true).empty());
    waiting.show();
    // The trace was empty before the show, so an exact match means the bar registered once, with
    // nothing left over from the restart.
    EXPECT_EQ(waiting.shellCalls(), kAutoHiding);
}
