// Dragging the bar: the prospective side and rectangle at every pointer position, the events
// during the drag and at the drop, presses that start no drag, and drags whose release never
// comes to the form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SlidockRig.h"
#include "forms/StdCtrls.h"

using slidocktest::BarRig;
using slidocktest::DraggedBar;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;
using simdesk::MouseButton;

void PressAt(BarRig& rig, int x, int y) {
    rig.desktop.movePointer(x, y);
    rig.desktop.press(MouseButton::left);
}

}  // namespace

namespace {

struct TargetRow {
    const char* name;
    POINT pointer;
    TScreenSide side;
    RECT rect;
};

}  // namespace

// One drag from the right edge (grabbed with the form at 974, 0: the grab point is
// (999, 10)) through every row, in order.
TEST(SlidockDrag, FollowsThePointerToTheSideAndRectangleOfEachPosition) {
    const TargetRow rows[] = {
        {"near the left", {30, 400}, ssLeft, At(0, 0, 50, 738)},
        {"on the left edge", {0, 400}, ssLeft, At(0, 0, 50, 738)},
        {"at the thickness: near", {50, 400}, ssLeft, At(0, 0, 50, 738)},
        {"one more: far", {51, 400}, ssOnDesktop, At(26, 390, 80, 160)},
        {"in the open", {500, 400}, ssOnDesktop, At(475, 390, 80, 160)},
        {"near the top", {500, 20}, ssTop, At(0, 0, 1024, 50)},
        {"near the bottom", {500, 700}, ssBottom, At(0, 688, 1024, 50)},
        {"below the free area", {500, 750}, ssBottom, At(0, 688, 1024, 50)},
        {"near the right", {1000, 400}, ssRight, At(974, 0, 50, 738)},
        {"tie left and top", {25, 25}, ssLeft, At(0, 0, 50, 738)},
        {"top nearer", {30, 20}, ssTop, At(0, 0, 1024, 50)},
        {"left nearer", {20, 30}, ssLeft, At(0, 0, 50, 738)},
        {"tie right and bottom", {1023, 737}, ssRight, At(974, 0, 50, 738)},
    };
    BarRig rig(DraggedBar());
    rig.show();
    ASSERT_EQ(rig.rect(), At(974, 0, 50, 738));
    PressAt(rig, 1000, 300);
    rig.desktop.clearTrace();
    std::vector<TScreenSide> reported;
    TScreenSide shown = ssRight;
    for (const TargetRow& row : rows) {
        SCOPED_TRACE(row.name);
        rig.desktop.movePointer(row.pointer.x, row.pointer.y);
        EXPECT_EQ(rig.rect(), row.rect);
        if (row.side != shown) reported.push_back(shown = row.side);
        EXPECT_EQ(rig.events.states, reported);
    }
    // The registration stays on the right throughout, and the shell hears of no move.
    EXPECT_EQ(rig.shellCalls(true), Calls(std::size(rows), "ABM_QUERYPOS"));
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
}

// Within one axis a tie goes to the left (or the top) edge; thick bars make it reachable.
TEST(SlidockDrag, ATieBetweenOppositeEdgesGoesToTheLeftOrTheTop) {
    struct Case {
        uint16_t width;
        uint16_t height;
        POINT pointer;  // as far from both edges of the free area (0, 0, 1024, 738)
        TScreenSide side;
        RECT rect;
    };
    for (const Case& c : {Case{600, 50, {512, 400}, ssLeft, At(0, 0, 600, 738)},
                          Case{50, 400, {300, 369}, ssTop, At(0, 0, 1024, 400)}}) {
        SCOPED_TRACE(c.side);
        RigOptions options = DraggedBar();
        options.setup = [&](TSlidock& bar) {
            bar.SetScreenSide(ssRight);
            bar.SetAutoHide(false);
            bar.SetWidth(c.width);
            bar.SetHeight(c.height);
        };
        BarRig rig(options);
        rig.show();
        PressAt(rig, 1010, 300);
        rig.desktop.movePointer(c.pointer.x, c.pointer.y);
        EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{c.side});
        EXPECT_EQ(rig.rect(), c.rect);
        rig.desktop.release(MouseButton::left);
    }
}

// A floating bar pressed near an edge and let go at once docks there: the release judges the
// press's own place, and reports the side that no tracking step has reported.
TEST(SlidockDrag, AFloatingBarClickedNearAnEdgeDocksThereAndReportsItOnce) {
    BarRig rig(DraggedBar(ssOnDesktop));
    rig.form->SetBounds(0, 300, 10, 10);
    rig.show();
    rig.desktop.clearTrace();
    rig.desktop.click(20, 350);
    EXPECT_EQ(rig.bar->ScreenSide(), ssLeft);
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssLeft});
    EXPECT_EQ(rig.shellCalls(), (Calls{"ABM_QUERYPOS", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_EQ(rig.rect(), At(0, 0, 50, 738));
}

TEST(SlidockDrag, AFloatingBarKeepsTheOffsetItWasGrabbedAt) {
    struct Case {
        POINT press;
        POINT to;
        RECT rect;
    };
    for (const Case& c : {Case{{330, 250}, {430, 300}, At(400, 250, 80, 160)},
                          Case{{370, 250}, {60, 300}, At(-10, 250, 80, 160)}}) {
        BarRig rig(DraggedBar(ssOnDesktop));
        rig.form->SetBounds(300, 200, 10, 10);
        rig.show();
        PressAt(rig, c.press.x, c.press.y);
        rig.desktop.movePointer(c.to.x, c.to.y);
        EXPECT_EQ(rig.rect(), c.rect);
        rig.desktop.release(MouseButton::left);
        EXPECT_EQ(rig.rect(), c.rect);  // the same side: it stays where the drag put it
        EXPECT_EQ(rig.bar->ScreenSide(), ssOnDesktop);
        EXPECT_TRUE(rig.events.states.empty());
    }
}

// Half of Width drops its remainder: a 51-wide bar is held 25 right of its left edge.
TEST(SlidockDrag, AnEdgeBarIsHeldAtAFixedPointWhereverItWasGrabbed) {
    for (auto [width, grabbedAtY] :
         {std::pair{50, 5}, std::pair{50, 300}, std::pair{50, 700}, std::pair{51, 300}}) {
        SCOPED_TRACE(testing::Message() << width << " wide, grabbed at y " << grabbedAtY);
        RigOptions options = DraggedBar();
        const auto base = options.setup;
        options.setup = [base, width](TSlidock& bar) {
            base(bar);
            bar.SetWidth(static_cast<uint16_t>(width));
        };
        BarRig rig(options);
        rig.show();
        PressAt(rig, 1000, grabbedAtY);
        rig.desktop.movePointer(500, 400);
        EXPECT_EQ(rig.rect(), At(475, 390, 80, 160));
    }
}

TEST(SlidockDrag, OverTheTopAndBackReportsBothAndTheDropChangesNothing) {
    BarRig rig(DraggedBar());
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(500, 20);
    rig.desktop.movePointer(1000, 300);
    rig.desktop.clearTrace();
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.events.states, (std::vector<TScreenSide>{ssTop, ssRight}));
    EXPECT_EQ(rig.shellCalls(), Calls{"ABM_QUERYPOS"});  // the drop's own, and nothing more
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
}

TEST(SlidockDrag, TheDropOnTheTopReleasesTheRightEdgeAndDocksThereReportingOnce) {
    BarRig rig(DraggedBar());
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(500, 20);
    rig.desktop.clearTrace();
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssTop});
    EXPECT_EQ(rig.shellCalls(),
              (Calls{"ABM_QUERYPOS", "ABM_REMOVE", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_EQ(rig.lastShellCall(ABM_SETPOS)->before.uEdge, UINT{ABE_TOP});
    EXPECT_EQ(rig.bar->ScreenSide(), ssTop);
    EXPECT_EQ(rig.rect(), At(0, 0, 1024, 50));
    // Once the drag is over, a move of the pointer moves the bar no more.
    rig.desktop.movePointer(500, 400);
    EXPECT_EQ(rig.rect(), At(0, 0, 1024, 50));
}

// The drop judges the room as it is at the release: a taskbar that appeared on the top edge
// meanwhile brings the pointer within reach of the top again. The bar stays where it is, and
// the side last reported (the right) is corrected.
TEST(SlidockDrag, ADropBackOnItsOwnSideReportsItWhenTheDragShowedAnother) {
    BarRig rig(DraggedBar(ssTop));
    rig.show();
    PressAt(rig, 500, 20);
    rig.desktop.movePointer(1000, 40);
    ASSERT_EQ(rig.events.states, std::vector<TScreenSide>{ssRight});
    rig.desktop.setTaskbar(simdesk::Taskbar{ABE_TOP, 30, false, true, nullptr});
    rig.desktop.runUntilIdle();
    rig.desktop.clearTrace();
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.bar->ScreenSide(), ssTop);
    EXPECT_EQ(rig.events.states, (std::vector<TScreenSide>{ssRight, ssTop}));
    EXPECT_EQ(rig.shellCalls(), Calls{"ABM_QUERYPOS"});  // the registration stays
}

// The writers of the thickness go by the side shown, which a drag makes a mere prospect: a
// thickness written meanwhile is applied at the drop, here back on the bar's own edge.
TEST(SlidockDrag, AThicknessWrittenDuringTheDragIsAppliedAtTheDrop) {
    struct Case {
        const char* name;
        TScreenSide side;
        POINT grab, away;
        std::function<void(TSlidock&)> write;
        RECT claim;
    };
    const Case cases[] = {
        {"width on the right, shown on the top",
         ssRight,
         {1000, 300},
         {500, 20},
         [](TSlidock& bar) { bar.SetWidth(80); },
         RECT{944, 0, 1024, 738}},
        {"height on the top, shown on the right",
         ssTop,
         {500, 20},
         {1000, 300},
         [](TSlidock& bar) { bar.SetHeight(80); },
         RECT{0, 0, 1024, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarRig rig(DraggedBar(c.side));
        rig.show();
        PressAt(rig, c.grab.x, c.grab.y);
        rig.desktop.movePointer(c.away.x, c.away.y);
        c.write(*rig.bar);
        rig.desktop.movePointer(c.grab.x, c.grab.y);
        rig.desktop.release(MouseButton::left);
        EXPECT_EQ(rig.bar->ScreenSide(), c.side);
        ASSERT_EQ(rig.desktop.shell().bars().size(), 1u);
        EXPECT_EQ(rig.desktop.shell().bars()[0].claim, c.claim);
        EXPECT_EQ(rig.rect(), c.claim);
    }
}

TEST(SlidockDrag, ADropThatEndsWhereItBeganPutsAPartlyHiddenBarOnItsWholeStrip) {
    RigOptions options = DraggedBar();
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    BarRig rig(options);
    rig.show();
    rig.letItClose();
    rig.desktop.movePointer(1023, 400);  // the opening starts: the form at 1008
    ASSERT_EQ(rig.form->Left(), 1008);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(1015, 410);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    rig.desktop.advance(50);  // the slide under way is not stopped, and arrives in place
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
}

namespace {

struct PressCase {
    const char* name;
    MouseButton button;
    bool moveable;
    bool drags;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockPress : public ::testing::TestWithParam<PressCase> {};

}  // namespace

namespace {
struct PressSink : TObject {
    int presses = 0;
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { ++presses; }
};
}  // namespace

TEST_P(SlidockPress, OnlyTheLeftButtonOfAMoveableBarDragsAndTheFormsHandlerAlwaysHearsIt) {
    const PressCase& c = GetParam();
    PressSink sink;
    RigOptions options = DraggedBar();
    options.beforeBar = [&](TForm& form) {
        form.SetOnMouseDown(TMouseEvent(&sink, &PressSink::MouseDown));
    };
    options.setup = [&](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetAutoHide(false);
        bar.SetMoveable(c.moveable);
    };
    BarRig rig(options);
    rig.show();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(c.button);
    rig.desktop.movePointer(500, 400);
    EXPECT_EQ(sink.presses, 1);
    EXPECT_EQ(rig.rect() == At(974, 0, 50, 738), !c.drags);
    rig.desktop.release(c.button);
}

INSTANTIATE_TEST_SUITE_P(Presses, SlidockPress,
                         ::testing::Values(PressCase{"Left", MouseButton::left, true, true},
                                           PressCase{"Right", MouseButton::right, true, false},
                                           PressCase{"Middle", MouseButton::middle, true, false},
                                           PressCase{"LeftNotMoveable", MouseButton::left, false,
                                                     false}),
                         slidocktest::CaseName());

TEST(SlidockDrag, APressOnOneOfTheFormsControlsStartsNoDrag) {
    BarRig rig(DraggedBar());
    auto* button = new TButton(rig.form.get());
    button->SetParent(rig.form.get());
    button->SetBounds(5, 100, 40, 30);
    rig.show();
    rig.desktop.movePointer(990, 110);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(500, 400);
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    EXPECT_TRUE(rig.events.states.empty());
}

TEST(SlidockDrag, AReleaseWithoutAPressDoesNothing) {
    BarRig rig(DraggedBar());
    rig.show();
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(rig.desktop.trace().empty());
}

// Before any tracking step the release judges where the press was, not a place left over from
// an earlier drag or the corner of the screen.
TEST(SlidockDrag, AClickWithoutAMoveLeavesTheBarWhereItIs) {
    BarRig rig(DraggedBar());
    rig.show();
    rig.desktop.clearTrace();
    rig.desktop.click(1000, 300);
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
    EXPECT_EQ(rig.shellCalls(), Calls{"ABM_QUERYPOS"});
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));

    // The same after a drag that ended elsewhere and a move of the bar by its writer.
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(10, 400);
    rig.desktop.release(MouseButton::left);
    ASSERT_EQ(rig.bar->ScreenSide(), ssLeft);
    rig.bar->SetScreenSide(ssRight);
    rig.desktop.click(1000, 300);
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
}

TEST(SlidockDrag, WhileDraggingNeitherActivationNorTheWatchSlidesTheBar) {
    RigOptions options = DraggedBar();
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    BarRig rig(options);
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(rig.windowCalls("MoveWindow"), 0);
    // A tick with the pointer on the bar's side makes one more tracking step, in place.
    rig.untilWatchTick();
    EXPECT_EQ(rig.windowCalls("MoveWindow"), 1);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    rig.desktop.release(MouseButton::left);
}

// A slide under way goes on during a drag and may leave the form away from the pointer; even
// then, losing the activation starts no close.
TEST(SlidockDrag, WhileDraggingTheBarDoesNotClose) {
    RigOptions options = DraggedBar();
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    BarRig rig(options);
    rig.show();
    rig.letItClose();
    rig.desktop.movePointer(1023, 400);  // the opening starts
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(500, 400);  // the drag puts the form in the open
    rig.desktop.advance(10);            // and the slide's next step puts it back at 974
    ASSERT_EQ(rig.form->Left(), 974);
    const RECT place = rig.rect();
    rig.deactivate();  // the pointer is beyond the form's inner edge
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), place);
    rig.desktop.release(MouseButton::left);
}

// ---- A drag whose release never comes ----

namespace {

struct CaptureCase {
    const char* name;
    POINT lastTracked;
    TScreenSide side;
    RECT rect;
    // Another window takes the capture, or none does: the form is disabled (as a modal window
    // disables it), which cancels the capture while the button is still held.
    bool byDisabling = false;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockCaptureLost : public ::testing::TestWithParam<CaptureCase> {};

}  // namespace

TEST_P(SlidockCaptureLost, EndsTheDragAsAReleaseAtTheLastTrackedPlaceWould) {
    const CaptureCase& c = GetParam();
    BarRig rig(DraggedBar());
    TForm thief(nullptr);
    thief.SetBounds(600, 500, 100, 100);
    thief.Show();
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(c.lastTracked.x, c.lastTracked.y);
    if (c.byDisabling) {
        EnableWindow(rig.window(), FALSE);
    } else {
        SetCapture(thief.Handle());
    }
    EXPECT_EQ(rig.bar->ScreenSide(), c.side);
    EXPECT_EQ(rig.rect(), c.rect);
    // The bar follows the pointer no more, and the release that goes elsewhere changes nothing.
    rig.desktop.clearTrace();
    rig.desktop.movePointer(700, 100);
    rig.untilWatchTick();
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.rect(), c.rect);
    EXPECT_EQ(rig.bar->ScreenSide(), c.side);
    EXPECT_TRUE(rig.shellCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SlidockCaptureLost,
    ::testing::Values(
        CaptureCase{"Left", {10, 400}, ssLeft, At(0, 0, 50, 738)},
        CaptureCase{"Top", {500, 20}, ssTop, At(0, 0, 1024, 50)},
        CaptureCase{"Desktop", {500, 400}, ssOnDesktop, At(475, 390, 80, 160)},
        CaptureCase{"SameSide", {1000, 400}, ssRight, At(974, 0, 50, 738)},
        CaptureCase{"LeftByDisabling", {10, 400}, ssLeft, At(0, 0, 50, 738), true},
        CaptureCase{"DesktopByDisabling", {500, 400}, ssOnDesktop, At(475, 390, 80, 160), true}),
    slidocktest::CaseName());

TEST(SlidockDrag, ANormalReleaseEndsTheDragExactlyOnce) {
    BarRig rig(DraggedBar());
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(10, 400);
    rig.desktop.clearTrace();
    rig.desktop.release(MouseButton::left);  // the class library lets the capture go first
    EXPECT_EQ(rig.shellCalls(),
              (Calls{"ABM_QUERYPOS", "ABM_REMOVE", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssLeft});
    EXPECT_EQ(rig.rect(), At(0, 0, 50, 738));
}

// The form's end lets the capture go with the button still held: that ends no drag by a drop.
TEST(SlidockDrag, AFormThatGoesMidDragOnlyWithdrawsItsRegistration) {
    BarRig rig(DraggedBar());
    rig.show();
    PressAt(rig, 1000, 300);
    rig.desktop.movePointer(10, 400);
    rig.desktop.clearTrace();
    rig.form.reset();
    EXPECT_EQ(rig.shellCalls(), Calls{"ABM_REMOVE"});
    EXPECT_TRUE(rig.desktop.shell().bars().empty());
    rig.desktop.release(MouseButton::left);
}
