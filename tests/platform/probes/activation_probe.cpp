// Activation: the messages a show that activates sends and where they fall among the
// placement messages, what GetActiveWindow answers inside them, windows that must not be
// activated, and where activation goes when the active window is disabled, hidden or
// loses its owner.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP;
constexpr UINT stackOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

// Puts a window on top without logging: where the platforms stack differently, the next
// step still starts from the same scene.
void raiseQuietly(HWND window) {
    probe::setQuiet(true);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, stackOnly);
    probe::setQuiet(false);
}

HWND showAndActivate(HWND& b) {
    const HWND a = probe::makeWindow("A", 0, popup, 10, 10, 100, 100);
    probe::log("-- show A");
    ShowWindow(a, SW_SHOW);
    probe::logState("after");
    b = probe::makeWindow("B", 0, popup, 200, 10, 100, 100);
    probe::log("-- show B");
    ShowWindow(b, SW_SHOW);
    probe::logState("after");
    probe::log("-- SetActiveWindow A, beneath B");
    const HWND previous = SetActiveWindow(a);
    probe::log("returned %s", probe::nameOf(previous).c_str());
    probe::logState("after");
    raiseQuietly(a);
    probe::log("-- SetActiveWindow A again");
    SetActiveWindow(a);
    probe::logState("after");
    return a;
}

void noActivate(HWND a) {
    const HWND n = probe::makeWindow("N", WS_EX_NOACTIVATE, popup, 400, 10, 100, 100);
    probe::log("-- show N (WS_EX_NOACTIVATE)");
    ShowWindow(n, SW_SHOW);
    probe::logState("after");
    probe::log("-- destroy N");
    DestroyWindow(n);
    probe::logState("after");

    // Beneath the active window, a window that must not be activated is passed over.
    const HWND m = probe::makeWindow("M", WS_EX_NOACTIVATE, popup, 400, 200, 100, 100);
    probe::setQuiet(true);
    ShowWindow(m, SW_SHOWNA);
    SetWindowPos(m, a, 0, 0, 0, 0, stackOnly);
    probe::setQuiet(false);
    probe::log("-- hide A, M (WS_EX_NOACTIVATE) beneath it");
    ShowWindow(a, SW_HIDE);
    probe::logState("after");
    probe::setQuiet(true);
    DestroyWindow(m);
    ShowWindow(a, SW_SHOW);
    probe::setQuiet(false);
    probe::logState("A shown again");
}

void disableFocus(HWND a) {
    probe::log("-- EnableWindow A FALSE, A the focus");
    EnableWindow(a, FALSE);
    probe::logState("after");
    probe::log("-- EnableWindow A TRUE");
    EnableWindow(a, TRUE);
    probe::logState("after");
}

void hideActive(HWND a) {
    SetFocus(a);
    probe::logState("-- SetWindowPos A SWP_HIDEWINDOW");
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW);
    probe::logState("after");
    probe::log("-- ShowWindow A SW_SHOW");
    ShowWindow(a, SW_SHOW);
    probe::logState("after");
}

void destroyOwner() {
    const HWND owner = probe::makeWindow("O", 0, popup, 10, 200, 100, 100);
    ShowWindow(owner, SW_SHOW);
    const HWND owned = probe::makeWindow("P", 0, popup, 200, 200, 100, 100, owner);
    ShowWindow(owned, SW_SHOW);
    probe::logState("owner and owned shown");
    probe::log("-- destroy O, the owner of the active P");
    DestroyWindow(owner);
    probe::log("P exists=%d", IsWindow(owned) ? 1 : 0);
    probe::logState("after");
}

}  // namespace

void runProbe() {
    HWND b = nullptr;
    const HWND a = showAndActivate(b);
    noActivate(a);
    disableFocus(a);
    hideActive(a);
    destroyOwner();
    DestroyWindow(b);
    DestroyWindow(a);
}
