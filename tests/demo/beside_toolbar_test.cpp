// Beside another program's toolbar on the right edge: the bar docks at the toolbar's inner
// side, and once hidden its form, which reaches back over the toolbar, lies beneath it, so
// that the toolbar stays seen; the bar rises above it again when it opens.
#include <algorithm>

#include "DemoTest.h"

namespace demotest {
namespace {

const RECT Toolbar{964, 0, 1024, 768};
const RECT Open = At(914, 0, 50, 768);
const RECT Hidden = At(962, 0, 50, 768);

class BesideToolbarTest : public DemoTest {
  protected:
    // Another program's 60-pixel toolbar, registered and claimed before the program starts.
    BesideToolbarTest() : other(desktop.openOtherWindow("Toolbar", Toolbar)) {
        APPBARDATA data{};
        data.cbSize = sizeof(APPBARDATA);
        data.hWnd = other;
        data.uCallbackMessage = WM_USER + 1;
        SHAppBarMessage(ABM_NEW, &data);
        data.uEdge = ABE_RIGHT;
        data.rc = Toolbar;
        SHAppBarMessage(ABM_SETPOS, &data);
    }

    // Whether `upper` stands above `lower` in the z-order.
    bool Above(HWND upper, HWND lower) const {
        std::vector<HWND> order;
        for (const simdesk::WindowInfo& window : desktop.topLevelWindows())
            order.push_back(window.handle);
        const auto at = [&](HWND handle) { return std::find(order.begin(), order.end(), handle); };
        return at(upper) < at(lower);
    }

    // A column of the toolbar that the hidden bar covers, and one beyond its reach.
    simdesk::Pixel Covered() const { return desktop.screenPixel(990, 400); }
    simdesk::Pixel Beyond() const { return desktop.screenPixel(1018, 400); }

    const HWND other;
};

TEST_F(BesideToolbarTest, HiddenBarLiesBeneathTheToolbarAndRisesWhenItOpens) {
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), Open);
        EXPECT_TRUE(Above(Form1->Handle(), other));
    });
    ClickAt([] { return POINT{500, 400}; });
    Wait(600);
    Then([this] {
        ASSERT_EQ(BarRect(), Hidden);
        EXPECT_TRUE(Above(other, Form1->Handle()));
        EXPECT_FALSE(desktop.info(Form1->Handle())->topmost);
        EXPECT_EQ(Covered(), Beyond());
        // Its strip, at x = 962 and 963, stays in view beside the toolbar.
        EXPECT_NE(desktop.screenPixel(962, 400), Beyond());
    });
    MoveTo(963, 400);
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), Open);
        EXPECT_TRUE(desktop.info(Form1->Handle())->topmost);
        EXPECT_TRUE(Above(Form1->Handle(), other));
    });
    RunProgram();
}

// The always-on-top Monitor window keeps above the hidden bar, and above the open bar once
// shown; the bar still has no taskbar button.
TEST_F(BesideToolbarTest, MonitorStaysAboveTheBarWhichHasNoTaskbarButton) {
    Wait(100);
    ClickOn([] { return Form1->Button2; });  // "Monitor"
    Wait(10);
    Then([this] {
        ASSERT_TRUE(Visible(Form2));
        EXPECT_TRUE(Above(Form2->Handle(), Form1->Handle()));
    });
    ClickAt([] { return POINT{500, 600}; });
    Wait(600);
    Then([this] {
        ASSERT_EQ(BarRect(), Hidden);
        EXPECT_TRUE(desktop.info(Form2->Handle())->topmost);
        EXPECT_TRUE(Above(Form2->Handle(), Form1->Handle()));
        EXPECT_TRUE(desktop.taskbarButtons().empty());
    });
    // Open again, where "Exit" finds the bar.
    MoveTo(963, 400);
    Wait(100);
    RunProgram();
}

}  // namespace
}  // namespace demotest
