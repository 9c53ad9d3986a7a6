// Two monitors side by side, the primary (0, 0, 1024, 768) and (1024, 0, 2304, 1024): what the
// metrics and the monitor calls answer, where a window on the second monitor is found, and how
// the shell answers a desktop toolbar there, the per-monitor auto-hide messages included.
// Recorded without a virtual desktop (Wine's has one monitor), on Xephyr's two Xinerama heads.
#include <cstdio>

#include "ProbeLog.h"

namespace {

// Returns its own string, so one log call can format two rectangles at once; a shared buffer would
// have the second overwrite the first. Four 32-bit longs, signs, commas and the terminator need at
// most 48 of the 64 bytes.
std::string rectText(const RECT& rect) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", static_cast<long>(rect.left),
                  static_cast<long>(rect.top), static_cast<long>(rect.right),
                  static_cast<long>(rect.bottom));
    return text;
}

// Monitors by the order EnumDisplayMonitors gives them: "monitor 1", ...
HMONITOR monitors[4];
// Counts the filled entries of the table above. Only describeMonitors resets it, so an enumeration
// that skips the reset appends to the entries already there.
int monitorCount = 0;

// Runs once for each monitor enumerated. A handle beyond the fourth is still logged but not
// stored, and returning TRUE keeps the enumeration going.
BOOL CALLBACK collect(HMONITOR monitor, HDC, LPRECT rect, LPARAM) {
    if (monitorCount < 4) monitors[monitorCount++] = monitor;
    probe::log("enumerated %s", rectText(*rect).c_str());
    return TRUE;
}

// The first match wins, so a handle stored twice keeps the number of its first entry. It needs the
// table that describeMonitors fills; before that, a real handle comes out as "unknown".
std::string monitorName(HMONITOR monitor) {
    if (monitor == nullptr) return "null";
    for (int i = 0; i < monitorCount; ++i) {
        if (monitors[i] == monitor) return "monitor " + std::to_string(i + 1);
    }
    return "unknown";
}

void describeMonitors() {
    probe::log("monitors %d screen %dx%d virtual %d,%d %dx%d", GetSystemMetrics(SM_CMONITORS),
               GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
               GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // Starts the numbering again at "monitor 1"; the loop below and monitorName both rely on entry
    // 0 being the first monitor enumerated.
    monitorCount = 0;
    EnumDisplayMonitors(nullptr, nullptr, collect, 0);
    for (int i = 0; i < monitorCount; ++i) {
        MONITORINFOEXA info{};
        // The size tells GetMonitorInfoA that this is the extended record with szDevice; the call
        // fails if it is left at zero.
        info.cbSize = sizeof info;
        const BOOL ok = GetMonitorInfoA(monitors[i], &info);
        probe::log("monitor %d info %d rect %s work %s flags %lu device %s", i + 1, ok,
                   rectText(info.rcMonitor).c_str(), rectText(info.rcWork).c_str(),
                   static_cast<unsigned long>(info.dwFlags), info.szDevice);
    }
    // Straddles the border at x = 1024: 24 columns lie on the primary and 76 on the second
    // monitor, so the clip touches both.
    const RECT clip{1000, 10, 1100, 20};
    probe::log("clipped to %s:", rectText(clip).c_str());
    // The count is not reset here, so the handles of this pass go behind those of the first. With
    // two monitors it rises from 2 to 4, which just fills the table, and the names stay as they
    // were.
    EnumDisplayMonitors(nullptr, &clip, collect, 0);
}

void findMonitors() {
    // Right and bottom edges are exclusive: 1023,767 is the primary's last pixel and 1024,0 the
    // second's first. 100,900 lies below the primary and left of the second, so the flag alone
    // decides the answer. For the nearest cases, 1000,1000 is 24 columns from the second monitor
    // but over 200 rows below the primary, while 10,800 is just under the primary.
    const struct {
        POINT point;
        DWORD flags;
        const char* flagName;
    } points[] = {{{0, 0}, MONITOR_DEFAULTTONULL, "null"},
                  {{1023, 767}, MONITOR_DEFAULTTONULL, "null"},
                  {{1024, 0}, MONITOR_DEFAULTTONULL, "null"},
                  {{2303, 1023}, MONITOR_DEFAULTTONULL, "null"},
                  {{100, 900}, MONITOR_DEFAULTTONULL, "null"},
                  {{100, 900}, MONITOR_DEFAULTTOPRIMARY, "primary"},
                  {{1000, 1000}, MONITOR_DEFAULTTONEAREST, "nearest"},
                  {{10, 800}, MONITOR_DEFAULTTONEAREST, "nearest"}};
    for (const auto& at : points) {
        probe::log("point %ld,%ld %s: %s", static_cast<long>(at.point.x),
                   static_cast<long>(at.point.y), at.flagName,
                   monitorName(MonitorFromPoint(at.point, at.flags)).c_str());
    }
    // MonitorFromRect goes by the largest shared area. The first shares 240 pixels with the
    // primary and 60 with the second, the next 100 and 60. The last is taller than the primary,
    // yet still shares 48x768 with it against 2x1024 with the second.
    const RECT rects[] = {{1000, 0, 1030, 10}, {1014, 0, 1030, 10}, {976, 0, 1026, 1024}};
    for (const RECT& rect : rects) {
        probe::log("rect %s: %s", rectText(rect).c_str(),
                   monitorName(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)).c_str());
    }
}

void shellOnTheSecondMonitor(HWND bar) {
    const RECT second{1024, 0, 2304, 1024};
    // One record serves from ABM_NEW to ABM_REMOVE. The shell writes its answers into data.rc,
    // which is why the rectangle is logged after each call.
    APPBARDATA data = probe::appBarRecord(bar, ABE_RIGHT, second);
    probe::log("ABM_NEW %u", static_cast<unsigned>(SHAppBarMessage(ABM_NEW, &data)));
    SHAppBarMessage(ABM_QUERYPOS, &data);
    probe::log("ABM_QUERYPOS right of the second: %s", rectText(data.rc).c_str());
    // Proposes a strip 50 wide at the right edge (2304 - 50 = 2254) in place of the rectangle the
    // query left, so ABM_SETPOS does not depend on the previous answer.
    data.rc = RECT{2254, 0, 2304, 1024};
    SHAppBarMessage(ABM_SETPOS, &data);
    probe::log("ABM_SETPOS: %s", rectText(data.rc).c_str());
    probe::pump();

    // The shell looks up an auto-hide bar by edge and monitor rectangle, so the query names no
    // window. Asking for the right edge before anything is registered gives the answer for an edge
    // without such a bar.
    APPBARDATA get = probe::appBarRecord(nullptr, ABE_RIGHT, second);
    probe::log(
        "ABM_GETAUTOHIDEBAREX right of the second: %s",
        probe::nameOf(reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &get))).c_str());
    APPBARDATA set = probe::appBarRecord(bar, ABE_BOTTOM, second, TRUE);
    probe::log("ABM_SETAUTOHIDEBAREX bottom of the second: %u",
               static_cast<unsigned>(SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &set)));
    get.uEdge = ABE_BOTTOM;
    probe::log(
        "ABM_GETAUTOHIDEBAREX bottom of the second: %s",
        probe::nameOf(reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAREX, &get))).c_str());
    // The same record with lParam FALSE withdraws the registration made with TRUE above; edge and
    // rectangle must still be those of the bottom edge.
    set.lParam = FALSE;
    probe::log("ABM_SETAUTOHIDEBAREX 0 bottom of the second: %u",
               static_cast<unsigned>(SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &set)));
    // Undoes ABM_NEW while the window still exists; runProbe destroys it right after this function
    // returns.
    SHAppBarMessage(ABM_REMOVE, &data);
    probe::pump();
}

}  // namespace

// describeMonitors has to come first, because monitorName finds handles only in the table it
// fills.
void runProbe() {
    describeMonitors();
    findMonitors();
    // Spans 1500 to 1600 across, wholly within the second monitor. It is never shown:
    // MonitorFromWindow goes by the window's rectangle, not by its visibility.
    const HWND a = probe::makeWindow("A", WS_EX_TOOLWINDOW, WS_POPUP, 1500, 100, 100, 100);
    probe::log("window on the second: %s",
               monitorName(MonitorFromWindow(a, MONITOR_DEFAULTTONULL)).c_str());
    probe::setQuiet(true);
    shellOnTheSecondMonitor(a);
    DestroyWindow(a);
    probe::setQuiet(false);
}
