// Several monitors as a program sees them: which monitor a point, rectangle or window is on,
// what GetMonitorInfoA and the metrics say, a change of arrangement with its WM_DISPLAYCHANGE,
// the pointer kept on the monitors, the shell's rooms and auto-hide places per monitor, and
// the picture of the whole virtual screen.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "DesktopFixture.h"

namespace simdesk_test {
namespace {

// The primary's 1024 by 768 and a taller second monitor, in two arrangements.
struct Arrangement {
    const char* name;
    RECT second;
    RECT virtualScreen;
    POINT onSecond;  // a point of the second monitor
};

const Arrangement kArrangements[] = {
    {"SideBySide", {1024, 0, 2304, 1024}, {0, 0, 2304, 1024}, {2000, 900}},
    {"SecondAbove", {0, -1024, 1280, 0}, {0, -1024, 1280, 768}, {1200, -5}},
    {"SecondLeft", {-1280, 100, 0, 1124}, {-1280, 0, 1024, 1124}, {-1, 1100}},
};

simdesk::DesktopConfig twoMonitors(const RECT& second) {
    simdesk::DesktopConfig config;
    config.moreMonitors.push_back(simdesk::Monitor{second});
    return config;
}

BOOL CALLBACK collect(HMONITOR monitor, HDC, LPRECT rect, LPARAM list) {
    reinterpret_cast<std::vector<std::pair<HMONITOR, RECT>>*>(list)->push_back({monitor, *rect});
    return TRUE;
}

std::vector<std::pair<HMONITOR, RECT>> enumerate(const RECT* clip = nullptr) {
    std::vector<std::pair<HMONITOR, RECT>> list;
    EnumDisplayMonitors(nullptr, clip, collect, reinterpret_cast<LPARAM>(&list));
    return list;
}

MONITORINFOEXA infoOf(HMONITOR monitor) {
    MONITORINFOEXA info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetMonitorInfoA(monitor, &info));
    return info;
}

class MonitorArrangementTest : public ::testing::TestWithParam<Arrangement> {
  protected:
    HWND window(RECT rect) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "Plain";
        RegisterClassA(&windowClass);
        return CreateWindowExA(0, "Plain", "", WS_POPUP, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                               nullptr, nullptr);
    }

    simdesk::Desktop desktop{twoMonitors(GetParam().second)};
};

TEST_P(MonitorArrangementTest, MonitorsAreFoundByPointRectangleAndWindowAndDescribed) {
    const Arrangement& arrangement = GetParam();
    const auto list = enumerate();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(list[1].second, arrangement.second);
    const HMONITOR primary = list[0].first;
    const HMONITOR second = list[1].first;

    EXPECT_EQ(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONULL), primary);
    EXPECT_EQ(MonitorFromPoint(arrangement.onSecond, MONITOR_DEFAULTTONULL), second);
    // A rectangle belongs to the monitor it shares the most with.
    const RECT mostlySecond{arrangement.onSecond.x - 10, arrangement.onSecond.y - 10,
                            arrangement.onSecond.x + 1, arrangement.onSecond.y + 1};
    EXPECT_EQ(MonitorFromRect(&mostlySecond, MONITOR_DEFAULTTONULL), second);
    EXPECT_EQ(MonitorFromWindow(window(mostlySecond), MONITOR_DEFAULTTONULL), second);

    const MONITORINFOEXA primaryInfo = infoOf(primary);
    const MONITORINFOEXA secondInfo = infoOf(second);
    EXPECT_EQ(primaryInfo.dwFlags, DWORD{MONITORINFOF_PRIMARY});
    EXPECT_EQ(secondInfo.dwFlags, 0u);
    EXPECT_EQ(secondInfo.rcMonitor, arrangement.second);
    EXPECT_EQ(secondInfo.rcWork, arrangement.second);
    EXPECT_STREQ(primaryInfo.szDevice, "\\\\.\\DISPLAY1");
    EXPECT_STREQ(secondInfo.szDevice, "\\\\.\\DISPLAY2");

    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    const RECT& bounds = arrangement.virtualScreen;
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), bounds.left);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), bounds.top);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), bounds.right - bounds.left);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), bounds.bottom - bounds.top);
}

TEST_P(MonitorArrangementTest, ThePointerGoesAcrossMonitorsButNeverOffThem) {
    const Arrangement& arrangement = GetParam();
    desktop.movePointer(arrangement.onSecond.x, arrangement.onSecond.y);
    EXPECT_EQ(desktop.pointer(), arrangement.onSecond);
    // Far beyond every monitor, it stops at the nearest one's edge.
    desktop.movePointer(-50000, -50000);
    const POINT stopped = desktop.pointer();
    const HMONITOR under = MonitorFromPoint(stopped, MONITOR_DEFAULTTONULL);
    ASSERT_NE(under, nullptr);
    const RECT rect = infoOf(under).rcMonitor;
    EXPECT_EQ(stopped, (POINT{rect.left, rect.top}));
}

TEST_P(MonitorArrangementTest, ThePictureSpansTheVirtualScreenBlackBetweenTheMonitors) {
    const Arrangement& arrangement = GetParam();
    const simdesk::Surface screen = desktop.renderScreen();
    const RECT& bounds = arrangement.virtualScreen;
    EXPECT_EQ(screen.width, bounds.right - bounds.left);
    EXPECT_EQ(screen.height, bounds.bottom - bounds.top);
    const simdesk::Pixel desktopColour = desktop.screenPixel(0, 0);
    EXPECT_NE(desktopColour, 0u);
    EXPECT_EQ(desktop.screenPixel(arrangement.onSecond.x, arrangement.onSecond.y), desktopColour);
    // Each arrangement leaves a corner of its bounds on no monitor.
    const POINT corners[] = {{bounds.left, bounds.top},
                             {bounds.right - 1, bounds.top},
                             {bounds.left, bounds.bottom - 1},
                             {bounds.right - 1, bounds.bottom - 1}};
    int black = 0;
    for (const POINT& corner : corners) {
        if (MonitorFromPoint(corner, MONITOR_DEFAULTTONULL) == nullptr) {
            EXPECT_EQ(desktop.screenPixel(corner.x, corner.y), 0u);
            ++black;
        }
    }
    EXPECT_GT(black, 0);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, MonitorArrangementTest, ::testing::ValuesIn(kArrangements),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MonitorLookupTest, WhatLiesOnNoMonitorGoesByTheFlags) {
    simdesk::Desktop desktop(twoMonitors(RECT{1024, 0, 2304, 1024}));
    const auto list = enumerate();
    const POINT belowPrimary{100, 900};  // under the primary, beside nothing but a gap
    EXPECT_EQ(MonitorFromPoint(belowPrimary, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromPoint(belowPrimary, MONITOR_DEFAULTTOPRIMARY), list[0].first);
    EXPECT_EQ(MonitorFromPoint(POINT{1000, 1000}, MONITOR_DEFAULTTONEAREST), list[1].first);
    EXPECT_EQ(MonitorFromPoint(POINT{10, 800}, MONITOR_DEFAULTTONEAREST), list[0].first);
    // A clip enumerates the monitors it meets, each with its whole rectangle.
    const RECT clip{1000, 10, 1100, 20};
    const auto clipped = enumerate(&clip);
    ASSERT_EQ(clipped.size(), 2u);
    EXPECT_EQ(clipped[0].second, (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(clipped[1].second, (RECT{1024, 0, 2304, 1024}));
    const RECT onlySecond{1500, 10, 1600, 20};
    ASSERT_EQ(enumerate(&onlySecond).size(), 1u);
    MONITORINFO shortInfo{};
    shortInfo.cbSize = sizeof shortInfo;
    EXPECT_TRUE(GetMonitorInfoA(list[1].first, &shortInfo));
    MONITORINFO wrongSize{};
    wrongSize.cbSize = 12;
    EXPECT_FALSE(GetMonitorInfoA(list[1].first, &wrongSize));
}

class MonitorChangesTest : public DesktopTest {};

TEST_F(MonitorChangesTest, AddingMovingAndRemovingAMonitorIsSentToEveryTopLevelWindow) {
    Recorder recorder;
    topLevel(recorder, RECT{10, 10, 110, 110});
    std::vector<int> monitorsSeen;
    recorder.answer = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_DISPLAYCHANGE) return std::nullopt;
        EXPECT_EQ(lParam, MAKELPARAM(1024, 768));  // the primary's size
        monitorsSeen.push_back(GetSystemMetrics(SM_CMONITORS));
        return 0;
    };
    const HMONITOR second = desktop.addMonitor(simdesk::Monitor{RECT{1024, 0, 2304, 1024}, 120});
    ASSERT_EQ(desktop.monitors().size(), 2u);
    EXPECT_EQ(desktop.monitors()[1].dpi, 120);
    EXPECT_EQ(desktop.monitors()[0].dpi, 96);
    desktop.movePointer(2000, 1000);
    desktop.moveMonitor(second, RECT{0, 768, 1280, 1792});
    EXPECT_EQ(MonitorFromPoint(POINT{100, 1000}, MONITOR_DEFAULTTONULL), second);
    // The pointer stood where no monitor is now: it is put on the nearest.
    EXPECT_EQ(desktop.pointer(), (POINT{1279, 1000}));
    desktop.removeMonitor(second);
    EXPECT_EQ(desktop.pointer(), (POINT{1023, 767}));
    EXPECT_EQ(monitorsSeen, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1024);
}

TEST_F(MonitorChangesTest, AnArrangementThatCannotBeIsRefusedAndChangesNothing) {
    const HMONITOR primary = desktop.monitors()[0].handle;
    EXPECT_THROW(desktop.addMonitor(simdesk::Monitor{RECT{1000, 0, 2000, 768}}),
                 std::invalid_argument);
    EXPECT_THROW(desktop.removeMonitor(primary), std::invalid_argument);
    EXPECT_THROW(desktop.moveMonitor(primary, RECT{10, 0, 1034, 768}), std::invalid_argument);
    const HMONITOR second = desktop.addMonitor(simdesk::Monitor{RECT{1024, 0, 2048, 768}});
    EXPECT_THROW(desktop.moveMonitor(second, RECT{500, 0, 1524, 768}), std::invalid_argument);
    EXPECT_THROW(desktop.setScreenSize(1100, 768), std::invalid_argument);
    ASSERT_EQ(desktop.monitors().size(), 2u);
    EXPECT_EQ(desktop.monitors()[0].rect, (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(desktop.monitors()[1].rect, (RECT{1024, 0, 2048, 768}));
}

// ---- The shell on several monitors ----

class MonitorShellTest : public DesktopTest {
  protected:
    MonitorShellTest() : DesktopTest(config()) {}
    static simdesk::DesktopConfig config() {
        simdesk::DesktopConfig config = twoMonitors(RECT{1024, 0, 2304, 1024});
        config.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
        return config;
    }

    HWND bar() {
        recorders.emplace_back();
        return topLevel(recorders.back(), RECT{0, 0, 10, 10});
    }
    static APPBARDATA record(HWND window, UINT edge, RECT rc, LPARAM lParam = 0) {
        APPBARDATA data{};
        data.cbSize = sizeof(APPBARDATA);
        data.hWnd = window;
        data.uCallbackMessage = WM_USER + 10;
        data.uEdge = edge;
        data.rc = rc;
        data.lParam = lParam;
        return data;
    }
    static RECT workAreaOf(POINT point) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
        return info.rcWork;
    }

    std::list<Recorder> recorders;
    const RECT second{1024, 0, 2304, 1024};
};

TEST_F(MonitorShellTest, EachMonitorHasItsOwnRoomAndWorkArea) {
    const HWND primaryBar = bar();
    const HWND secondBar = bar();
    APPBARDATA data = record(primaryBar, ABE_RIGHT, RECT{0, 0, 1024, 768});
    SHAppBarMessage(ABM_NEW, &data);
    SHAppBarMessage(ABM_QUERYPOS, &data);
    EXPECT_EQ(data.rc, (RECT{0, 0, 1024, 738}));  // the taskbar is the primary's
    data.rc = RECT{974, 0, 1024, 738};
    SHAppBarMessage(ABM_SETPOS, &data);

    // On the second monitor neither the taskbar nor the primary's bar takes room, also on
    // the edge the two share.
    APPBARDATA other = record(secondBar, ABE_LEFT, second);
    SHAppBarMessage(ABM_NEW, &other);
    SHAppBarMessage(ABM_QUERYPOS, &other);
    EXPECT_EQ(other.rc, second);
    other.rc = RECT{1024, 0, 1074, 1024};
    SHAppBarMessage(ABM_SETPOS, &other);

    EXPECT_EQ(workAreaOf(POINT{0, 0}), (RECT{0, 0, 974, 738}));
    EXPECT_EQ(workAreaOf(POINT{2000, 0}), (RECT{1074, 0, 2304, 1024}));
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_EQ(workArea, (RECT{0, 0, 974, 738}));
}

// The plain messages keep the primary's auto-hide places (where the taskbar stands); the EX
// ones those of the monitor of their rectangle.
TEST_F(MonitorShellTest, AutoHidePlacesAreKeptPerEdgeOfEachMonitor) {
    const HWND first = bar();
    const HWND next = bar();
    for (HWND window : {first, next}) {  // only a registered bar takes an auto-hide place
        APPBARDATA registration = record(window, ABE_RIGHT, RECT{});
        SHAppBarMessage(ABM_NEW, &registration);
    }
    APPBARDATA onSecond = record(first, ABE_RIGHT, second, TRUE);
    EXPECT_EQ(SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &onSecond), UINT_PTR{TRUE});
    APPBARDATA plain = record(next, ABE_RIGHT, RECT{}, TRUE);
    EXPECT_EQ(SHAppBarMessage(ABM_GETAUTOHIDEBAR, &plain), 0u);
    EXPECT_EQ(SHAppBarMessage(ABM_SETAUTOHIDEBAR, &plain), UINT_PTR{TRUE});
    APPBARDATA taken = record(next, ABE_RIGHT, RECT{2000, 10, 2010, 20}, TRUE);
    EXPECT_EQ(SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &taken), UINT_PTR{FALSE});

    APPBARDATA ask = record(nullptr, ABE_RIGHT, second);
    EXPECT_EQ(reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &ask)), first);
    ask.rc = RECT{0, 0, 1024, 768};
    EXPECT_EQ(reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &ask)), next);
    EXPECT_EQ(reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAR, &ask)), next);

    // Only the holder gives a place up; a monitor that goes takes its places with it.
    APPBARDATA giveUp = record(next, ABE_RIGHT, second, FALSE);
    EXPECT_EQ(SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &giveUp), UINT_PTR{FALSE});
    desktop.removeMonitor(desktop.monitors()[1].handle);
    desktop.addMonitor(simdesk::Monitor{second});
    ask.rc = second;
    EXPECT_EQ(SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &ask), 0u);
}

}  // namespace
}  // namespace simdesk_test
