// The open delay: a hidden bar opens only once the pointer has rested on its strip for
// OpenDelay milliseconds; a pointer that leaves first calls it off, and a bar that still
// shows comes back at once. With no delay the touch opens it, as it always has.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SlidockRig.h"
#include "forms/DesignReader.h"
#include "forms/Registry.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

const RECT HiddenRight = At(1022, 0, 50, 768);
const RECT OpenRight = At(974, 0, 50, 768);

RigOptions RightBarDelayed(uint16_t delay) {
    RigOptions options = OnSide(ssRight);
    options.setup = [delay](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetOpenDelay(delay);
    };
    return options;
}

struct RestCase {
    const char* name;
    uint16_t delay;
    uint64_t rest;  // ms the pointer stays on the strip before it leaves
    bool opens;
};

void PrintTo(const RestCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockOpenDelay : public ::testing::TestWithParam<RestCase> {};

}  // namespace

// The hidden right bar, inactive, its strip the screen's last two columns: the pointer rests
// on the strip, then goes to the middle of the screen.
TEST_P(SlidockOpenDelay, TheBarOpensOnlyForAPointerThatRestsOnTheStripThatLong) {
    const RestCase& c = GetParam();
    BarRig rig(RightBarDelayed(c.delay));
    rig.show();
    rig.letItClose();
    ASSERT_EQ(rig.rect(), HiddenRight);
    const int openedBefore = rig.events.opened;
    rig.desktop.movePointer(1023, 400);
    rig.desktop.advance(c.rest);
    // The first step of the open is made the moment the delay is up.
    EXPECT_EQ(rig.rect() != HiddenRight, c.opens);
    rig.desktop.movePointer(512, 384);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.events.opened - openedBefore, c.opens ? 1 : 0);
    rig.desktop.advance(1000);
    EXPECT_EQ(rig.rect(), HiddenRight);
}

INSTANTIATE_TEST_SUITE_P(Rests, SlidockOpenDelay,
                         ::testing::Values(RestCase{"NoDelayOpensAtTheTouch", 0, 0, true},
                                           RestCase{"LeavesWellBefore", 300, 150, false},
                                           RestCase{"LeavesAMillisecondBefore", 300, 299, false},
                                           RestCase{"RestsExactlyTheDelay", 300, 300, true},
                                           RestCase{"RestsLonger", 300, 800, true},
                                           RestCase{"TheLongestDelay", 2000, 1999, false},
                                           RestCase{"TheLongestDelayRested", 2000, 2000, true}),
                         slidocktest::CaseName());

// Leaving calls the wait off: a pointer that comes back waits the whole delay again.
TEST(SlidockOpenDelayWait, APointerThatComesBackStartsTheWaitAfresh) {
    BarRig rig(RightBarDelayed(300));
    rig.show();
    rig.letItClose();
    rig.desktop.movePointer(1023, 400);
    rig.desktop.advance(200);
    rig.desktop.movePointer(900, 400);
    rig.desktop.advance(20);
    rig.desktop.movePointer(1023, 400);
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), HiddenRight);  // 420 ms since the first touch, 200 since the second
    rig.desktop.advance(100);
    EXPECT_NE(rig.rect(), HiddenRight);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), OpenRight);
}

// Moving along the strip is resting on it; the open's slide runs as without a delay.
TEST(SlidockOpenDelayWait, MovesAlongTheStripKeepTheWaitAndTheSlideIsTheUsualOne) {
    BarRig delayed(RightBarDelayed(250));
    delayed.show();
    delayed.letItClose();
    delayed.desktop.movePointer(1023, 100);
    for (int y = 150; y <= 400; y += 50) {
        delayed.desktop.advance(40);
        delayed.desktop.movePointer(1022, y);
    }
    delayed.desktop.advance(10);
    ASSERT_EQ(delayed.rect(), At(1008, 0, 50, 768));  // 250 ms: the first 14-pixel step
    delayed.desktop.advance(100);

    BarRig plain(OnSide(ssRight));
    plain.show();
    plain.letItClose();
    plain.desktop.movePointer(1023, 400);
    plain.desktop.advance(100);
    EXPECT_EQ(delayed.moves(), plain.moves());
    EXPECT_EQ(delayed.restacks(), plain.restacks());
}

// A bar on its way back to its strip still shows: the pointer on it turns it round at once.
TEST(SlidockOpenDelayWait, AClosingBarComesBackAtOnce) {
    BarRig rig(RightBarDelayed(500));
    rig.show();
    rig.desktop.movePointer(1000, 400);
    rig.deactivate();
    rig.desktop.movePointer(512, 384);
    rig.untilWatchTick();
    rig.desktop.advance(30);  // the close has made a few steps
    const RECT closing = rig.rect();
    ASSERT_NE(closing, OpenRight);
    ASSERT_NE(closing, HiddenRight);
    rig.desktop.movePointer(closing.left + 1, 400);
    EXPECT_LT(rig.rect().left, closing.left);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), OpenRight);
}

// Clicking the strip is no accident: the activation opens the bar without waiting.
TEST(SlidockOpenDelayWait, AClickOnTheStripOpensAtOnce) {
    BarRig rig(RightBarDelayed(1000));
    rig.show();
    rig.letItClose();
    rig.desktop.click(1023, 400);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), OpenRight);
}

// The watch's tick during the wait neither opens the bar nor calls the wait off.
TEST(SlidockOpenDelayWait, AWatchTickDuringTheWaitChangesNothing) {
    BarRig rig(RightBarDelayed(700));
    rig.show();
    rig.letItClose();  // 300 ms before the next tick
    rig.desktop.movePointer(1023, 400);
    rig.desktop.advance(600);  // past the tick
    EXPECT_EQ(rig.rect(), HiddenRight);
    rig.desktop.advance(100);
    EXPECT_NE(rig.rect(), HiddenRight);
}

class TDelayedBarForm : public TForm {
  public:
    explicit TDelayedBarForm(TComponent* AOwner) : TForm(AOwner) {}
    static const TClassInfo& ClassInfo() {
        static const TClassInfo info(
            TClassBuilder<TDelayedBarForm>("TDelayedBarForm", TForm::ClassInfo())
                .Design("SlidockDelayedBar.dfm")
                .Field("Slidock1", &TDelayedBarForm::Slidock1)
                .Field("Slidock2", &TDelayedBarForm::Slidock2));
        return info;
    }
    TSlidock* Slidock1 = nullptr;
    TSlidock* Slidock2 = nullptr;
};

// A stored design gives the delay through the same writer: out of its range it is ignored.
TEST(SlidockOpenDelayDesign, ADesignGivesTheDelayAndOneOutOfRangeLeavesNone) {
    simdesk::Desktop desktop;
    RegisterDesign("SlidockDelayedBar.dfm",
                   "object DelayedBar: TDelayedBarForm\n"
                   "  BorderStyle = bsNone\n"
                   "  object Slidock1: TSlidock\n"
                   "    OpenDelay = 450\n"
                   "  end\n"
                   "  object Slidock2: TSlidock\n"
                   "    OpenDelay = 2500\n"
                   "  end\n"
                   "end\n");
    std::unique_ptr<TDelayedBarForm> form(CreateDesignedForm<TDelayedBarForm>(nullptr));
    EXPECT_EQ(form->Slidock1->OpenDelay(), 450);
    EXPECT_EQ(form->Slidock2->OpenDelay(), 0);
}
