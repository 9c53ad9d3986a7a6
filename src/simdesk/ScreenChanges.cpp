// What changes under a running program: the screen's size (a change of display settings) and
// the shell starting again, with the notices that Windows and the shell send for each.
#include <algorithm>
#include <stdexcept>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// The screen's colour depth, as WM_DISPLAYCHANGE reports it.
constexpr WPARAM kBitsPerPixel = 32;

}  // namespace

void Desktop::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        throw std::invalid_argument("simdesk: a screen needs a width and height of 1 to 65535");
    State& state = *state_;
    state.width = width;
    state.height = height;
    const RECT screen{0, 0, width, height};
    state.get(state.desktopWindow).rect = screen;
    placeWindow(state, state.shellWindow, nullptr, 0, 0, width, height,
                SWP_NOZORDER | SWP_NOACTIVATE, "display settings");
    state.pointer.x = std::clamp<LONG>(state.pointer.x, 0, width - 1);
    state.pointer.y = std::clamp<LONG>(state.pointer.y, 0, height - 1);
    state.shell.setScreenSize(width, height);
    if (state.taskbar) setTaskbar(state.taskbar);  // re-placed on the new edge

    broadcastSend(state, WM_DISPLAYCHANGE, kBitsPerPixel, MAKELPARAM(width, height));
    settle(state);
}

void Desktop::restartShell() {
    State& state = *state_;
    state.shell.forgetAllBars();
    broadcastPost(state, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    settle(state);
}

}  // namespace simdesk
