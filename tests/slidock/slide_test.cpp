// The slide between the open and the hidden place, step by step on the virtual clock: the
// places, the clamped last step, the restacking, the arrival events and the paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::RigOptions;

namespace {

RigOptions OnSide(TScreenSide side, uint8_t openSpeed = 14, uint8_t closeSpeed = 10) {
    RigOptions options;
    options.setup = [=](TSlidock& bar) {
        bar.SetScreenSide(side);
        bar.SetOpenSpeed(openSpeed);
        bar.SetCloseSpeed(closeSpeed);
    };
    return options;
}

struct Step {
    int place;  // the form's Left (or Top) after the step
    int opened;
    int closed;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << "{" << s.place << ", opened " << s.opened << ", closed " << s.closed << "}";
}
bool operator==(const Step& a, const Step& b) {
    return a.place == b.place && a.opened == b.opened && a.closed == b.closed;
}

// The first step is made by `start`, each further one by a tick 10 ms later.
std::vector<Step> Slide(BarRig& rig, size_t steps, bool sideways = true) {
    std::vector<Step> made;
    for (size_t i = 0; i < steps; ++i) {
        if (i > 0) rig.desktop.advance(10);
        made.push_back(Step{sideways ? rig.form->Left() : rig.form->Top(), rig.events.opened,
                            rig.events.closed});
    }
    return made;
}

}  // namespace

TEST(SlidockSlide, OpensFromItsStripInFourStepsAndClampsTheLastOne) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.letItClose();
    const int paints = rig.events.paints;
    const int opened = rig.events.opened;
    rig.desktop.movePointer(1023, 400);  // onto the strip: the first step at once
    const std::vector<Step> steps = Slide(rig, 5);
    EXPECT_EQ(steps, (std::vector<Step>{{1008, opened, 1},
                                        {994, opened, 1},
                                        {980, opened, 1},
                                        {974, opened + 1, 1},
                                        {974, opened + 1, 1}}));
    EXPECT_EQ(rig.events.paints - paints, 4);
    EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_TOPMOST});
    EXPECT_FALSE(TSlidockProbe::SlideTimer(*rig.bar)->Enabled());
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
}

TEST(SlidockSlide, ClosesInTenStepsOfHalfTheCloseSpeed) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.movePointer(1000, 400);
    rig.deactivate();
    rig.desktop.movePointer(512, 384);
    rig.desktop.clearTrace();
    const int paints = rig.events.paints;
    rig.untilWatchTick();
    const std::vector<Step> steps = Slide(rig, 11);
    std::vector<Step> expected;
    for (int place : {979, 984, 989, 994, 999, 1004, 1009, 1014, 1019}) {
        expected.push_back({place, 1, 0});
    }
    expected.push_back({1022, 1, 1});
    expected.push_back({1022, 1, 1});
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(rig.events.paints - paints, 10);
    EXPECT_TRUE(rig.restacks().empty());  // against the screen's edge: not sunk
}

TEST(SlidockSlide, HalvingTheCloseSpeedDropsTheRemainder) {
    for (auto [closeSpeed, firstStep] :
         {std::pair{11, 979}, std::pair{3, 975}, std::pair{2, 975}}) {
        SCOPED_TRACE(closeSpeed);
        BarRig rig(OnSide(ssRight, 14, static_cast<uint8_t>(closeSpeed)));
        rig.show();
        rig.desktop.movePointer(1000, 400);
        rig.deactivate();
        rig.desktop.movePointer(512, 384);
        rig.untilWatchTick();
        EXPECT_EQ(rig.form->Left(), firstStep);
    }
}

TEST(SlidockSlide, EqualityCountsAsArrival) {
    BarRig rig(OnSide(ssLeft, 16));
    rig.show();
    rig.letItClose();
    ASSERT_EQ(rig.form->Left(), -48);
    rig.desktop.movePointer(1, 400);
    const std::vector<Step> steps = Slide(rig, 3);
    EXPECT_EQ(steps, (std::vector<Step>{{-32, 1, 1}, {-16, 1, 1}, {0, 2, 1}}));
    EXPECT_FALSE(TSlidockProbe::SlideTimer(*rig.bar)->Enabled());
}

TEST(SlidockSlide, OnTheTopAndBottomItMovesTheFormsTop) {
    for (auto [side, hidden, open] : {std::tuple{ssTop, -48, 0}, std::tuple{ssBottom, 766, 718}}) {
        SCOPED_TRACE(side);
        BarRig rig(OnSide(side));
        rig.show();
        rig.letItClose();
        EXPECT_EQ(rig.form->Top(), hidden);
        rig.desktop.movePointer(500, side == ssTop ? 0 : 767);
        rig.desktop.advance(100);
        EXPECT_EQ(rig.form->Top(), open);
        EXPECT_EQ(rig.form->Left(), 0);
    }
}

TEST(SlidockSlide, OpeningAnOpenBarMovesItInPlaceRaisesItAndReportsNothing) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.clearTrace();
    const int paints = rig.events.paints;
    rig.desktop.movePointer(1000, 400);  // the first hover over an open bar
    EXPECT_EQ(rig.windowCalls("MoveWindow"), 1);
    EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_TOPMOST});
    EXPECT_EQ(rig.events.paints - paints, 1);
    EXPECT_EQ(rig.events.opened, 1);  // the one of the first show only
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
}

TEST(SlidockSlide, ClosingAHiddenBarEveryWatchTickMovesNothingAndSinksItTwice) {
    RigOptions options = OnSide(ssBottom);
    options.desktop.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
    BarRig rig(options);
    rig.show();
    rig.letItClose();
    const int paints = rig.events.paints;
    rig.untilWatchTick();
    EXPECT_EQ(rig.windowCalls("MoveWindow"), 1);
    EXPECT_EQ(rig.restacks(), (std::vector<HWND>{HWND_BOTTOM, HWND_BOTTOM}));
    EXPECT_EQ(rig.events.paints - paints, 1);
    EXPECT_EQ(rig.events.closed, 1);  // the first close only
    EXPECT_EQ(rig.rect(), At(0, 736, 1024, 50));
}

TEST(SlidockSlide, AClosingReversedHalfwayReportsTheOpening) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.movePointer(1000, 400);
    rig.deactivate();
    rig.desktop.movePointer(512, 384);
    rig.untilWatchTick();
    rig.desktop.advance(30);
    ASSERT_EQ(rig.form->Left(), 994);
    rig.desktop.movePointer(1010, 400);  // back over the form
    EXPECT_EQ(rig.form->Left(), 980);
    rig.desktop.advance(10);
    EXPECT_EQ(rig.form->Left(), 974);
    EXPECT_EQ(rig.events.opened, 2);
    EXPECT_EQ(rig.events.closed, 0);
}

TEST(SlidockSlide, AnArrivalWithoutAHandlerIsReportedAtTheNextArrivalThatHasOne) {
    RigOptions options = OnSide(ssRight);
    options.listen = false;
    BarRig rig(options);
    rig.show();  // opens, moving, with no OnOpened
    rig.bar->SetOnOpened(TNotifyEvent(&rig.events, &slidocktest::Recorder::Opened));
    rig.desktop.movePointer(1000, 400);  // an opening that moves nothing, yet is reported
    EXPECT_EQ(rig.events.opened, 1);
    SendMessageA(rig.window(), WM_ACTIVATE, WA_ACTIVE, 0);  // the next one in place is not
    EXPECT_EQ(rig.events.opened, 1);
}

TEST(SlidockSlide, ASlideGoingToTheDesktopStopsMovingRaisingAndPainting) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.letItClose();
    rig.desktop.movePointer(1023, 400);
    ASSERT_EQ(rig.form->Left(), 1008);
    rig.bar->SetScreenSide(ssOnDesktop);
    const RECT place = rig.rect();
    const int paints = rig.events.paints;
    rig.desktop.clearTrace();
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), place);
    EXPECT_EQ(rig.events.paints, paints);
    EXPECT_EQ(rig.events.opened, 1);
    EXPECT_TRUE(rig.journal().empty());
}

// A handler that re-applies the side from inside the arrival: the new slide's first step runs
// inside it, and that slide's own arrival is reported in turn.
TEST(SlidockSlide, AnOpenedHandlerThatDocksTheBarAnewGetsASecondArrival) {
    struct Redocker : TObject {
        TSlidock* bar = nullptr;
        int calls = 0;
        void Opened(TObject*) {
            ++calls;
            bar->SetDelta(4);
        }
    } redocker;
    RigOptions options = OnSide(ssRight);
    options.listen = false;
    BarRig rig(options);
    redocker.bar = rig.bar;
    rig.bar->SetOnOpened(TNotifyEvent(&redocker, &Redocker::Opened));
    rig.show();
    EXPECT_EQ(redocker.calls, 2);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
    EXPECT_EQ(rig.desktop.shell().bars()[0].claim, (RECT{1020, 0, 1024, 768}));
}

namespace {

// Something that changes the bar's side while its first opening is under way (the form one
// step out of its strip), and where the form must stand afterwards.
struct SideChangeCase {
    const char* name;
    std::function<void(BarRig&)> change;
    RECT settled;
};

void Drop(BarRig& rig, int fromX, int toX, int toY) {
    rig.desktop.movePointer(fromX, 400);
    rig.desktop.press(simdesk::MouseButton::left);
    rig.desktop.movePointer(toX, toY);
    rig.desktop.release(simdesk::MouseButton::left);
}

void PrintTo(const SideChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockSideChange : public ::testing::TestWithParam<SideChangeCase> {};

const SideChangeCase kSideChanges[] = {
    {"ToTheDesktopThenOntoTheTopAlwaysOpen",
     [](BarRig& rig) {
         rig.bar->SetScreenSide(ssOnDesktop);
         rig.bar->SetAutoHide(false);
         rig.bar->SetScreenSide(ssTop);
     },
     At(0, 0, 1024, 50)},
    {"AlwaysOpenThenOntoTheLeft",
     [](BarRig& rig) {
         rig.bar->SetAutoHide(false);
         rig.bar->SetScreenSide(ssLeft);
     },
     At(0, 0, 50, 768)},
    {"DroppedOnTheDesktopThenBackOnTheRightAlwaysOpen",
     [](BarRig& rig) {
         Drop(rig, 1010, 500, 400);
         rig.bar->SetAutoHide(false);
         rig.bar->SetScreenSide(ssRight);
     },
     At(974, 0, 50, 768)},
    {"ClickedNearTheTopWhereAnAutoHidingTaskbarHoldsTheEdge",
     [](BarRig& rig) {
         rig.desktop.setTaskbar(simdesk::Taskbar{ABE_TOP, 30, true, true, nullptr});
         rig.desktop.click(1000, 5);
     },
     At(0, 0, 1024, 50)},
};

}  // namespace

// A slide belongs to the side it started on: releasing that side ends it, and a side that is
// not auto-hiding starts none, so the form stays where the new side put it.
TEST_P(SlidockSideChange, EndsTheSlideUnderWay) {
    BarRig rig(OnSide(ssRight));
    rig.form->Show();
    ASSERT_GT(rig.form->Left(), 974);  // on its way out of the strip
    ASSERT_TRUE(TSlidockProbe::SlideTimer(*rig.bar)->Enabled());
    GetParam().change(rig);
    EXPECT_FALSE(TSlidockProbe::SlideTimer(*rig.bar)->Enabled());
    EXPECT_EQ(rig.rect(), GetParam().settled);
    rig.desktop.advance(4000);
    EXPECT_EQ(rig.rect(), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(MidSlide, SlidockSideChange, ::testing::ValuesIn(kSideChanges),
                         slidocktest::CaseName());
