// The message queue: sent messages at once, posted ones in order and before painting,
// painting before timers, WM_QUIT only once the queue is empty, PeekMessageA with and
// without removing, thread messages, and what UpdateWindow paints at once.
#include "ProbeLog.h"

namespace {

// Numbers from WM_APP up are left to applications, so these three cannot be mistaken for system
// messages.
constexpr UINT first = WM_APP + 1;
constexpr UINT second = WM_APP + 2;
constexpr UINT sent = WM_APP + 3;

const char* name(UINT message) {
    switch (message) {
        case first:
            return "first";
        case second:
            return "second";
        case WM_PAINT:
            return "WM_PAINT";
        case WM_TIMER:
            return "WM_TIMER";
        case WM_QUIT:
            return "WM_QUIT";
        default:
            return "other";
    }
}

// Takes messages off the queue as a message loop does, until `last` has been dispatched.
void loopUntil(UINT last) {
    MSG message{};
    for (;;) {
        // GetMessageA waits when nothing is there, so `last` must be on its way before the loop
        // starts. It returns 0 for WM_QUIT, which ends the loop early.
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        probe::log("GetMessageA %d: %s to %s", got, name(message.message),
                   probe::nameOf(message.hwnd).c_str());
        if (!got) return;
        DispatchMessageA(&message);
        if (message.message == last) return;
    }
}

void order(HWND a) {
    probe::log("-- post first and second, send sent");
    PostMessageA(a, first, 1, 0);
    PostMessageA(a, second, 2, 0);
    // Goes straight to the window procedure, so it is logged before the loop takes the two
    // messages posted earlier.
    SendMessageA(a, sent, 3, 0);
    loopUntil(second);

    probe::log("-- invalidate A, then post first");
    InvalidateRect(a, nullptr, TRUE);
    // Posted after the invalidation yet taken before WM_PAINT, which is made only when no posted
    // message waits.
    PostMessageA(a, first, 1, 0);
    loopUntil(WM_PAINT);

    probe::log("-- a timer due in 10 ms, then post second");
    SetTimer(a, 1, 10, nullptr);
    PostMessageA(a, second, 2, 0);
    loopUntil(WM_TIMER);
    // The timer would go on firing every 10 ms and mix WM_TIMER into the steps that follow.
    KillTimer(a, 1);
}

void peeking(HWND a) {
    probe::log("-- post first; PeekMessageA without removing, then removing");
    PostMessageA(a, first, 1, 0);
    MSG message{};
    // The first look leaves the message queued, the second finds the same one and takes it, and
    // the third finds nothing. The record then still holds the old message, hence the "-".
    for (UINT remove : {PM_NOREMOVE, PM_REMOVE, PM_REMOVE}) {
        const BOOL got = PeekMessageA(&message, nullptr, 0, 0, remove);
        probe::log("PeekMessageA %s %d: %s", remove == PM_REMOVE ? "PM_REMOVE" : "PM_NOREMOVE", got,
                   got ? name(message.message) : "-");
    }
    probe::log("-- post a thread message");
    // Without a window there is no procedure to dispatch to, so the loop ends on the message
    // number alone.
    PostMessageA(nullptr, second, 2, 0);
    loopUntil(second);
}

void painting(HWND a) {
    probe::log("-- invalidate A, UpdateWindow");
    InvalidateRect(a, nullptr, TRUE);
    // Sends WM_PAINT directly to the procedure, past the queue, so no loop is needed. Once the
    // window is painted, the second call has nothing to send.
    UpdateWindow(a);
    probe::log("-- UpdateWindow with nothing to paint");
    UpdateWindow(a);
}

void quitting(HWND a) {
    probe::log("-- PostQuitMessage 5, then post first");
    PostQuitMessage(5);
    PostMessageA(a, first, 1, 0);
    MSG message{};
    // Two turns suffice: the first takes the message posted after the quit request, the second
    // gets 0 and WM_QUIT with the exit code 5 in wParam.
    for (int i = 0; i < 2; ++i) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        probe::log("GetMessageA %d: %s wParam=%lu", got, name(message.message),
                   static_cast<unsigned long>(message.wParam));
        if (got) DispatchMessageA(&message);
    }
}

}  // namespace

void runProbe() {
    probe::watch(first, "first");
    probe::watch(second, "second");
    probe::watch(sent, "sent");
    probe::watch(WM_PAINT, "WM_PAINT");
    probe::watch(WM_ERASEBKGND, "WM_ERASEBKGND", false);
    const HWND a = probe::makeWindow("A", 0, WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
    probe::log("-- the first paint");
    // Uses up the paint due from showing the window, which would otherwise turn up among the
    // messages whose order is tested next.
    loopUntil(WM_PAINT);
    order(a);
    peeking(a);
    painting(a);
    quitting(a);
    probe::setQuiet(true);
    DestroyWindow(a);
}
