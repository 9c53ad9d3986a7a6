// The cursor watch: where the inner edge lies on each side, the strip of a hidden bar, the
// active window holding the bar open, and one open per stay of the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

struct InnerEdgeCase {
    const char* name;
    TScreenSide side;
    POINT pointer;
    bool beyond;
};

void PrintTo(const InnerEdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockInnerEdge : public ::testing::TestWithParam<InnerEdgeCase> {};

}  // namespace

// An open bar, inactive: at the next tick a pointer beyond its inner edge starts the close.
TEST_P(SlidockInnerEdge, ATickClosesTheBarOnlyWhenThePointerIsBeyondIt) {
    const InnerEdgeCase& c = GetParam();
    BarRig rig(OnSide(c.side));
    rig.show();
    const RECT open = rig.rect();
    rig.desktop.movePointer(c.pointer.x, c.pointer.y);
    rig.deactivate();
    rig.untilWatchTick();
    rig.desktop.advance(200);
    EXPECT_EQ(!(rig.rect() == open), c.beyond);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, SlidockInnerEdge,
    ::testing::Values(
        // Left and top: the first line outside the form still counts as on the bar.
        InnerEdgeCase{"LeftOnFirstColumnOutside", ssLeft, {50, 400}, false},
        InnerEdgeCase{"LeftBeyond", ssLeft, {51, 400}, true},
        InnerEdgeCase{"TopOnFirstRowOutside", ssTop, {500, 50}, false},
        InnerEdgeCase{"TopBeyond", ssTop, {500, 51}, true},
        // Right and bottom: the first line outside the form is already beyond.
        InnerEdgeCase{"RightOnItsFirstColumn", ssRight, {974, 400}, false},
        InnerEdgeCase{"RightBeyond", ssRight, {973, 400}, true},
        InnerEdgeCase{"BottomOnItsFirstRow", ssBottom, {500, 718}, false},
        InnerEdgeCase{"BottomBeyond", ssBottom, {500, 717}, true}),
    slidocktest::CaseName());

TEST(SlidockWatch, OnlyOneCoordinateCounts) {
    RigOptions options = OnSide(ssLeft);
    options.desktop.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
    BarRig rig(options);
    rig.show();
    ASSERT_EQ(rig.rect(), At(0, 0, 50, 738));
    rig.desktop.movePointer(10, 750);  // below the form, over the taskbar
    rig.deactivate();
    rig.untilWatchTick();
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), At(0, 0, 50, 738));
}

TEST(SlidockWatch, TheStripOfAHiddenLeftBarReachesOneColumnPastTheForm) {
    for (auto [x, opens] :
         {std::pair{0, true}, std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
        SCOPED_TRACE(x);
        BarRig rig(OnSide(ssLeft));
        rig.show();
        rig.letItClose();
        ASSERT_EQ(rig.rect(), At(-48, 0, 50, 768));
        rig.desktop.movePointer(x, 400);
        rig.untilWatchTick();
        rig.desktop.advance(100);
        EXPECT_EQ(rig.rect() == At(0, 0, 50, 768), opens);
    }
}

// With no strip at all (Delta 0) a hidden bar lies wholly off the screen; the pointer at the
// screen's last line on its side still opens it.
TEST(SlidockWatch, AHiddenBarWithoutAStripOpensFromTheScreensLastLine) {
    struct Case {
        TScreenSide side;
        POINT edge;
        RECT hidden;
        RECT open;
    };
    for (const Case& c : {Case{ssLeft, {0, 400}, At(-50, 0, 50, 768), At(0, 0, 50, 768)},
                          Case{ssTop, {500, 0}, At(0, -50, 1024, 50), At(0, 0, 1024, 50)},
                          Case{ssRight, {1023, 400}, At(1024, 0, 50, 768), At(974, 0, 50, 768)},
                          Case{ssBottom, {500, 767}, At(0, 768, 1024, 50), At(0, 718, 1024, 50)}}) {
        SCOPED_TRACE(c.side);
        RigOptions options = OnSide(c.side);
        options.setup = [side = c.side](TSlidock& bar) {
            bar.SetScreenSide(side);
            bar.SetDelta(0);
        };
        BarRig rig(options);
        rig.show();
        rig.letItClose();
        ASSERT_EQ(rig.rect(), c.hidden);
        rig.desktop.movePointer(c.edge.x, c.edge.y);
        rig.untilWatchTick();
        rig.desktop.advance(200);
        EXPECT_EQ(rig.rect(), c.open);
    }
}

TEST(SlidockWatch, TheActiveBarStaysOpenWhileThePointerIsAway) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    ASSERT_EQ(GetActiveWindow(), rig.window());
    rig.desktop.movePointer(1000, 400);
    rig.desktop.movePointer(500, 400);
    rig.untilWatchTick();
    rig.desktop.advance(1000);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
    // That tick ended the pointer's stay: the next move over the bar opens it again.
    rig.desktop.clearTrace();
    rig.desktop.movePointer(1000, 400);
    EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_TOPMOST});
}

TEST(SlidockWatch, MovesOverAnOpenBarStartOneOpeningPerStay) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.clearTrace();
    for (int y = 100; y <= 500; y += 100) rig.desktop.movePointer(1000, y);
    EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_TOPMOST});  // the first move's only
}

TEST(SlidockWatch, WithoutAutoHideMovesOverTheBarNeverOpenIt) {
    BarRig rig(OnSide(ssRight, false));
    rig.show();
    rig.desktop.clearTrace();
    const int paints = rig.events.paints;
    for (int y = 100; y <= 500; y += 100) rig.desktop.movePointer(1000, y);
    EXPECT_EQ(rig.events.paints, paints);
    EXPECT_TRUE(rig.journal().empty());
    // A tick beyond still closes it, where it stands: its hidden place is its open place.
    rig.deactivate();
    rig.desktop.movePointer(500, 400);
    rig.untilWatchTick();
    EXPECT_EQ(rig.events.paints, paints + 1);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
}

TEST(SlidockWatch, ADesktopBarIsNotWatched) {
    BarRig rig(OnSide(ssOnDesktop));
    rig.form->SetBounds(300, 300, 100, 100);
    rig.show();
    rig.deactivate();
    rig.desktop.clearTrace();
    for (int x : {0, 350, 1023}) {
        rig.desktop.movePointer(x, 350);
        rig.desktop.advance(500);
    }
    EXPECT_TRUE(rig.journal().empty());
    EXPECT_TRUE(rig.shellCalls(true).empty());
}

// A hover over a desktop bar with AutoHide on marks the pointer's stay, and docking does not
// end it: the first move over the docked bar starts no further opening.
TEST(SlidockWatch, AStayBegunOnTheDesktopGoesOnOnceTheBarIsDocked) {
    BarRig rig(OnSide(ssOnDesktop));
    rig.form->SetBounds(300, 300, 100, 100);
    rig.show();
    rig.desktop.movePointer(350, 350);
    rig.bar->SetScreenSide(ssRight);
    rig.desktop.advance(100);  // the docking's own opening, before the watch's first tick
    ASSERT_EQ(rig.rect(), At(974, 0, 50, 768));
    rig.desktop.clearTrace();
    rig.desktop.movePointer(1000, 400);
    EXPECT_TRUE(rig.restacks().empty());
}
