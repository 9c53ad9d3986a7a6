// Child windows: the focus among them (set, hidden, disabled with their parent), their
// placement messages in parent coordinates, and the order in which a parent, its children
// and its owned windows hear of their destruction.
#include "ProbeLog.h"

namespace {

constexpr DWORD child = WS_CHILD | WS_VISIBLE;

// SetFocus returns the window that had the focus before, so each logged answer names the loser of
// the step.
void focus(HWND p, HWND c1, HWND c2) {
    probe::log("-- SetFocus C1");
    probe::log("returned %s", probe::nameOf(SetFocus(c1)).c_str());
    probe::logState("after");
    probe::log("-- SetFocus C2");
    probe::log("returned %s", probe::nameOf(SetFocus(c2)).c_str());
    probe::log("-- ShowWindow C2 SW_HIDE, C2 the focus");
    ShowWindow(c2, SW_HIDE);
    probe::logState("after");
    // Showing C2 does not give it the focus back, so it is set again. The next step needs the
    // focus on a child whose parent is disabled.
    ShowWindow(c2, SW_SHOW);
    SetFocus(c2);
    probe::log("-- EnableWindow P FALSE, its child C2 the focus");
    EnableWindow(p, FALSE);
    probe::logState("after");
    EnableWindow(p, TRUE);
    probe::log("-- SetFocus null");
    probe::log("returned %s", probe::nameOf(SetFocus(nullptr)).c_str());
    probe::logState("after");
}

void placement(HWND c1, HWND c2) {
    probe::logStack("children");
    probe::log("-- MoveWindow C2 to 30,40 20x20");
    // The position counts from P's client area. P is a borderless popup at 10,10, so C2 lands at
    // 40,50 on the screen.
    MoveWindow(c2, 30, 40, 20, 20, TRUE);
    probe::logRect(c2);
    probe::log("-- SetWindowPos C2 HWND_BOTTOM");
    SetWindowPos(c2, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    probe::log("-- SetWindowPos C1 HWND_TOP, C1 the first child");
    // C2 has just gone to the bottom, so C1 is already the first of the two, and this asks for a
    // place it has.
    SetWindowPos(c1, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

void runProbe() {
    const HWND p = probe::makeWindow("P", 0, WS_POPUP | WS_VISIBLE, 10, 10, 200, 200);
    const HWND c1 = probe::makeWindow("C1", 0, child, 0, 0, 50, 50, p);
    const HWND c2 = probe::makeWindow("C2", 0, child, 60, 0, 50, 50, p);
    // A grandchild of P, there to show how deep the destruction goes and in what order.
    probe::makeWindow("G", 0, child, 5, 5, 10, 10, c1);
    // With WS_POPUP the last argument makes P the owner of Q, not its parent, so Q's position is
    // in screen coordinates. Q is destroyed along with its owner and needs no DestroyWindow of its
    // own.
    const HWND q = probe::makeWindow("Q", 0, WS_POPUP, 300, 10, 50, 50, p);
    ShowWindow(q, SW_SHOWNA);
    probe::logState("made");
    focus(p, c1, c2);
    placement(c1, c2);
    SetFocus(c2);
    probe::log("-- destroy P, the owner of Q, with C2 the focus");
    DestroyWindow(p);
    probe::log("Q exists=%d", IsWindow(q) ? 1 : 0);
    probe::logState("after");
}
