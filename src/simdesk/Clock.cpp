// The desktop's virtual clock and its driver: time moves only when a test, the driver or a
// GetMessageA with nothing to do moves it, and timers fire at their own times on the way.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

uint64_t Desktop::now() const {
    return state_->now;
}

// From the driver's feed it only asks for the wait: the waiting GetMessageA moves the clock,
// firing the timers on the way, and then asks the driver again.
void Desktop::advance(uint64_t ms) {
    State& state = *state_;
    if (state.feeding > 0) {
        state.wakeAt = (state.wakeAt ? *state.wakeAt : state.now) + ms;
        return;
    }
    const uint64_t target = state.now + ms;
    dispatchUntilIdle(state);
    while (!state.quitPending) {
        const Timer* timer = nextTimer(state);
        if (timer == nullptr || timer->due > target) break;
        state.now = timer->due;
        dispatchUntilIdle(state);
    }
    state.now = std::max(state.now, target);
    dispatchUntilIdle(state);
}

// From the driver's feed there is nothing to do: the waiting GetMessageA dispatches.
void Desktop::runUntilIdle() {
    if (state_->feeding == 0) dispatchUntilIdle(*state_);
}

void Desktop::setDriver(Driver* driver) {
    state_->driver = driver;
}

bool Desktop::quitPosted() const {
    return state_->quitPending;
}

}  // namespace simdesk

// The virtual clock's milliseconds, wrapping after 49.7 days as Windows' count does.
DWORD WINAPI GetTickCount(void) {
    return static_cast<DWORD>(simdesk::currentState().now);
}
