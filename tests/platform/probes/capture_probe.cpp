// Mouse capture: who hears WM_CAPTURECHANGED when the capture moves, is taken again, is
// released, or goes with its window, and how disabling the capture window releases it.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP | WS_VISIBLE;

// SetCapture returns the window that held the capture before, so the three answers trace the
// moves: none, then A for A itself, then A again as B takes over.
void moveCapture(HWND a, HWND b) {
    probe::log("-- SetCapture A");
    probe::log("returned %s", probe::nameOf(SetCapture(a)).c_str());
    probe::log("-- SetCapture A again");
    probe::log("returned %s", probe::nameOf(SetCapture(a)).c_str());
    probe::log("-- SetCapture B");
    probe::log("returned %s", probe::nameOf(SetCapture(b)).c_str());
    probe::logState("after");
    probe::log("-- ReleaseCapture");
    probe::log("returned %d", ReleaseCapture() ? 1 : 0);
    probe::logState("after");
    probe::log("-- ReleaseCapture, none held");
    probe::log("returned %d", ReleaseCapture() ? 1 : 0);
}

// Uses a window of its own, because A and B are still needed afterwards. The capture is not
// released first, so its loss comes from the destruction alone.
void destroyHolder() {
    const HWND c = probe::makeWindow("C", 0, popup, 10, 200, 100, 100);
    SetCapture(c);
    probe::log("-- destroy C, the capture window");
    DestroyWindow(c);
    probe::logState("after");
}

void cancelMode(HWND a) {
    SetCapture(a);
    probe::log("-- WM_CANCELMODE to A, the capture window");
    // DefWindowProc releases the capture on this message, so no ReleaseCapture is needed here.
    SendMessageA(a, WM_CANCELMODE, 0, 0);
    probe::logState("after");
}

void disableHolder(HWND a) {
    SetCapture(a);
    probe::log("-- EnableWindow A FALSE, A the capture window");
    EnableWindow(a, FALSE);
    probe::logState("after");
    EnableWindow(a, TRUE);

    const HWND d = probe::makeWindow("D", 0, popup, 200, 200, 100, 100);
    // With 0 answered in its place, the message does not get its default handling. The state
    // logged below thus shows whether EnableWindow releases the capture itself or relies on that
    // handling.
    probe::answer("D", WM_CANCELMODE, 0);
    SetCapture(d);
    probe::log("-- EnableWindow D FALSE, D the capture window, D swallows WM_CANCELMODE");
    EnableWindow(d, FALSE);
    probe::logState("after");
    // D may still hold the capture here, and letting it go first keeps this apart from the case of
    // a destroyed holder.
    ReleaseCapture();
    DestroyWindow(d);
}

}  // namespace

void runProbe() {
    const HWND a = probe::makeWindow("A", 0, popup, 10, 10, 100, 100);
    const HWND b = probe::makeWindow("B", 0, popup, 200, 10, 100, 100);
    probe::logState("A and B shown");
    moveCapture(a, b);
    destroyHolder();
    cancelMode(a);
    disableHolder(a);
    DestroyWindow(b);
    DestroyWindow(a);
}
