// The bar at every display scale: its sizes and speeds, written in 96-DPI units, become pixels
// of its DPI (rounded once, a half up) in its thickness, its claim, its hidden place, its slide
// steps, the drag's nearness and the desktop size; a change of the DPI, told by WM_DPICHANGED
// or found on a move where none is sent, docks it anew at the new scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::DraggedBar;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

using simdesk::MouseButton;

// The stored demonstration's figures (thickness 50, strip 2, OpenSpeed 14, CloseSpeed 10, so a
// closing step of 5) in pixels at each scale.
struct Scale {
    int dpi;
    int thickness;
    int strip;
    int openStep;
    int closeStep;
};
constexpr Scale kScales[] = {
    {96, 50, 2, 14, 5},
    {120, 63, 3, 18, 6},  // 62.5, 2.5 and 17.5 round up; 6.25 down
    {144, 75, 3, 21, 8},  // 7.5 rounds up
    {192, 100, 4, 28, 10},
};

struct ScaleCase {
    Scale scale;
    TScreenSide side;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "side " << int{c.side} << " at " << c.scale.dpi << " DPI";
}

std::string Name(const ::testing::TestParamInfo<ScaleCase>& info) {
    static const char* const sides[] = {"Left", "Top", "Right", "Bottom"};
    return sides[info.param.side] + std::to_string(info.param.scale.dpi);
}

std::vector<ScaleCase> AllCases() {
    std::vector<ScaleCase> cases;
    for (const Scale& scale : kScales) {
        for (TScreenSide side : {ssLeft, ssTop, ssRight, ssBottom}) cases.push_back({scale, side});
    }
    return cases;
}

RigOptions AtDpi(RigOptions options, int dpi) {
    options.desktop.dpi = dpi;
    return options;
}

// Where the form stands along its edge: Left on the left and right, Top on the top and bottom.
int Along(TScreenSide side, const RECT& rect) {
    return side == ssLeft || side == ssRight ? rect.left : rect.top;
}

// The bar's places at 96 DPI on a 1024 by 768 screen with nothing else docked, for a thickness T
// and a strip d in pixels: the open rectangle, the claim and the hidden rectangle.
struct Places {
    RECT open;
    RECT claim;
    RECT hidden;
};
Places PlacesOf(TScreenSide side, int T, int d) {
    switch (side) {
        case ssLeft:
            return {At(0, 0, T, 768), RECT{d - T, 0, d, 768}, At(d - T, 0, T, 768)};
        case ssTop:
            return {At(0, 0, 1024, T), RECT{0, d - T, 1024, d}, At(0, d - T, 1024, T)};
        case ssRight:
            return {At(1024 - T, 0, T, 768), RECT{1024 - d, 0, 1024, 768}, At(1024 - d, 0, T, 768)};
        default:
            return {At(0, 768 - T, 1024, T), RECT{0, 768 - d, 1024, 768}, At(0, 768 - d, 1024, T)};
    }
}

class SlidockAtScale : public ::testing::TestWithParam<ScaleCase> {};

}  // namespace

TEST_P(SlidockAtScale, ThicknessClaimHiddenPlaceAndSlideStepsArePixelsOfTheScale) {
    const ScaleCase& c = GetParam();
    const Places places = PlacesOf(c.side, c.scale.thickness, c.scale.strip);
    BarRig rig(AtDpi(OnSide(c.side), c.scale.dpi));
    const bool forward = c.side == ssLeft || c.side == ssTop;  // opening moves Left or Top up

    rig.form->Show();
    // Docked at its hidden place, claiming its strip, and the opening slide's first step.
    EXPECT_EQ(rig.placedRect(), std::optional<RECT>(places.hidden));
    EXPECT_EQ(rig.claim(), std::optional<RECT>(places.claim));
    const std::vector<RECT> opening = rig.moves();
    const auto placed = std::find(opening.begin(), opening.end(), places.hidden);
    ASSERT_TRUE(placed != opening.end() && placed + 1 != opening.end());
    const int hiddenAt = Along(c.side, places.hidden);
    EXPECT_EQ(Along(c.side, *(placed + 1)), hiddenAt + (forward ? 1 : -1) * c.scale.openStep);
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), places.open);

    // The closing slide's first two steps, from the open place, and its clamped arrival.
    rig.desktop.movePointer(512, 384);
    rig.desktop.clearTrace();
    rig.deactivate();
    rig.untilWatchTick();
    rig.desktop.advance(20);
    const std::vector<RECT> moves = rig.moves();
    ASSERT_GE(moves.size(), 3u);
    const int openAt = Along(c.side, places.open);
    const int back = forward ? -1 : 1;
    EXPECT_EQ(Along(c.side, moves[0]), openAt + back * c.scale.closeStep);
    EXPECT_EQ(Along(c.side, moves[1]), openAt + 2 * back * c.scale.closeStep);
    rig.desktop.advance(500);
    EXPECT_EQ(rig.rect(), places.hidden);

    // The values read back are the ones written, whatever the scale.
    EXPECT_EQ(rig.bar->Width(), 50);
    EXPECT_EQ(rig.bar->Height(), 50);
    EXPECT_EQ(rig.bar->Delta(), 2);
    EXPECT_EQ(rig.bar->OpenSpeed(), 14);
    EXPECT_EQ(rig.bar->CloseSpeed(), 10);
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, SlidockAtScale, ::testing::ValuesIn(AllCases()), Name);

// At 150 % the drag's nearness is the thickness in pixels, and an edge bar floats 80 by 160
// units with the pointer half the thickness in units (25, so 38 pixels) right of its left edge
// and 10 units (15 pixels) below its top. Taskbar 30 pixels: the free area is (0, 0, 1024, 738).
TEST(SlidockAtScale, TheDragJudgesNearnessAndFloatsInPixelsOfTheScale) {
    BarRig rig(AtDpi(DraggedBar(), 144));
    rig.show();
    ASSERT_EQ(rig.rect(), At(949, 0, 75, 738));
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(MouseButton::left);
    struct Row {
        POINT pointer;
        RECT rect;
    };
    const Row rows[] = {
        {{75, 400}, At(0, 0, 75, 738)},      // at the thickness: near
        {{76, 400}, At(38, 385, 120, 240)},  // one more: far
        {{500, 700}, At(0, 663, 1024, 75)},  // near the bottom
        {{500, 75}, At(0, 0, 1024, 75)},     // near the top
    };
    for (const Row& row : rows) {
        rig.desktop.movePointer(row.pointer.x, row.pointer.y);
        EXPECT_EQ(rig.rect(), row.rect) << row.pointer.x << ", " << row.pointer.y;
    }
    rig.desktop.movePointer(500, 400);
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.bar->ScreenSide(), ssOnDesktop);
    EXPECT_EQ(rig.rect(), At(462, 385, 120, 240));
}

// The scale changes while the bar runs (the user picks 150 % in the display settings): the
// bar leaves the shell and docks anew at the new thickness, open or hidden as it stood.
TEST(SlidockAtScale, ANewDpiDocksTheBarAnewOpenOrHiddenAsItStood) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.letItClose();
    ASSERT_EQ(rig.rect(), At(1022, 0, 50, 768));

    rig.desktop.setScreenDpi(144);
    EXPECT_EQ(rig.rect(), At(1021, 0, 75, 768));
    EXPECT_EQ(rig.claim(), std::optional<RECT>(RECT{1021, 0, 1024, 768}));
    const std::vector<std::string> calls = rig.shellCalls();
    const std::vector<std::string> redocked = {
        "ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE", "ABM_GETAUTOHIDEBAR",  "ABM_NEW",
        "ABM_QUERYPOS",         "ABM_SETPOS", "ABM_SETAUTOHIDEBAR 1"};
    EXPECT_EQ(calls, redocked);
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{});

    // It opens on its new strip to its new thickness, in steps of 21.
    rig.desktop.clearTrace();
    rig.desktop.movePointer(1022, 400);
    ASSERT_FALSE(rig.moves().empty());
    EXPECT_EQ(rig.moves().front().left, 1000);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), At(949, 0, 75, 768));

    // Open, it stays open at the next change.
    rig.desktop.setScreenDpi(120);
    EXPECT_EQ(rig.rect(), At(961, 0, 63, 768));
    EXPECT_EQ(rig.bar->Width(), 50);
}

// A floating bar takes the suggested rectangle's place and its desktop size at the new scale.
TEST(SlidockAtScale, AFloatingBarTakesTheSuggestedPlaceAtTheNewDesktopSize) {
    RigOptions options = OnSide(ssOnDesktop);
    options.beforeBar = [](TForm& form) { form.SetBounds(300, 200, 10, 10); };
    BarRig rig(options);
    rig.show();
    ASSERT_EQ(rig.rect(), At(300, 200, 100, 100));
    rig.desktop.setScreenDpi(192);
    EXPECT_EQ(rig.rect(), At(300, 200, 200, 200));
    EXPECT_TRUE(rig.shellCalls().empty());
}

// Windows 11 sends no WM_DPICHANGED to a tool window: the bar finds the new DPI on its next
// move, or when the display changes, and takes it then.
TEST(SlidockAtScale, WithoutTheMessageTheBarFindsTheNewDpiOnAMoveOrADisplayChange) {
    for (const bool onDisplayChange : {false, true}) {
        SCOPED_TRACE(onDisplayChange ? "display change" : "move");
        RigOptions options = OnSide(ssRight);
        options.desktop.dpiChangeSkipsToolWindows = true;
        options.beforeBar = [](TForm& form) {
            SetWindowLongPtrA(form.Handle(), GWL_EXSTYLE,
                              GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
        };
        BarRig rig(options);
        rig.show();
        rig.letItClose();
        rig.desktop.setScreenDpi(144);
        ASSERT_EQ(rig.rect(), At(1022, 0, 50, 768));  // told nothing

        if (onDisplayChange) {
            rig.desktop.setScreenSize(1024, 768);
            EXPECT_EQ(rig.rect(), At(1021, 0, 75, 768));
        } else {
            rig.desktop.movePointer(1023, 400);  // the opening slide's first move
            rig.desktop.advance(200);
            EXPECT_EQ(rig.rect(), At(949, 0, 75, 768));
        }
    }
}

// A WM_DPICHANGED that another program posts carries no rectangle, and the system's DPI of
// the window stays what it was: the bar takes the message's DPI, and keeps it through its
// later moves.
TEST(SlidockAtScale, APostedMessageIsTakenAtItsWordAndKept) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    PostMessageA(rig.window(), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    rig.desktop.runUntilIdle();
    EXPECT_EQ(rig.rect(), At(949, 0, 75, 768));
    rig.letItClose();
    EXPECT_EQ(rig.rect(), At(1021, 0, 75, 768));
    rig.desktop.movePointer(1023, 400);
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), At(949, 0, 75, 768));
}

// Dragged onto a monitor of 150 % beside the 100 % primary, the bar docks there at 75 pixels.
TEST(SlidockAtScale, OnAMonitorOfAnotherDpiTheBarTakesItsScale) {
    RigOptions options = OnSide(ssRight, false);
    options.desktop.moreMonitors.push_back(simdesk::Monitor{RECT{1024, 0, 2048, 768}, 144});
    BarRig rig(options);
    rig.show();
    ASSERT_EQ(rig.rect(), At(974, 0, 50, 768));
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(1500, 300);
    rig.desktop.movePointer(2040, 300);
    rig.desktop.release(MouseButton::left);
    rig.desktop.runUntilIdle();
    EXPECT_EQ(rig.bar->ScreenSide(), ssRight);
    EXPECT_EQ(rig.rect(), At(1973, 0, 75, 768));
    EXPECT_EQ(rig.claim(), std::optional<RECT>(RECT{1973, 0, 2048, 768}));
}
