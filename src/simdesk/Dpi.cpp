// Dots per inch: the system's, fixed when the desktop is made, and the screen's, which a
// change of the display's scale sets while the program runs. The program is per-monitor aware
// (as its manifest declares), so each of its windows is of the screen's DPI and is told of a
// change with WM_DPICHANGED; the screen DC's LOGPIXELSY stays the system's, as on Windows.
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

int Desktop::screenDpi() const {
    return state_->screenDpi;
}

int Desktop::systemDpi() const {
    return state_->systemDpi;
}

// Each window is told in turn, as they stand in the z-order when the change is made; a window
// that a handler destroys is passed over. The suggested rectangle lives in this frame, as
// Windows' lives in the sender's, for the time of the call.
void Desktop::setScreenDpi(int dpi) {
    checkDpi(dpi);
    State& state = *state_;
    const int old = state.screenDpi;
    if (dpi == old) return;
    state.screenDpi = dpi;
    const std::vector<HWND> windows = state.zOrder;
    for (HWND handle : windows) {
        const Window* window = state.find(handle);
        if (window == nullptr || window->otherProgram) continue;
        if (state.dpiChangeSkipsToolWindows && (window->exStyle & WS_EX_TOOLWINDOW) != 0) continue;
        RECT suggested = window->rect;
        suggested.right = suggested.left + scaled(window->width(), dpi, old);
        suggested.bottom = suggested.top + scaled(window->height(), dpi, old);
        sendMessage(state, handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                    reinterpret_cast<LPARAM>(&suggested));
    }
    settle(state);
}

}  // namespace simdesk

// A child is of its top-level window's DPI, as every window of the program is of the screen's.
UINT WINAPI GetDpiForWindow(HWND hwnd) {
    const simdesk::State& state = simdesk::currentState();
    const simdesk::Window* window = state.find(hwnd);
    if (window == nullptr) return 0;
    return static_cast<UINT>(state.screenDpi);
}

UINT WINAPI GetDpiForSystem(void) {
    return static_cast<UINT>(simdesk::currentState().systemDpi);
}
