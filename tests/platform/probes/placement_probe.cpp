// Placement messages: what WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED hold for moves, sizes
// and restacks, also those that change nothing; how ShowWindow restacks when it shows without
// activating and when it hides; creation refused by WM_CREATE.
#include <utility>

#include "ProbeLog.h"

namespace {

// Goes with the calls that pass a null insert-after window. Null is the same value as HWND_TOP, so
// without SWP_NOZORDER those calls would also raise the window.
constexpr UINT quietly = SWP_NOZORDER | SWP_NOACTIVATE;

// Each call starts from where the one before left A, so the order matters. A goes from 10,10 to
// 20,30, is sized to 120x80, moves to 5,6 and ends at 130x90.
void moves(HWND a) {
    probe::log("-- MoveWindow A to where it is");
    MoveWindow(a, 10, 10, 100, 100, TRUE);
    probe::log("-- MoveWindow A 20,30");
    MoveWindow(a, 20, 30, 100, 100, TRUE);
    probe::log("-- MoveWindow A 20,30 120x80");
    MoveWindow(a, 20, 30, 120, 80, FALSE);
    probe::log("-- SetWindowPos A 5,6 SWP_NOSIZE, size given as 1x1");
    // With SWP_NOSIZE the 1x1 has no effect on the window. It differs from the real 120x80, so the
    // log can tell whether the messages carry the size given or the real one.
    SetWindowPos(a, nullptr, 5, 6, 1, 1, SWP_NOSIZE | quietly);
    probe::log("-- SetWindowPos A 130x90 SWP_NOMOVE, place given as 1,1");
    SetWindowPos(a, nullptr, 1, 1, 130, 90, SWP_NOMOVE | quietly);
    probe::log("-- SetWindowPos A SWP_NOMOVE|SWP_NOSIZE|SWP_NOZORDER");
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | quietly);
    // By the calls above, the rectangle should run from 5,6 to 135,96, showing that neither the
    // 1x1 size nor the 1,1 place was taken.
    probe::logRect(a);
}

// Relies on B standing above A on entry. The first two calls ask for the order that already holds,
// the next two really move B down and up again. It ends with B on top, which the steps on A in
// shows take as given.
void restacks(HWND a, HWND b) {
    probe::logStack("B shown last");
    probe::log("-- SetWindowPos B HWND_TOP, B on top");
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::log("-- SetWindowPos A after B, A beneath B");
    SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::log("-- SetWindowPos B HWND_BOTTOM");
    SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::logStack("after");
    probe::log("-- SetWindowPos B HWND_TOP");
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::logStack("after");
}

void shows(HWND a) {
    // Created without WS_VISIBLE, so it can be put at the bottom while hidden and the first
    // SW_SHOWNA really shows it.
    const HWND c = probe::makeWindow("C", 0, WS_POPUP, 300, 300, 50, 50);
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::logStack("C hidden at the bottom");
    probe::log("-- ShowWindow C SW_SHOWNA");
    // ShowWindow returns whether the window was visible before, not whether it succeeded: 0 for
    // this first call on C and 1 for the repeat.
    probe::log("returned %d", ShowWindow(c, SW_SHOWNA) ? 1 : 0);
    probe::logStack("after");
    probe::logState("after");
    probe::log("-- ShowWindow C SW_SHOWNA again");
    probe::log("returned %d", ShowWindow(c, SW_SHOWNA) ? 1 : 0);
    for (const auto& [command, commandName] :
         {std::pair{SW_SHOW, "SW_SHOW"}, std::pair{SW_SHOWNORMAL, "SW_SHOWNORMAL"},
          std::pair{SW_SHOWNOACTIVATE, "SW_SHOWNOACTIVATE"}}) {
        probe::log("-- ShowWindow A %s, A visible and beneath B", commandName);
        probe::log("returned %d", ShowWindow(a, command) ? 1 : 0);
    }
    probe::logStack("after");
    probe::log("-- ShowWindow A SW_HIDE, A not active");
    probe::log("returned %d", ShowWindow(a, SW_HIDE) ? 1 : 0);
    probe::logStack("after");
    probe::log("-- ShowWindow A SW_HIDE again");
    probe::log("returned %d", ShowWindow(a, SW_HIDE) ? 1 : 0);
    probe::log("-- SetWindowPos A SWP_HIDEWINDOW, A hidden");
    // Hides a window that SW_HIDE has already hidden, so this request changes neither place, size,
    // order nor visibility.
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | quietly | SWP_HIDEWINDOW);
    probe::log("-- SetWindowPos A SWP_SHOWWINDOW|SWP_NOACTIVATE");
    // Makes A visible again while the other flags hold its place, size, z-order and the
    // activation.
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | quietly | SWP_SHOWWINDOW);
    probe::logStack("after");
    probe::logState("after");
    DestroyWindow(c);
}

void refusedCreation() {
    // The answer is set by name before the window exists, since WM_CREATE arrives inside the
    // creating call, before there is a handle to refer to.
    probe::answer("R", WM_CREATE, -1);
    probe::log("-- create R, which answers WM_CREATE with -1");
    const HWND r = probe::makeWindow("R", 0, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    probe::log("returned %s", r == nullptr ? "null" : "a window");
    probe::logState("after");
    // WM_NCCREATE comes before WM_CREATE, so this refusal stops the creation earlier. Either
    // refusal makes the creating call return null, which leaves no handle to destroy.
    probe::answer("S", WM_NCCREATE, FALSE);
    probe::log("-- create S, which answers WM_NCCREATE with FALSE");
    const HWND refused = probe::makeWindow("S", 0, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    probe::log("returned %s", refused == nullptr ? "null" : "a window");
}

}  // namespace

// A is created exactly where the first MoveWindow in moves puts it, and B after A so that B starts
// on top; changing either upsets the steps that follow.
void runProbe() {
    const HWND a = probe::makeWindow("A", 0, WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
    const HWND b = probe::makeWindow("B", 0, WS_POPUP | WS_VISIBLE, 200, 10, 100, 100);
    moves(a);
    restacks(a, b);
    shows(a);
    refusedCreation();
    // A first: with the active B gone and nothing beneath it, Windows would hand the
    // activation to the desktop beneath, Wine's virtual desktop (which has none) to A above.
    DestroyWindow(a);
    DestroyWindow(b);
}
