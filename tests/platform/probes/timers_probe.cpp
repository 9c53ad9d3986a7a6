// Timers: ticks reach the window procedure through the message loop with their id, a timer
// set again under its id goes on as one timer, killing stops it, and messages posted
// before a tick are taken first.
#include "ProbeLog.h"

namespace {

constexpr UINT done = WM_APP + 1;
constexpr UINT posted = WM_APP + 2;

// Runs the message loop until `done` arrives, logging what it takes off the queue.
void loopUntilDone() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) {
        if (message.message == done) return;
        if (message.message == posted) probe::log("posted message taken");
        DispatchMessageA(&message);
    }
}

int ticks = 0;

VOID CALLBACK countTicks(HWND window, UINT message, UINT_PTR id, DWORD) {
    ++ticks;
    probe::log("%s timer procedure %u message=%s tick %d", probe::nameOf(window).c_str(),
               static_cast<unsigned>(id), message == WM_TIMER ? "WM_TIMER" : "?", ticks);
    if (ticks == 3) {
        probe::log("KillTimer %d", KillTimer(window, id) ? 1 : 0);
        PostMessageA(window, done, 0, 0);
    }
}

}  // namespace

void runProbe() {
    const HWND a = probe::makeWindow("A", 0, WS_POPUP, 10, 10, 100, 100);
    probe::log("SetTimer 7: %u", static_cast<unsigned>(SetTimer(a, 7, 40, countTicks)));
    probe::log("SetTimer 7 again: %u", static_cast<unsigned>(SetTimer(a, 7, 30, countTicks)));
    PostMessageA(a, posted, 0, 0);
    loopUntilDone();
    probe::log("KillTimer 7 again %d", KillTimer(a, 7) ? 1 : 0);
    probe::log("KillTimer 8 never set %d", KillTimer(a, 8) ? 1 : 0);

    // A timer without a procedure ticks as WM_TIMER to the window procedure.
    probe::log("SetTimer 9: %u", static_cast<unsigned>(SetTimer(a, 9, 20, nullptr)));
    MSG message{};
    for (int tick = 0; tick < 2 && GetMessageA(&message, nullptr, 0, 0);) {
        if (message.message == WM_TIMER) ++tick;
        DispatchMessageA(&message);
    }
    probe::log("KillTimer 9 %d", KillTimer(a, 9) ? 1 : 0);
    DestroyWindow(a);
}
