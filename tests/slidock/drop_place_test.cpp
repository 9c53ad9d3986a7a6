// Where a drop on the desktop leaves the form: where the drag put it, judged with the sizes
// and the side in force at the release, and moved onto the screen only when too little of it
// would be left there to grab; and drops whose arithmetic goes past 16 bits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

using simdesk::MouseButton;

struct DropCase {
    const char* name;
    int screenWidth, screenHeight;
    std::function<void(TSlidock&)> setup;  // before the show
    POINT at;                              // the form's place before the show
    POINT press;
    POINT to;
    std::function<void(TSlidock&)> during;  // between the last move and the release
    TScreenSide side;
    RECT rect;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockDropPlace : public ::testing::TestWithParam<DropCase> {};

TEST_P(SlidockDropPlace, LeavesTheFormWhereTheDropPutItUnlessItWouldBeLost) {
    const DropCase& c = GetParam();
    RigOptions options;
    options.desktop.width = c.screenWidth;
    options.desktop.height = c.screenHeight;
    options.setup = [&c](TSlidock& bar) {
        bar.SetAutoHide(false);
        bar.SetWidthOnDesktop(80);
        bar.SetHeightOnDesktop(160);
        c.setup(bar);
    };
    BarRig rig(options);
    rig.form->SetBounds(c.at.x, c.at.y, 10, 10);
    rig.show();
    rig.desktop.movePointer(c.press.x, c.press.y);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(c.to.x, c.to.y);
    if (c.during) c.during(*rig.bar);
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.bar->ScreenSide(), c.side);
    EXPECT_EQ(rig.rect(), c.rect);
}

const DropCase kDrops[] = {
    // Grabbed at (999, 10) of the form: dropped at (500, 717) it hangs 99 pixels below the
    // screen, and keeps that place.
    {"AnEdgeBarDroppedHangingOffTheBottom",
     1024,
     768,
     [](TSlidock& bar) { bar.SetScreenSide(ssRight); },
     {300, 200},
     {1000, 300},
     {500, 717},
     nullptr,
     ssOnDesktop,
     At(475, 707, 80, 160)},
    {"ADesktopBarDroppedHangingOffTheBottom",
     1024,
     768,
     [](TSlidock& bar) { bar.SetScreenSide(ssOnDesktop); },
     {300, 200},
     {310, 210},
     {510, 717},
     nullptr,
     ssOnDesktop,
     At(500, 707, 80, 160)},
    // Dropped 19 pixels off the left, then made narrower while held: four pixels (Delta + 2)
    // left on the screen are enough to grab, three are not.
    {"FourPixelsLeftOnTheScreen",
     1024,
     768,
     [](TSlidock& bar) { bar.SetScreenSide(ssOnDesktop); },
     {300, 200},
     {379, 210},
     {60, 300},
     [](TSlidock& bar) { bar.SetWidthOnDesktop(23); },
     ssOnDesktop,
     At(-19, 290, 23, 160)},
    {"ThreePixelsLeftOnTheScreen",
     1024,
     768,
     [](TSlidock& bar) { bar.SetScreenSide(ssOnDesktop); },
     {300, 200},
     {379, 210},
     {60, 300},
     [](TSlidock& bar) { bar.SetWidthOnDesktop(22); },
     ssOnDesktop,
     At(0, 290, 22, 160)},
    // A desktop size written during the drag: the drop judges the place with it.
    {"ASmallerDesktopHeightDuringTheDrag",
     800,
     600,
     [](TSlidock& bar) {
         bar.SetHeightOnDesktop(1564);
         bar.SetScreenSide(ssOnDesktop);
     },
     {0, 0},
     {70, 555},
     {530, 390},
     [](TSlidock& bar) { bar.SetHeightOnDesktop(22); },
     ssOnDesktop,
     At(460, 0, 80, 22)},
    {"ASmallerDesktopWidthDuringTheDrag",
     800,
     600,
     [](TSlidock& bar) {
         bar.SetWidthOnDesktop(1684);
         bar.SetScreenSide(ssOnDesktop);
     },
     {0, 0},
     {755, 100},
     {300, 390},
     [](TSlidock& bar) { bar.SetWidthOnDesktop(7); },
     ssOnDesktop,
     At(0, 290, 7, 160)},
    // A left bar wider than the screen, put on the desktop while it is held: the pointer is
    // far from the top, and the far mark (1000) beats the left edge's 1023.
    {"ALeftBarWiderThanTheScreenPutOnTheDesktopWhileHeld",
     2560,
     1440,
     [](TSlidock& bar) {
         bar.SetScreenSide(ssLeft);
         bar.SetWidth(3934);
     },
     {0, 0},
     {1023, 384},
     {1023, 384},
     [](TSlidock& bar) { bar.SetScreenSide(ssOnDesktop); },
     ssOnDesktop,
     At(0, 374, 80, 160)},
    // Sizes past 16 bits: the drop's places must not wrap.
    {"ARightBarOf40000Pixels",
     640,
     480,
     [](TSlidock& bar) {
         bar.SetScreenSide(ssRight);
         bar.SetWidth(40000);
     },
     {0, 0},
     {639, 300},
     {634, 300},
     nullptr,
     ssRight,
     At(-39360, 0, 40000, 480)},
};

INSTANTIATE_TEST_SUITE_P(Drops, SlidockDropPlace, ::testing::ValuesIn(kDrops),
                         slidocktest::CaseName());

}  // namespace
