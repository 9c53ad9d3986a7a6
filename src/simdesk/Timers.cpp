// Timers on the virtual clock: SetTimer and KillTimer, and WM_TIMER made as Windows makes it,
// only when nothing else is queued, one pending per timer however late it is, and in due
// order. An interval under 10 ms counts as 10 ms, Windows' minimum.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr UINT kMinimumInterval = 10;          // USER_TIMER_MINIMUM
constexpr UINT kMaximumInterval = 0x7FFFFFFF;  // USER_TIMER_MAXIMUM

bool before(const Timer& a, const Timer& b) {
    return a.due < b.due || (a.due == b.due && a.serial < b.serial);
}

bool forWindow(const State& state, HWND filter, HWND window) {
    return filter == nullptr || window == filter || isDescendant(state, filter, window);
}

Timer* findTimer(State& state, HWND window, UINT_PTR id) {
    const auto found = std::find_if(state.timers.begin(), state.timers.end(), [&](const Timer& t) {
        return t.window == window && t.id == id;
    });
    return found == state.timers.end() ? nullptr : &*found;
}

UINT_PTR freeThreadTimerId(State& state) {
    while (state.nextThreadTimerId == 0 || findTimer(state, nullptr, state.nextThreadTimerId))
        ++state.nextThreadTimerId;
    return state.nextThreadTimerId++;
}

}  // namespace

bool takeDueTimer(State& state, MSG& message, HWND filter, bool remove) {
    Timer* due = nullptr;
    for (Timer& timer : state.timers) {
        if (timer.due <= state.now && forWindow(state, filter, timer.window) &&
            (due == nullptr || before(timer, *due)))
            due = &timer;
    }
    if (due == nullptr) return false;
    message = MSG{due->window,
                  WM_TIMER,
                  due->id,
                  reinterpret_cast<LPARAM>(due->proc),
                  static_cast<DWORD>(state.now),
                  state.pointer};
    if (remove) {
        // Ticks missed while the program was busy are not made up for.
        due->due += due->interval;
        if (due->due <= state.now) due->due = state.now + due->interval;
    }
    return true;
}

// The next timer still to come due.
const Timer* nextTimer(const State& state) {
    const Timer* next = nullptr;
    for (const Timer& timer : state.timers) {
        if (timer.due > state.now && (next == nullptr || before(timer, *next))) next = &timer;
    }
    return next;
}

void killWindowTimers(State& state, HWND window) {
    std::erase_if(state.timers, [window](const Timer& timer) { return timer.window == window; });
}

}  // namespace simdesk

using simdesk::currentState;

// Setting a timer again with the same window and id restarts it with the new interval.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (hWnd != nullptr && (window == nullptr || window->otherProgram)) return 0;
    const UINT interval = std::clamp(uElapse, simdesk::kMinimumInterval, simdesk::kMaximumInterval);
    simdesk::Timer* timer = simdesk::findTimer(state, hWnd, nIDEvent);
    if (hWnd == nullptr && timer == nullptr) nIDEvent = simdesk::freeThreadTimerId(state);
    if (timer == nullptr) {
        state.timers.push_back(simdesk::Timer{hWnd, nIDEvent});
        timer = &state.timers.back();
    }
    timer->interval = interval;
    timer->proc = lpTimerFunc;
    timer->due = state.now + interval;
    timer->serial = state.timerSerial++;
    return nIDEvent != 0 ? nIDEvent : 1;
}

// Also takes back a WM_TIMER that is due but not yet retrieved.
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    simdesk::State& state = currentState();
    const simdesk::Timer* timer = simdesk::findTimer(state, hWnd, uIDEvent);
    if (timer == nullptr) return FALSE;
    state.timers.erase(state.timers.begin() + (timer - state.timers.data()));
    return TRUE;
}
