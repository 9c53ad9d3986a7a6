// ShowWindow: WM_SHOWWINDOW when the visibility changes (for hiding too), then the change
// through SetWindowPos's path (WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED); showing a top-level
// window brings it up and activates it unless told not to, hiding the active one hands
// activation on (after WM_WINDOWPOSCHANGED).
#include "simdesk/DesktopState.h"

namespace {

UINT showFlags(const simdesk::Window& window, int command, bool& show) {
    const UINT keepPlace = SWP_NOSIZE | SWP_NOMOVE;
    // A child keeps its place among its siblings and takes no activation; a top-level window
    // comes to the top, also when it is hidden.
    const UINT childQuiet = window.child() ? SWP_NOACTIVATE | SWP_NOZORDER : 0u;
    switch (command) {
        case SW_HIDE:
            show = false;
            return SWP_HIDEWINDOW | keepPlace | childQuiet;
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            show = true;
            return SWP_SHOWWINDOW | keepPlace | SWP_NOACTIVATE | childQuiet;
        case SW_SHOWNORMAL:
        case SW_SHOW:
        case SW_RESTORE:  // nothing is ever minimized or maximized here: restoring only shows
            show = true;
            return SWP_SHOWWINDOW | keepPlace | childQuiet;
        default:
            simdesk::notImplemented("ShowWindow", "command " + std::to_string(command));
    }
}

}  // namespace

// Returns whether the window was visible before.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    simdesk::State& state = simdesk::currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return FALSE;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    bool show = false;
    const UINT flags = showFlags(*window, nCmdShow, show);
    if (!show && !wasVisible) return FALSE;
    // Showing a visible window does nothing, except SW_SHOWNA, which goes through it all again.
    if (show && wasVisible && nCmdShow != SW_SHOWNA) return TRUE;
    if (show != wasVisible || nCmdShow == SW_SHOWNA) {
        simdesk::sendMessage(state, hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (state.find(hWnd) == nullptr) return wasVisible ? TRUE : FALSE;
    }
    simdesk::placeWindow(state, hWnd, HWND_TOP, 0, 0, 0, 0, flags, "ShowWindow");
    // Only ShowWindow hands the activation on: SetWindowPos's SWP_HIDEWINDOW leaves the
    // hidden window active. A hidden child hands the focus to its parent.
    if (!show && state.active == hWnd) simdesk::activateNext(state, hWnd);
    window = state.find(hWnd);
    if (!show && window != nullptr && window->child() &&
        (state.focus == hWnd || simdesk::isDescendant(state, hWnd, state.focus)))
        simdesk::setFocus(state, window->parent);
    return wasVisible ? TRUE : FALSE;
}
