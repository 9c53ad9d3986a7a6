// Hover and leave: the hidden bar opens when the pointer touches its strip and closes within
// half a second of the pointer passing its inner edge, and the Monitor window's state label
// follows, whether the window is hidden or shown.
#include "DemoTest.h"

namespace demotest {
namespace {

const RECT Open = At(974, 0, 50, 768);
const RECT Hidden = At(1022, 0, 50, 768);

class HoverTest : public DemoTest {
  protected:
    // After the opening slide of the start, a click on the bare desktop takes the activation
    // from the bar, which then hides.
    void StartHidden() {
        Wait(100);
        ClickAt([] { return POINT{500, 400}; });
        Wait(200);
        Then([this] { ASSERT_EQ(BarRect(), Hidden); });
    }
    void ExpectBar(RECT where, const char* state) {
        Then([this, where, state] {
            EXPECT_EQ(BarRect(), where);
            EXPECT_EQ(Form2->Label4->Caption(), state);
        });
    }
};

TEST_F(HoverTest, OpensOnTheStripAndClosesPastTheInnerEdgeWhileMonitorIsHidden) {
    StartHidden();
    MoveTo(1023, 400);
    Wait(50);
    ExpectBar(Open, "Open");
    // The first column of the bar is still on it; one further left is beyond.
    MoveTo(974, 700);
    Wait(1100);
    ExpectBar(Open, "Open");
    MoveTo(973, 700);
    Wait(600);
    ExpectBar(Hidden, "Close");
    Then([this] { EXPECT_FALSE(Visible(Form2)); });
    // Back onto the strip, and away again.
    MoveTo(1022, 100);
    Wait(50);
    ExpectBar(Open, "Open");
    MoveTo(600, 100);
    Wait(600);
    ExpectBar(Hidden, "Close");
    RunProgram();
}

TEST_F(HoverTest, ShownMonitorFollowsTheState) {
    StartHidden();
    MoveTo(1023, 400);
    Wait(50);
    ClickOn([] { return Form1->Button2; });  // "Monitor"
    Wait(10);
    Then([this] {
        ASSERT_TRUE(Visible(Form2));
        EXPECT_TRUE(Shows(Form2, "State:"));
        EXPECT_TRUE(Shows(Form2, "Right"));
        EXPECT_TRUE(Shows(Form2, "Open"));
    });
    MoveTo(700, 600);
    Wait(600);
    Then([this] {
        EXPECT_EQ(BarRect(), Hidden);
        EXPECT_TRUE(Shows(Form2, "Close"));
        EXPECT_FALSE(Shows(Form2, "Open"));
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
