// What changes under a running program: the screen's size (a change of display settings) and
// the shell starting again, with the notices that Windows and the shell send for each.
#include <stdexcept>

#include "simdesk/DesktopState.h"

namespace simdesk {

void Desktop::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        throw std::invalid_argument("simdesk: a screen needs a width and height of 1 to 65535");
    State& state = *state_;
    const RECT before = state.monitors.front().rect;
    state.monitors.front().rect = RECT{0, 0, width, height};
    try {
        monitorsChanged(state);
    } catch (const std::invalid_argument&) {
        state.monitors.front().rect = before;  // it would overlap another monitor
        throw;
    }
}

void Desktop::restartShell() {
    State& state = *state_;
    state.shell.forgetAllBars();
    broadcastPost(state, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    settle(state);
}

}  // namespace simdesk
