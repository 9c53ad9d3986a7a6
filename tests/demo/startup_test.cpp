// Start-up: the bar docks on the right edge as an auto-hiding bar, slides open, shows its
// buttons laid out for its side (the design's own places would run past the bar), and has no
// taskbar button; the Monitor and Options windows wait hidden.
#include "DemoTest.h"

namespace demotest {
namespace {

class StartUpTest : public DemoTest {
  protected:
    void ExpectStartLayout() {
        EXPECT_EQ(Buttons(), Column);
        EXPECT_EQ(Form2->Label2->Caption(), "Right");
    }
};

TEST_F(StartUpTest, DocksOnTheRightAutoHidingAndSlidesOpen) {
    Then([this] {
        const HWND bar = Form1->Handle();
        ASSERT_EQ(desktop.shell().bars().size(), 1u);
        const simdesk::AppBarService::Bar& claim = desktop.shell().bars().front();
        EXPECT_EQ(claim.window, bar);
        EXPECT_EQ(claim.claimEdge, UINT{ABE_RIGHT});
        EXPECT_EQ(claim.claim, (RECT{1022, 0, 1024, 768}));
        EXPECT_EQ(desktop.shell().autoHideBar(ABE_RIGHT), bar);
        EXPECT_TRUE(desktop.taskbarButtons().empty());
        EXPECT_FALSE(Visible(Form2));
        EXPECT_FALSE(Visible(Form3));
        ExpectStartLayout();
    });
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
        EXPECT_TRUE(desktop.info(Form1->Handle())->topmost);
        EXPECT_EQ(Form2->Label4->Caption(), "Open");
        ExpectStartLayout();
    });
    // The bar keeps open while it is the active window; a click on the bare desktop lets
    // it go.
    ClickAt([] { return POINT{500, 400}; });
    Wait(200);
    Then([this] {
        EXPECT_EQ(BarRect(), At(1022, 0, 50, 768));
        EXPECT_EQ(Form2->Label4->Caption(), "Close");
        ExpectStartLayout();
        EXPECT_TRUE(desktop.taskbarButtons().empty());
    });
    RunProgram();
}

// The main block may run again in the same process and starts afresh.
TEST_F(StartUpTest, RunsAgainFromTheStoredValues) {
    ClickAt([] { return POINT{500, 400}; });
    Wait(600);
    RunProgram();
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
        EXPECT_EQ(Form2->Label4->Caption(), "Open");
        ExpectStartLayout();
        EXPECT_EQ(desktop.shell().bars().size(), 1u);
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
