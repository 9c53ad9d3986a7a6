// Dots per inch as a per-monitor aware program sees them: the system's DPI in LOGPIXELSY and
// GetDpiForSystem, fixed while it runs; its windows' DPI, the screen's; and a change of the
// screen's scale told to each top-level window with WM_DPICHANGED and a suggested rectangle,
// to tool windows only as Windows 10 tells them (Windows 11 tells them nothing).
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "DesktopFixture.h"

namespace simdesk_test {
namespace {

simdesk::DesktopConfig AtDpi(int dpi, bool skipToolWindows = false) {
    simdesk::DesktopConfig config;
    config.dpi = dpi;
    config.dpiChangeSkipsToolWindows = skipToolWindows;
    return config;
}

int ScreenLogPixels() {
    HDC screen = GetDC(GetDesktopWindow());
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(GetDesktopWindow(), screen);
    return pixels;
}

// Each WM_DPICHANGED a window got: the new DPI (both words) and the suggested rectangle, read
// while the message is handled (it lives only that long).
struct DpiNotices {
    std::vector<WPARAM> dpis;
    std::vector<RECT> suggested;
    void listen(Recorder& recorder) {
        recorder.answer = [this](HWND, UINT message, WPARAM wParam,
                                 LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_DPICHANGED) return std::nullopt;
            dpis.push_back(wParam);
            suggested.push_back(*reinterpret_cast<const RECT*>(lParam));
            return 0;
        };
    }
};

class DpiTest : public DesktopTest {
  protected:
    DpiTest() : DesktopTest(AtDpi(120)) {}
};

TEST_F(DpiTest, TheSystemAndEveryWindowHaveTheDesktopsDpiAtTheStart) {
    Recorder recorder;
    const HWND top = topLevel(recorder, RECT{10, 10, 110, 110});
    const HWND inner = child(recorder, top, RECT{0, 0, 10, 10});
    EXPECT_EQ(GetDpiForSystem(), 120u);
    EXPECT_EQ(ScreenLogPixels(), 120);
    EXPECT_EQ(GetDpiForWindow(top), 120u);
    EXPECT_EQ(GetDpiForWindow(inner), 120u);
    EXPECT_EQ(GetDpiForWindow(nullptr), 0u);  // no window
}

TEST_F(DpiTest, ANewScaleIsToldToEachTopLevelWindowWithASuggestedRectangle) {
    Recorder shown;
    Recorder hidden;
    Recorder inner;
    DpiNotices shownNotices;
    DpiNotices hiddenNotices;
    shownNotices.listen(shown);
    hiddenNotices.listen(hidden);
    const HWND top = topLevel(shown, RECT{10, 20, 110, 70});
    topLevel(hidden, RECT{200, 200, 263, 263}, WS_POPUP);
    const HWND child = this->child(inner, top, RECT{0, 0, 10, 10});

    desktop.setScreenDpi(144);

    EXPECT_EQ(shownNotices.dpis, std::vector<WPARAM>{MAKEWPARAM(144, 144)});
    EXPECT_EQ(shownNotices.suggested, (std::vector<RECT>{RECT{10, 20, 130, 80}}));  // 100x50 * 1.2
    EXPECT_EQ(hiddenNotices.suggested, (std::vector<RECT>{RECT{200, 200, 276, 276}}));  // 75.6
    EXPECT_TRUE(inner.only({WM_DPICHANGED}).empty());
    EXPECT_EQ(GetDpiForWindow(top), 144u);
    EXPECT_EQ(GetDpiForWindow(child), 144u);
    // The system's DPI stays until the next sign-in.
    EXPECT_EQ(GetDpiForSystem(), 120u);
    EXPECT_EQ(ScreenLogPixels(), 120);
    // The same scale again tells nothing.
    desktop.setScreenDpi(144);
    EXPECT_EQ(shownNotices.dpis.size(), 1u);
}

class DpiAsWindowsElevenTest : public DesktopTest {
  protected:
    DpiAsWindowsElevenTest() : DesktopTest(AtDpi(96, true)) {}
};

TEST_F(DpiAsWindowsElevenTest, AToolWindowIsToldNothingThoughItsDpiChanges) {
    Recorder tool;
    Recorder plain;
    const HWND toolWindow = topLevel(tool, RECT{0, 0, 50, 50}, WS_POPUP, WS_EX_TOOLWINDOW);
    topLevel(plain, RECT{0, 0, 50, 50}, WS_POPUP);
    desktop.setScreenDpi(192);
    EXPECT_TRUE(tool.only({WM_DPICHANGED}).empty());
    EXPECT_EQ(plain.only({WM_DPICHANGED}).size(), 1u);
    EXPECT_EQ(GetDpiForWindow(toolWindow), 192u);
}

// A second monitor at 144 beside the 96 primary: a window moved across is told on arrival.
class DpiMonitorsTest : public DesktopTest {
  protected:
    DpiMonitorsTest() : DesktopTest(twoMonitors()) {}
    static simdesk::DesktopConfig twoMonitors() {
        simdesk::DesktopConfig config;
        config.moreMonitors.push_back(simdesk::Monitor{RECT{1024, 0, 2048, 768}, 144});
        return config;
    }
};

TEST_F(DpiMonitorsTest, AWindowMovedOntoAMonitorOfAnotherDpiIsToldOnArrival) {
    Recorder recorder;
    DpiNotices notices;
    notices.listen(recorder);
    const HWND window = topLevel(recorder, RECT{100, 100, 300, 200});
    EXPECT_EQ(GetDpiForWindow(window), 96u);
    MoveWindow(window, 1200, 100, 200, 100, TRUE);
    EXPECT_EQ(GetDpiForWindow(window), 144u);
    EXPECT_EQ(notices.dpis, std::vector<WPARAM>{MAKEWPARAM(144, 144)});
    EXPECT_EQ(notices.suggested, (std::vector<RECT>{RECT{1200, 100, 1500, 250}}));
    MoveWindow(window, 1000, 100, 200, 100, TRUE);  // mostly still on the second
    EXPECT_EQ(notices.dpis.size(), 1u);
    desktop.setMonitorDpi(desktop.monitors().back().handle, 192);
    EXPECT_EQ(GetDpiForWindow(window), 192u);
    EXPECT_EQ(notices.dpis.size(), 2u);
    EXPECT_EQ(desktop.screenDpi(), 96);
}

TEST(DpiRange, ADpiOutsideFiftyToFiveHundredPercentIsRefused) {
    EXPECT_THROW(simdesk::Desktop(AtDpi(47)), std::invalid_argument);
    simdesk::Desktop desktop(AtDpi(480));
    EXPECT_THROW(desktop.setScreenDpi(0), std::invalid_argument);
    EXPECT_EQ(desktop.screenDpi(), 480);
}

}  // namespace
}  // namespace simdesk_test
