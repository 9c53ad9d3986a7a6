// The message loop: messages come in Windows' order (posted ones, then WM_QUIT, then input,
// then WM_PAINT for windows that need it, then WM_TIMER for due timers); GetMessageA with nothing
// to take waits on the virtual clock: a pointer glide or a wait the driver asked for, the driver's
// next event, else the next timer; when nothing at all can come it stops with an error.
#include <stdexcept>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool inRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool forWindow(const State& state, HWND filter, HWND window) {
    return filter == nullptr || window == filter || isDescendant(state, filter, window);
}

bool takePosted(State& state, MSG& message, HWND filter, UINT first, UINT last, bool remove) {
    for (size_t i = 0; i < state.queue.size(); ++i) {
        const MSG& queued = state.queue.at(i);
        if (!inRange(queued.message, first, last) || !forWindow(state, filter, queued.hwnd))
            continue;
        message = queued;
        if (remove) state.queue.removeAt(i);
        return true;
    }
    return false;
}

// The earliest of a glide step and a wait the driver asked for, if any.
bool scheduledEvent(const State& state, uint64_t& time) {
    bool any = false;
    if (state.glideNext < state.glide.size()) {
        time = state.glide[state.glideNext].time;
        any = true;
    }
    if (state.wakeAt && (!any || *state.wakeAt < time)) {
        time = *state.wakeAt;
        any = true;
    }
    return any;
}

void runScheduled(State& state, uint64_t time) {
    if (state.now < time) state.now = time;
    if (state.glideNext < state.glide.size() && state.glide[state.glideNext].time <= state.now) {
        state.pointer = state.glide[state.glideNext++].to;
        if (state.glideNext == state.glide.size()) {
            state.glide.clear();
            state.glideNext = 0;
        }
        deliverPointer(state);
    }
    if (state.wakeAt && *state.wakeAt <= state.now) state.wakeAt.reset();
}

[[noreturn]] void nothingCanWake() {
    throw std::runtime_error(
        "simdesk: GetMessageA is waiting, but nothing can ever wake the program: no message is "
        "queued, no timer is set and no driver gives input");
}

// Moves time on to whatever comes next, or asks the driver for it.
void wait(State& state) {
    const Timer* timer = nextTimer(state);
    uint64_t scheduled = 0;
    if (scheduledEvent(state, scheduled)) {
        if (timer != nullptr && timer->due <= scheduled) {
            state.now = timer->due;
        } else {
            runScheduled(state, scheduled);
        }
        return;
    }
    if (state.driver != nullptr) {
        ++state.feeding;
        bool more = false;
        try {
            more = state.driver->feed(state.desktop);
        } catch (...) {
            --state.feeding;
            throw;
        }
        --state.feeding;
        if (more) return;
    }
    if (timer == nullptr) nothingCanWake();
    state.now = timer->due;
}

}  // namespace

bool nextMessage(State& state, MSG& message, HWND filter, UINT first, UINT last, bool remove) {
    if (takePosted(state, message, filter, first, last, remove)) return true;
    if (state.quitPending && inRange(WM_QUIT, first, last)) {
        message = MSG{nullptr,
                      WM_QUIT,
                      static_cast<WPARAM>(state.quitCode),
                      0,
                      static_cast<DWORD>(state.now),
                      state.pointer};
        if (remove) state.quitPending = false;
        return true;
    }
    if (takeInput(state, message, filter, first, last, remove)) return true;
    if (inRange(WM_PAINT, first, last) && takePaintMessage(state, message, filter)) return true;
    return inRange(WM_TIMER, first, last) && takeDueTimer(state, message, filter, remove);
}

// Each message is taken once (taking input sends messages of its own), and a WM_QUIT taken
// is left pending again.
void dispatchUntilIdle(State& state) {
    MSG message{};
    while (nextMessage(state, message, nullptr, 0, 0, true)) {
        if (message.message == WM_QUIT) {
            state.quitPending = true;
            state.quitCode = static_cast<int>(message.wParam);
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace simdesk

using simdesk::currentState;

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
    simdesk::State& state = currentState();
    if (lpMsg == nullptr) return FALSE;
    while (!simdesk::nextMessage(state, *lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true))
        simdesk::wait(state);
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

// Never waits and never moves the clock.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
    constexpr UINT kNoYield = 0x0002;  // PM_NOYIELD: nothing to yield to here
    if ((wRemoveMsg & ~static_cast<UINT>(PM_REMOVE | kNoYield)) != 0)
        simdesk::notImplemented("PeekMessageA", "flags " + std::to_string(wRemoveMsg));
    if (lpMsg == nullptr) return FALSE;
    return simdesk::nextMessage(currentState(), *lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax,
                                (wRemoveMsg & PM_REMOVE) != 0)
               ? TRUE
               : FALSE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
    if (lpMsg == nullptr) return 0;
    simdesk::State& state = currentState();
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0) {
        const auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, static_cast<DWORD>(state.now));
        return 0;
    }
    const LRESULT result =
        simdesk::sendMessage(state, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
    // As Windows does, a WM_PAINT handler that did not validate is taken as having painted, so
    // that the window is not asked again and again.
    if (lpMsg->message == WM_PAINT) {
        simdesk::Window* window = state.find(lpMsg->hwnd);
        if (window != nullptr) window->updatePending = window->erasePending = false;
    }
    return result;
}
