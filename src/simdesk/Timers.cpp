// Timers on the virtual clock: SetTimer and KillTimer, and WM_TIMER made as Windows makes it,
// only when nothing else is queued, one pending per timer however late it is, and in due
// order. An interval under 10 ms counts as 10 ms, Windows' minimum.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr UINT kMinimumInterval = 10;          // USER_TIMER_MINIMUM
constexpr UINT kMaximumInterval = 0x7FFFFFFF;  // USER_TIMER_MAXIMUM

bool forWindow(const State& state, HWND filter, HWND window) {
    return filter == nullptr || window == filter || isDescendant(state, filter, window);
}

UINT_PTR freeThreadTimerId(State& state) {
    while (state.nextThreadTimerId == 0 || state.timers.find(nullptr, state.nextThreadTimerId))
        ++state.nextThreadTimerId;
    return state.nextThreadTimerId++;
}

}  // namespace

bool takeDueTimer(State& state, MSG& message, HWND filter, bool remove) {
    Timer* due = state.timers.firstDue(
        state.now, [&](const Timer& timer) { return forWindow(state, filter, timer.window); });
    if (due == nullptr) return false;
    message = MSG{due->window,
                  WM_TIMER,
                  due->id,
                  reinterpret_cast<LPARAM>(due->proc),
                  static_cast<DWORD>(state.now),
                  state.pointer};
    if (remove) {
        // Ticks missed while the program was busy are not made up for.
        uint64_t next = due->due + due->interval;
        if (next <= state.now) next = state.now + due->interval;
        state.timers.moveDue(*due, next);
    }
    return true;
}

// The next timer still to come due.
const Timer* nextTimer(const State& state) {
    return state.timers.nextAfter(state.now);
}

void killWindowTimers(State& state, HWND window) {
    state.timers.killWindow(window);
}

}  // namespace simdesk

using simdesk::currentState;

// Setting a timer again with the same window and id restarts it with the new interval.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (hWnd != nullptr && (window == nullptr || window->otherProgram)) return 0;
    const UINT interval = std::clamp(uElapse, simdesk::kMinimumInterval, simdesk::kMaximumInterval);
    if (hWnd == nullptr && state.timers.find(nullptr, nIDEvent) == nullptr)
        nIDEvent = simdesk::freeThreadTimerId(state);
    state.timers.set(hWnd, nIDEvent, interval, lpTimerFunc, state.now + interval);
    return nIDEvent != 0 ? nIDEvent : 1;
}

// Also takes back a WM_TIMER that is due but not yet retrieved.
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    simdesk::State& state = currentState();
    return state.timers.kill(hWnd, uIDEvent) ? TRUE : FALSE;
}
