// Docking on an edge and on the desktop: the shell's calls in order, the strip claimed, where
// the form is put, its open place, and whether it is sunk beneath the other windows; other
// toolbars on the same edge; releasing the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;
const Calls kAutoHiding = {"ABM_GETAUTOHIDEBAR", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS",
                           "ABM_SETAUTOHIDEBAR 1"};
const Calls kAlwaysOpen = {"ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"};

bool Contains(const std::vector<HWND>& restacks, HWND where) {
    return std::find(restacks.begin(), restacks.end(), where) != restacks.end();
}

// A second bar of the same program, docked before the rig's bar shows.
struct OtherBar {
    OtherBar(TScreenSide side, bool autoHide, uint16_t thickness) {
        form.SetBorderStyle(bsNone);
        bar = new TSlidock(&form);
        bar->SetScreenSide(side);
        bar->SetAutoHide(autoHide);
        bar->SetWidth(thickness);
        bar->SetHeight(thickness);
        form.Show();
    }
    TForm form{nullptr};
    TSlidock* bar = nullptr;
};

}  // namespace

namespace {

struct EdgeCase {
    const char* name;
    TScreenSide side;
    bool autoHide;
    uint16_t width;
    uint16_t height;
    std::optional<simdesk::Taskbar> taskbar;
    Calls calls;
    RECT claim;   // sent with ABM_SETPOS
    RECT placed;  // where the form is put
    RECT open;    // where the first slide ends
    bool sunk;    // put beneath the other windows while hidden
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockEdge : public ::testing::TestWithParam<EdgeCase> {};

}  // namespace

TEST_P(SlidockEdge, RegistersClaimsItsStripAndStandsWhereTheShellLeavesRoom) {
    const EdgeCase& c = GetParam();
    RigOptions options;
    options.desktop.taskbar = c.taskbar;
    options.setup = [&c](TSlidock& bar) {
        bar.SetScreenSide(c.side);
        bar.SetAutoHide(c.autoHide);
        bar.SetWidth(c.width);
        bar.SetHeight(c.height);
    };
    BarRig rig(options);
    rig.show();

    EXPECT_EQ(rig.shellCalls(), c.calls);
    ASSERT_TRUE(rig.lastShellCall(ABM_SETPOS).has_value());
    EXPECT_EQ(rig.lastShellCall(ABM_SETPOS)->before.rc, c.claim);
    EXPECT_EQ(rig.lastShellCall(ABM_SETPOS)->before.uEdge, UINT{c.side});
    EXPECT_EQ(rig.placedRect(), std::optional<RECT>(c.placed));
    EXPECT_EQ(rig.rect(), c.open);
    EXPECT_EQ(Contains(rig.restacks(), HWND_BOTTOM), c.sunk);
    EXPECT_TRUE(rig.topmost());
    EXPECT_EQ(rig.events.opened, c.autoHide ? 1 : 0);
    EXPECT_TRUE(rig.events.states.empty());

    // Left alone it retreats to where it was put, and a sunk bar lies beneath other windows.
    rig.desktop.movePointer(512, 384);
    rig.deactivate();
    rig.desktop.advance(600);
    EXPECT_EQ(rig.rect(), c.placed);
    EXPECT_EQ(rig.topmost(), !c.sunk);
    if (c.sunk) {
        EXPECT_GT(rig.zIndex(), rig.zIndexOf(rig.otherWindow()));
    }
}

const simdesk::Taskbar kBottomTaskbar{ABE_BOTTOM, 30, false, true, nullptr};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SlidockEdge,
    ::testing::Values(
        EdgeCase{"RightAutoHide", ssRight, true, 50, 50, std::nullopt, kAutoHiding,
                 RECT{1022, 0, 1024, 768}, At(1022, 0, 50, 768), At(974, 0, 50, 768), false},
        EdgeCase{"RightAlwaysOpen", ssRight, false, 50, 50, std::nullopt, kAlwaysOpen,
                 RECT{974, 0, 1024, 768}, At(974, 0, 50, 768), At(974, 0, 50, 768), false},
        EdgeCase{"LeftAutoHide", ssLeft, true, 50, 50, std::nullopt, kAutoHiding,
                 RECT{-48, 0, 2, 768}, At(-48, 0, 50, 768), At(0, 0, 50, 768), false},
        EdgeCase{"TopAutoHide", ssTop, true, 50, 50, std::nullopt, kAutoHiding,
                 RECT{0, -48, 1024, 2}, At(0, -48, 1024, 50), At(0, 0, 1024, 50), false},
        EdgeCase{"BottomAutoHide", ssBottom, true, 50, 50, std::nullopt, kAutoHiding,
                 RECT{0, 766, 1024, 768}, At(0, 766, 1024, 50), At(0, 718, 1024, 50), false},
        EdgeCase{"LeftAlwaysOpenWide", ssLeft, false, 300, 50, std::nullopt, kAlwaysOpen,
                 RECT{0, 0, 300, 768}, At(0, 0, 300, 768), At(0, 0, 300, 768), false},
        EdgeCase{"TopAlwaysOpen", ssTop, false, 50, 50, std::nullopt, kAlwaysOpen,
                 RECT{0, 0, 1024, 50}, At(0, 0, 1024, 50), At(0, 0, 1024, 50), false},
        EdgeCase{"BottomAlwaysOpenThick", ssBottom, false, 50, 80, std::nullopt, kAlwaysOpen,
                 RECT{0, 688, 1024, 768}, At(0, 688, 1024, 80), At(0, 688, 1024, 80), false},
        // Beside a 30-pixel taskbar the hidden form reaches back over it, and is sunk.
        EdgeCase{"BottomAutoHideBesideTheTaskbar", ssBottom, true, 50, 50, kBottomTaskbar,
                 kAutoHiding, RECT{0, 736, 1024, 738}, At(0, 736, 1024, 50), At(0, 688, 1024, 50),
                 true},
        EdgeCase{"RightAutoHideBesideTheTaskbar", ssRight, true, 50, 50, kBottomTaskbar,
                 kAutoHiding, RECT{1022, 0, 1024, 738}, At(1022, 0, 50, 738), At(974, 0, 50, 738),
                 false},
        EdgeCase{"TopAutoHideBelowATopTaskbar", ssTop, true, 50, 50,
                 simdesk::Taskbar{ABE_TOP, 30, false, true, nullptr}, kAutoHiding,
                 RECT{0, -18, 1024, 32}, At(0, -18, 1024, 50), At(0, 30, 1024, 50), true},
        EdgeCase{"RightAutoHideBesideARightTaskbar", ssRight, true, 50, 50,
                 simdesk::Taskbar{ABE_RIGHT, 30, false, true, nullptr}, kAutoHiding,
                 RECT{992, 0, 994, 768}, At(992, 0, 50, 768), At(944, 0, 50, 768), true}),
    slidocktest::CaseName());

// The whole apply, step by step, as the shell and the window manager see it.
TEST(SlidockDock, ApplyingAnEdgeGoesThroughItsStepsInOrder) {
    struct Case {
        bool autoHide;
        Calls journal;
    };
    const Case cases[] = {
        {true,
         {"ABM_GETAUTOHIDEBAR", "ABM_NEW", "move (0, 0, 50, 240)", "move (1024, 0, 1074, 240)",
          "ABM_QUERYPOS", "ABM_SETPOS", "ABM_SETAUTOHIDEBAR 1", "move (1022, 0, 1072, 768)",
          "move (1008, 0, 1058, 768)"}},
        {false,
         {"restack TOPMOST", "ABM_NEW", "move (0, 0, 50, 240)", "move (1024, 0, 1074, 240)",
          "ABM_QUERYPOS", "ABM_SETPOS", "move (974, 0, 1024, 768)", "restack TOPMOST"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoHide ? "auto-hiding" : "always open");
        BarRig rig;
        rig.bar->SetScreenSide(ssRight);
        rig.bar->SetAutoHide(c.autoHide);
        rig.desktop.clearTrace();
        SendMessageA(rig.window(), WM_SHOWWINDOW, TRUE, 0);
        EXPECT_EQ(rig.journal(), c.journal);
    }
}

TEST(SlidockDock, BesideAnotherToolbarOnTheLeftTheHiddenBarReachesBackOverItAndSinks) {
    BarRig rig;
    OtherBar other(ssLeft, false, 60);
    rig.desktop.advance(100);
    rig.desktop.clearTrace();
    rig.show();
    EXPECT_EQ(rig.lastShellCall(ABM_QUERYPOS)->after.rc, (RECT{60, 0, 1024, 768}));
    EXPECT_EQ(rig.lastShellCall(ABM_SETPOS)->before.rc, (RECT{12, 0, 62, 768}));
    EXPECT_EQ(rig.placedRect(), std::optional<RECT>(At(12, 0, 50, 768)));
    EXPECT_TRUE(Contains(rig.restacks(), HWND_BOTTOM));
    EXPECT_EQ(rig.rect(), At(60, 0, 50, 768));
}

TEST(SlidockDock, WithAnotherAutoHideBarOnTheEdgeItDocksAlwaysOpenAndTopmost) {
    BarRig rig;
    OtherBar other(ssRight, true, 50);
    rig.desktop.advance(100);
    rig.bar->SetScreenSide(ssRight);
    rig.desktop.clearTrace();
    rig.show();
    EXPECT_EQ(rig.shellCalls(),
              (Calls{"ABM_GETAUTOHIDEBAR", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_FALSE(rig.bar->AutoHide());
    EXPECT_TRUE(rig.topmost());
    EXPECT_EQ(rig.rect(), At(972, 0, 50, 768));  // beside the other bar's 2-pixel strip
    EXPECT_EQ(rig.desktop.shell().autoHideBar(ABE_RIGHT), other.form.Handle());
    EXPECT_EQ(rig.events.opened, 0);
}

TEST(SlidockDock, OnTheDesktopItKeepsItsPlaceTakesItsSizeAndIsTopmostAtEveryShow) {
    RigOptions options;
    options.setup = [](TSlidock& bar) {
        bar.SetScreenSide(ssOnDesktop);
        bar.SetWidthOnDesktop(80);
        bar.SetHeightOnDesktop(160);
    };
    BarRig rig(options);
    rig.form->SetBounds(300, 200, 400, 400);
    rig.show();
    EXPECT_TRUE(rig.shellCalls(true).empty());
    EXPECT_EQ(rig.rect(), At(300, 200, 80, 160));
    EXPECT_TRUE(rig.topmost());

    rig.form->Hide();
    rig.form->SetBounds(300, 200, 10, 10);
    SetWindowPos(rig.window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    rig.form->Show();
    EXPECT_EQ(rig.rect(), At(300, 200, 80, 160));
    EXPECT_TRUE(rig.topmost());
    EXPECT_TRUE(rig.shellCalls(true).empty());
}

namespace {

// Ways a bar reaches the desktop with a place from which its desktop size would lie wholly off
// the screen, and where it must end instead: moved just far enough to lie on the screen.
struct OffScreenCase {
    const char* name;
    std::function<void(BarRig&)> run;
    RECT settled;
};

void PrintTo(const OffScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockOnDesktop : public ::testing::TestWithParam<OffScreenCase> {};

void DragTo(BarRig& rig, POINT from, POINT to) {
    rig.desktop.movePointer(from.x, from.y);
    rig.desktop.press(simdesk::MouseButton::left);
    rig.desktop.movePointer(to.x, to.y);
}

const OffScreenCase kOffScreen[] = {
    {"HangingOffTheLeftThenGivenASmallerSize",
     [](BarRig& rig) {
         rig.bar->SetScreenSide(ssOnDesktop);
         RECT r = rig.rect();
         DragTo(rig, {r.left + 20, r.top + 10}, {500, 300});  // into the open first
         rig.desktop.release(simdesk::MouseButton::left);
         // Grabbed 76 pixels in and dragged to x = 51, the nearest place that is not the
         // left edge: the form hangs 25 pixels off the screen.
         r = rig.rect();
         DragTo(rig, {r.left + 76, r.top + 10}, {51, 300});
         rig.desktop.release(simdesk::MouseButton::left);
         ASSERT_EQ(rig.rect(), At(-25, 290, 80, 160));
         rig.bar->SetWidthOnDesktop(20);
     },
     At(0, 290, 20, 160)},
    {"AHiddenWideLeftBarSentToTheDesktop",
     [](BarRig& rig) {
         rig.bar->SetWidth(200);
         rig.bar->SetScreenSide(ssLeft);
         rig.letItClose();
         rig.desktop.advance(1000);
         ASSERT_EQ(rig.rect(), At(-198, 0, 200, 768));
         rig.bar->SetScreenSide(ssOnDesktop);
     },
     At(0, 0, 80, 160)},
    {"DroppedAfterAnotherToolbarPutItBackOnItsHiddenPlace",
     [](BarRig& rig) {
         rig.bar->SetWidth(400);
         rig.bar->SetScreenSide(ssLeft);
         rig.desktop.advance(500);  // open
         DragTo(rig, {200, 300}, {500, 400});
         ASSERT_EQ(rig.rect(), At(300, 390, 80, 160));
         rig.desktop.setTaskbar(simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr});
         rig.desktop.runUntilIdle();
         ASSERT_EQ(rig.rect(), At(-398, 0, 400, 738));
         rig.desktop.release(simdesk::MouseButton::left);
     },
     At(0, 0, 80, 160)},
};

}  // namespace

TEST_P(SlidockOnDesktop, ABarOnTheDesktopLiesWhollyOnTheScreen) {
    RigOptions options;
    options.setup = [](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetWidthOnDesktop(80);
        bar.SetHeightOnDesktop(160);
    };
    BarRig rig(options);
    rig.form->SetBounds(300, 200, 80, 160);
    rig.show();
    GetParam().run(rig);
    EXPECT_EQ(rig.bar->ScreenSide(), ssOnDesktop);
    EXPECT_EQ(rig.rect(), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(OffTheScreen, SlidockOnDesktop, ::testing::ValuesIn(kOffScreen),
                         slidocktest::CaseName());

TEST(SlidockDock, ALaterShowOnAnEdgeChangesNothing) {
    BarRig rig;
    rig.bar->SetScreenSide(ssRight);
    rig.show();
    rig.form->Hide();
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_SHOWWINDOW, TRUE, 0);
    SendMessageA(rig.window(), WM_SHOWWINDOW, FALSE, 0);
    EXPECT_TRUE(rig.shellCalls().empty());
    EXPECT_TRUE(rig.moves().empty());
}

// While a drag reports another side, a show finds the side applied and sets up nothing, yet
// still reports the side the bar is on.
TEST(SlidockDock, ALaterShowStillReportsTheSideWhenADragHasReportedAnother) {
    RigOptions options;
    options.setup = [](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetAutoHide(false);
    };
    BarRig rig(options);
    rig.show();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(simdesk::MouseButton::left);
    rig.desktop.movePointer(500, 20);
    ASSERT_EQ(rig.events.states, std::vector<TScreenSide>{ssTop});
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ(rig.events.states, (std::vector<TScreenSide>{ssTop, ssRight}));
    EXPECT_TRUE(rig.shellCalls().empty());
    EXPECT_TRUE(rig.moves().empty());
    rig.desktop.release(simdesk::MouseButton::left);
}

namespace {

struct ReleaseCase {
    const char* name;
    TScreenSide side;
    bool autoHide;
    Calls calls;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockRelease : public ::testing::TestWithParam<ReleaseCase> {};

}  // namespace

TEST_P(SlidockRelease, TheFormsEndWithdrawsWhatTheSideSetUp) {
    BarRig rig;
    rig.bar->SetScreenSide(GetParam().side);
    rig.bar->SetAutoHide(GetParam().autoHide);
    rig.show();
    const RECT place = rig.rect();
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_DESTROY, 0, 0);  // as the window's end would send it
    EXPECT_EQ(rig.shellCalls(), GetParam().calls);
    EXPECT_TRUE(rig.desktop.shell().bars().empty());
    EXPECT_EQ(rig.rect(), place);  // neither moved nor resized
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_DESTROY, 0, 0);  // a second release does nothing
    EXPECT_TRUE(rig.shellCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, SlidockRelease,
                         ::testing::Values(ReleaseCase{"AutoHiding",
                                                       ssTop,
                                                       true,
                                                       {"ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE"}},
                                           ReleaseCase{"AlwaysOpen", ssTop, false, {"ABM_REMOVE"}},
                                           ReleaseCase{"Desktop", ssOnDesktop, true, {}}),
                         slidocktest::CaseName());
