// Dots per inch: the system's, fixed when the desktop is made, and each monitor's, which a
// change of the display's scale sets while the program runs. The program is per-monitor aware
// (as its manifest declares), so each of its windows is of its monitor's DPI and is told of a
// change, by a new scale or a move to another monitor, with WM_DPICHANGED; the screen DC's
// LOGPIXELSY stays the system's, as on Windows.
#include <stdexcept>
#include <string>
#include <vector>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr int kLowestDpi = 48;
constexpr int kHighestDpi = 480;

int scaled(int value, int to, int from) {
    return static_cast<int>((static_cast<int64_t>(value) * to + from / 2) / from);
}

}  // namespace

void checkDpi(int dpi) {
    if (dpi < kLowestDpi || dpi > kHighestDpi) {
        throw std::invalid_argument("simdesk: a DPI of " + std::to_string(dpi) +
                                    " is outside 48 to 480");
    }
}

int monitorDpiOf(const State& state, const Window& window) {
    return monitorFromRect(state, screenRect(state, window), MONITOR_DEFAULTTONEAREST)->dpi;
}

// The suggested rectangle lives in this frame, as Windows' lives in the sender's, for the time
// of the call.
void followWindowDpi(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr || window->otherProgram || window->child()) return;
    const int now = monitorDpiOf(state, *window);
    const int old = window->dpi;
    window->dpi = now;
    if (old == 0 || old == now) return;
    if (state.dpiChangeSkipsToolWindows && (window->exStyle & WS_EX_TOOLWINDOW) != 0) return;
    RECT suggested = window->rect;
    suggested.right = suggested.left + scaled(window->width(), now, old);
    suggested.bottom = suggested.top + scaled(window->height(), now, old);
    sendMessage(state, handle, WM_DPICHANGED, MAKEWPARAM(now, now),
                reinterpret_cast<LPARAM>(&suggested));
}

int Desktop::screenDpi() const {
    return state_->monitors.front().dpi;
}

int Desktop::systemDpi() const {
    return state_->systemDpi;
}

void Desktop::setScreenDpi(int dpi) {
    setMonitorDpi(state_->monitors.front().handle, dpi);
}

// Each window is told in turn, as they stand in the z-order when the change is made; a window
// that a handler destroys is passed over.
void Desktop::setMonitorDpi(HMONITOR monitor, int dpi) {
    checkDpi(dpi);
    State& state = *state_;
    MonitorState& changed = knownMonitor(state, monitor, "setMonitorDpi");
    if (changed.dpi == dpi) return;
    const std::vector<HWND> windows = state.zOrder;
    for (HWND handle : windows) {  // each notes the DPI it had
        Window* window = state.find(handle);
        if (window != nullptr && window->dpi == 0) window->dpi = monitorDpiOf(state, *window);
    }
    changed.dpi = dpi;
    for (HWND handle : windows) followWindowDpi(state, handle);
    settle(state);
}

}  // namespace simdesk

// A child is of its top-level window's DPI; a window not yet looked at, of its monitor's.
UINT WINAPI GetDpiForWindow(HWND hwnd) {
    const simdesk::State& state = simdesk::currentState();
    const simdesk::Window* window = state.find(hwnd);
    while (window != nullptr && window->child()) window = state.find(window->parent);
    if (window == nullptr) return 0;
    return static_cast<UINT>(window->dpi != 0 ? window->dpi
                                              : simdesk::monitorDpiOf(state, *window));
}

UINT WINAPI GetDpiForSystem(void) {
    return static_cast<UINT>(simdesk::currentState().systemDpi);
}
