// Timers on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "forms/Timer.h"
#include "simdesk/Desktop.h"

namespace {

class TimerTest : public TObject, public ::testing::Test {
  public:
    void Tick(TObject* Sender) {
        EXPECT_EQ(Sender, &timer);
        ticks.push_back(desktop.now());
    }

  protected:
    simdesk::Desktop desktop;
    TTimer timer{nullptr};
    std::vector<uint64_t> ticks;
};

TEST_F(TimerTest, StartsEnabledWithOneSecondAndFiresOnceAHandlerIsSet) {
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    desktop.advance(1500);
    timer.SetOnTimer(TNotifyEvent(this, &TimerTest::Tick));
    desktop.advance(2000);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{2500, 3500}));
}

TEST_F(TimerTest, FiresEveryIntervalWhileEnabledAndNeverWhenSwitchedOff) {
    timer.SetInterval(10);
    timer.SetOnTimer(TNotifyEvent(this, &TimerTest::Tick));
    desktop.advance(35);
    timer.SetEnabled(false);
    desktop.advance(100);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{10, 20, 30}));
}

TEST_F(TimerTest, WritingTheCurrentValueDoesNotRestartIt) {
    timer.SetInterval(10);
    timer.SetOnTimer(TNotifyEvent(this, &TimerTest::Tick));
    desktop.advance(7);
    timer.SetEnabled(true);
    timer.SetInterval(10);
    desktop.advance(6);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{10}));
}

TEST_F(TimerTest, ANewIntervalStartsAnew) {
    timer.SetInterval(10);
    timer.SetOnTimer(TNotifyEvent(this, &TimerTest::Tick));
    desktop.advance(7);
    timer.SetInterval(20);
    desktop.advance(30);
    EXPECT_EQ(ticks, (std::vector<uint64_t>{27}));
}

}  // namespace
