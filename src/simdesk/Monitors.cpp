// The monitors of the desktop: the primary at (0, 0) and any others beside it, the calls that
// find a monitor by point, rectangle or window and describe it, and a change of arrangement,
// which the shell follows and every top-level window hears of as WM_DISPLAYCHANGE.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "simdesk/DesktopState.h"
#include "simdesk/RectDistance.h"

namespace simdesk {

namespace {

// The screen's colour depth, as WM_DISPLAYCHANGE reports it.
constexpr WPARAM kBitsPerPixel = 32;

// The name comes from the handle's own number, not the place in the list, so handle 3 is
// "\\.\DISPLAY3" and stays so after handle 2 is removed.
std::string deviceName(HMONITOR handle) {
    char name[CCHDEVICENAME];
    std::snprintf(name, sizeof name, "\\\\.\\DISPLAY%u",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(handle)));
    return name;
}

// Each monitor has a size of 1 to 65535 in each direction and shares no pixel with another.
void checkArrangement(const std::vector<MonitorState>& monitors) {
    // Throws without undoing anything, so a caller that has already changed the list must put it
    // back. Each pair is tested once, the later monitor against those before it.
    for (size_t i = 0; i < monitors.size(); ++i) {
        const RECT& rect = monitors[i].rect;
        // Widened before subtracting, since coordinates far apart, such as -2000000000 and
        // 2000000000, would overflow an int.
        const long long width = static_cast<long long>(rect.right) - rect.left;
        const long long height = static_cast<long long>(rect.bottom) - rect.top;
        if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
            throw std::invalid_argument(
                "simdesk: a monitor needs a width and height of 1 to 65535");
        if (monitors[i].dpi <= 0) throw std::invalid_argument("simdesk: a monitor needs a DPI");
        for (size_t j = 0; j < i; ++j) {
            if (overlap(rect, monitors[j].rect) > 0)
                throw std::invalid_argument("simdesk: monitors may not overlap");
        }
    }
}

// The counter only goes up, so a removed monitor's handle is not given to a later one; an addition
// that fails uses up its number too.
HMONITOR nextHandle(State& state) {
    return reinterpret_cast<HMONITOR>(++state.monitorSerial);
}

}  // namespace

// The configured screen goes in first because front() is taken as the primary everywhere else. The
// list is checked before the shell gets it, and unlike monitorsChanged this places no window and
// sends no message.
void addFirstMonitors(State& state, const DesktopConfig& config) {
    state.monitors.push_back(
        MonitorState{nextHandle(state), RECT{0, 0, config.width, config.height}, config.dpi});
    for (const Monitor& more : config.moreMonitors) {
        state.monitors.push_back(MonitorState{nextHandle(state), more.rect, more.dpi});
    }
    checkArrangement(state.monitors);
    std::vector<RECT> rects;
    for (const MonitorState& monitor : state.monitors) rects.push_back(monitor.rect);
    state.shell.setMonitors(std::move(rects));
}

// The pointer leads into state.monitors, so it holds only until a monitor is added or removed.
// Null means the handle is unknown.
const MonitorState* findMonitor(const State& state, HMONITOR handle) {
    for (const MonitorState& monitor : state.monitors) {
        if (monitor.handle == handle) return &monitor;
    }
    return nullptr;
}

// For the control surface, where an unknown handle is the caller's mistake: it throws, with the
// call's name in the text, instead of returning null.
MonitorState& knownMonitor(State& state, HMONITOR handle, const char* call) {
    for (MonitorState& monitor : state.monitors) {
        if (monitor.handle == handle) return monitor;
    }
    throw std::invalid_argument(std::string("simdesk: Desktop::") + call +
                                " was given no monitor of this desktop");
}

// The largest shared area wins, and flags count only when no monitor is touched. With monitors at
// x 0 to 1920 and 1920 to 3840, a rectangle from 1900 to 2000 shares 20 columns with the first and
// 80 with the second, so the second is returned.
const MonitorState* monitorFromRect(const State& state, const RECT& rect, DWORD flags) {
    const MonitorState* best = nullptr;
    long long bestOverlap = 0;
    for (const MonitorState& monitor : state.monitors) {
        const long long shared = overlap(rect, monitor.rect);
        // Strictly greater, so on equal shares the earlier monitor in the list is kept.
        if (shared > bestOverlap) {
            best = &monitor;
            bestOverlap = shared;
        }
    }
    if (best != nullptr) return best;
    if (flags == MONITOR_DEFAULTTOPRIMARY) return &state.monitors.front();
    if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
    best = &state.monitors.front();
    // Starts from the primary and moves on only for a strictly smaller distance, so a tie again
    // goes to the earlier monitor.
    for (const MonitorState& monitor : state.monitors) {
        if (distance(rect, monitor.rect) < distance(rect, best->rect)) best = &monitor;
    }
    return best;
}

// The smallest rectangle around all monitors. Left and top turn negative when one lies left of or
// above the primary, and it may take in corners that no monitor covers.
RECT virtualScreen(const State& state) {
    RECT bounds = state.monitors.front().rect;
    for (const MonitorState& monitor : state.monitors) {
        bounds.left = std::min(bounds.left, monitor.rect.left);
        bounds.top = std::min(bounds.top, monitor.rect.top);
        bounds.right = std::max(bounds.right, monitor.rect.right);
        bounds.bottom = std::max(bounds.bottom, monitor.rect.bottom);
    }
    return bounds;
}

// A point already on a monitor comes back unchanged. Right and bottom are exclusive, hence the -
// 1: on a single 1920 by 1080 monitor, (2500, 500) becomes (1919, 500).
POINT keepOnMonitors(const State& state, POINT point) {
    const RECT at{point.x, point.y, point.x + 1, point.y + 1};
    const RECT& monitor = monitorFromRect(state, at, MONITOR_DEFAULTTONEAREST)->rect;
    return POINT{std::clamp(point.x, monitor.left, monitor.right - 1),
                 std::clamp(point.y, monitor.top, monitor.bottom - 1)};
}

// Brings everything that depends on the arrangement into line once state.monitors has changed. The
// check comes first so that a bad list throws before anything else is touched.
void monitorsChanged(State& state) {
    checkArrangement(state.monitors);
    const RECT& primary = state.monitors.front().rect;
    // The right and bottom edges serve as width and height because the primary starts at (0, 0).
    state.width = primary.right;
    state.height = primary.bottom;
    state.get(state.desktopWindow).rect = primary;
    const RECT bounds = virtualScreen(state);
    placeWindow(state, state.shellWindow, nullptr, bounds.left, bounds.top,
                bounds.right - bounds.left, bounds.bottom - bounds.top,
                SWP_NOZORDER | SWP_NOACTIVATE, "display settings");
    // The pointer may have stood on a monitor that is now gone or moved; it is set directly,
    // without queueing a mouse move here.
    state.pointer = keepOnMonitors(state, state.pointer);
    std::vector<RECT> rects;
    for (const MonitorState& monitor : state.monitors) rects.push_back(monitor.rect);
    // Must come before setTaskbar, which asks the shell for the taskbar's rectangle.
    state.shell.setMonitors(std::move(rects));
    if (state.taskbar) state.desktop.setTaskbar(state.taskbar);  // re-placed on the primary

    // Sent after the state, shell and taskbar are updated, so a handler that asks about the
    // monitors gets the new arrangement.
    broadcastSend(state, WM_DISPLAYCHANGE, kBitsPerPixel, MAKELPARAM(state.width, state.height));
    settle(state);
}

// ---- The control surface ----

std::vector<MonitorInfo> Desktop::monitors() const {
    std::vector<MonitorInfo> list;
    // By reference, since the primary is told by comparing addresses with front(); a copy would
    // never match.
    for (const MonitorState& monitor : state_->monitors) {
        list.push_back(MonitorInfo{monitor.handle, deviceName(monitor.handle), monitor.rect,
                                   state_->shell.workArea(monitor.rect), monitor.dpi,
                                   &monitor == &state_->monitors.front()});
    }
    return list;
}

HMONITOR Desktop::addMonitor(Monitor monitor) {
    State& state = *state_;
    // Kept to restore the list if the new monitor is refused. monitorsChanged checks again, but by
    // then the old list could no longer be put back.
    std::vector<MonitorState> before = state.monitors;
    const HMONITOR handle = nextHandle(state);
    state.monitors.push_back(MonitorState{handle, monitor.rect, monitor.dpi});
    try {
        checkArrangement(state.monitors);
    } catch (...) {
        state.monitors = std::move(before);
        throw;
    }
    monitorsChanged(state);
    return handle;
}

void Desktop::removeMonitor(HMONITOR monitor) {
    State& state = *state_;
    const MonitorState& gone = knownMonitor(state, monitor, "removeMonitor");
    // Refusing the primary also keeps the list from becoming empty, which the uses of front() rely
    // on.
    if (&gone == &state.monitors.front())
        throw std::invalid_argument("simdesk: the primary monitor cannot be removed");
    // Matches by the handle's value; the reference gone must not be used after this, as erasing
    // shifts or ends the elements.
    std::erase_if(state.monitors,
                  [monitor](const MonitorState& at) { return at.handle == monitor; });
    monitorsChanged(state);
}

// May change the size as well as the place, while handle and DPI stay. A refused rectangle is
// undone before the exception goes on.
void Desktop::moveMonitor(HMONITOR monitor, RECT rect) {
    State& state = *state_;
    MonitorState& moved = knownMonitor(state, monitor, "moveMonitor");
    if (&moved == &state.monitors.front())
        throw std::invalid_argument("simdesk: the primary monitor stays at (0, 0)");
    const RECT before = moved.rect;
    moved.rect = rect;
    try {
        checkArrangement(state.monitors);
    } catch (...) {
        moved.rect = before;
        throw;
    }
    monitorsChanged(state);
}

RECT Desktop::virtualScreen() const {
    // Needs the qualifier: the plain name would find this member function, which takes no
    // argument.
    return simdesk::virtualScreen(*state_);
}

}  // namespace simdesk

using simdesk::currentState;

BOOL WINAPI EnumDisplayMonitors(HDC hdc, const RECT* lprcClip, MONITORENUMPROC lpfnEnum,
                                LPARAM dwData) {
    if (hdc != nullptr) simdesk::notImplemented("EnumDisplayMonitors", "a device context");
    if (lpfnEnum == nullptr) return FALSE;
    // A copy: the callback may change nothing of it, but it may call the boundary.
    const std::vector<simdesk::MonitorState> monitors = currentState().monitors;
    // Without a device context the callback gets each monitor's whole rectangle; a clip only
    // leaves out the monitors it does not meet.
    for (const simdesk::MonitorState& monitor : monitors) {
        // The callback receives a writable pointer, so it is given a copy of its own.
        RECT rect = monitor.rect;
        if (lprcClip != nullptr && simdesk::overlap(rect, *lprcClip) == 0) continue;
        // The primary comes first, then the others in list order; a callback that returns FALSE
        // ends the walk.
        if (!lpfnEnum(monitor.handle, nullptr, &rect, dwData)) break;
    }
    return TRUE;
}

// The point becomes a rectangle of one pixel so that it has an area to share. At x = 1920 it
// belongs to the monitor that starts there, not the one that ends there.
HMONITOR WINAPI MonitorFromPoint(POINT pt, DWORD dwFlags) {
    const simdesk::MonitorState* monitor =
        simdesk::monitorFromRect(currentState(), RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}, dwFlags);
    return monitor == nullptr ? nullptr : monitor->handle;
}

HMONITOR WINAPI MonitorFromRect(const RECT* lprc, DWORD dwFlags) {
    if (lprc == nullptr) return nullptr;
    const simdesk::MonitorState* monitor = simdesk::monitorFromRect(currentState(), *lprc, dwFlags);
    return monitor == nullptr ? nullptr : monitor->handle;
}

HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
    const simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hwnd);
    // An unknown window has no rectangle to measure, so even MONITOR_DEFAULTTONEAREST gives the
    // primary.
    if (window == nullptr) {
        return dwFlags == MONITOR_DEFAULTTONULL ? nullptr : state.monitors.front().handle;
    }
    const simdesk::MonitorState* monitor =
        simdesk::monitorFromRect(state, simdesk::screenRect(state, *window), dwFlags);
    return monitor == nullptr ? nullptr : monitor->handle;
}

// Takes a MONITORINFO or a MONITORINFOEXA, told apart by cbSize.
BOOL WINAPI GetMonitorInfoA(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    const simdesk::State& state = currentState();
    const simdesk::MonitorState* monitor = simdesk::findMonitor(state, hMonitor);
    if (monitor == nullptr || lpmi == nullptr) return FALSE;
    // The caller must set cbSize beforehand; with another size the call fails before writing
    // anything.
    if (lpmi->cbSize != sizeof(MONITORINFO) && lpmi->cbSize != sizeof(MONITORINFOEXA)) {
        return FALSE;
    }
    lpmi->rcMonitor = monitor->rect;
    lpmi->rcWork = state.shell.workArea(monitor->rect);
    lpmi->dwFlags = monitor == &state.monitors.front() ? MONITORINFOF_PRIMARY : 0;
    // Only the larger structure has room for the name, so the cast below depends on this test.
    if (lpmi->cbSize == sizeof(MONITORINFOEXA)) {
        const std::string name = simdesk::deviceName(monitor->handle);
        std::snprintf(static_cast<LPMONITORINFOEXA>(lpmi)->szDevice, CCHDEVICENAME, "%s",
                      name.c_str());
    }
    return TRUE;
}
