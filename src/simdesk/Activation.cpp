// Activation (WM_ACTIVATE, WM_ACTIVATEAPP), the keyboard focus (WM_KILLFOCUS, WM_SETFOCUS) and
// the mouse capture (WM_CAPTURECHANGED). The active window may be another program's: this
// program then has no active window and no focus, and GetActiveWindow gives none.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool ours(const State& state, HWND handle) {
    const Window* window = state.find(handle);
    return window != nullptr && !window->otherProgram;
}

// Windows tells every top-level window of a program when the program gains or loses the
// activation.
void tellProgram(State& state, bool gained) {
    const std::vector<HWND> topLevel = state.zOrder;
    for (HWND handle : topLevel) {
        if (ours(state, handle))
            sendMessage(state, handle, WM_ACTIVATEAPP, gained ? TRUE : FALSE, 0);
    }
}

// Windows puts the window that it activates on top of its band, after the loser has heard of
// it and before the winner does.
void bringUp(State& state, HWND handle) {
    placeWindow(state, handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE, "activation");
}

bool canTakeActivation(const State& state, HWND handle, HWND leaving) {
    const Window* window = state.find(handle);
    return window != nullptr && handle != leaving && (window->style & WS_VISIBLE) != 0 &&
           (window->style & WS_DISABLED) == 0 && (window->exStyle & WS_EX_NOACTIVATE) == 0;
}

}  // namespace

void activate(State& state, HWND handle, WORD how, bool bringToTop) {
    Window* window = state.find(handle);
    if (window == nullptr) return;
    handle = topLevelOf(state, *window)->handle;
    if (state.active == handle) {
        if (bringToTop) bringUp(state, handle);
        return;
    }
    const HWND previous = state.active;
    const bool wasOurs = ours(state, previous);
    const bool isOurs = ours(state, handle);
    // The loser hears first, while it still is the active window; another program's window
    // is named to neither side.
    if (wasOurs) {
        sendMessage(state, previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0),
                    reinterpret_cast<LPARAM>(isOurs ? handle : nullptr));
    }
    if (state.find(handle) == nullptr) return;
    state.active = handle;
    if (bringToTop) bringUp(state, handle);
    if (wasOurs != isOurs) tellProgram(state, isOurs);
    if (!isOurs) {
        setFocus(state, nullptr);
        return;
    }
    sendMessage(state, handle, WM_ACTIVATE, MAKEWPARAM(how, 0),
                reinterpret_cast<LPARAM>(wasOurs ? previous : nullptr));
    // The focus never stays in a window that is no longer active.
    if (state.active == handle && state.focus != nullptr && state.focus != handle &&
        !isDescendant(state, handle, state.focus))
        setFocus(state, nullptr);
}

// Windows hands activation to a pop-up's owner first, else to the next window beneath that
// can take it, else to the first from the top, whichever program's it is (the bare desktop at
// the bottom always can).
HWND nextToActivate(const State& state, HWND leaving) {
    const Window* window = state.find(leaving);
    if (window != nullptr && (window->style & WS_POPUP) != 0 &&
        canTakeActivation(state, window->owner, leaving))
        return window->owner;
    const auto& stack = state.zOrder;
    const auto at = std::find(stack.begin(), stack.end(), leaving);
    if (at != stack.end()) {
        for (auto below = at + 1; below != stack.end(); ++below) {
            if (canTakeActivation(state, *below, leaving)) return *below;
        }
    }
    for (HWND handle : stack) {
        if (canTakeActivation(state, handle, leaving)) return handle;
    }
    return nullptr;
}

void activateNext(State& state, HWND leaving) {
    const HWND next = nextToActivate(state, leaving);
    if (next != nullptr) {
        activate(state, next, WA_ACTIVE, false);
        return;
    }
    state.active = nullptr;
    if (ours(state, leaving))
        sendMessage(state, leaving, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    setFocus(state, nullptr);
}

// The focus changes first, then the loser hears of it, then the winner unless a handler has
// moved the focus on meanwhile.
HWND setFocus(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window != nullptr && window->otherProgram) handle = nullptr;
    if (handle != nullptr && window == nullptr) return nullptr;
    if (handle != nullptr) {
        const HWND topLevel = topLevelOf(state, *window)->handle;
        if (state.active != topLevel) activate(state, topLevel, WA_ACTIVE, true);
    }
    const HWND previous = state.focus;
    if (previous == handle) return previous;
    state.focus = handle;
    if (previous != nullptr && state.find(previous) != nullptr)
        sendMessage(state, previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    if (handle != nullptr && state.focus == handle)
        sendMessage(state, handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

// The holder hears that it lost the capture also when it takes the capture again.
HWND setCapture(State& state, HWND handle) {
    const HWND previous = state.capture;
    state.capture = handle;
    if (previous != nullptr)
        sendMessage(state, previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
    return previous;
}

void releaseCapture(State& state) {
    const HWND previous = state.capture;
    state.capture = nullptr;
    if (previous != nullptr) sendMessage(state, previous, WM_CAPTURECHANGED, 0, 0);
}

}  // namespace simdesk

using simdesk::currentState;

HWND WINAPI GetActiveWindow(void) {
    const simdesk::State& state = currentState();
    return simdesk::ours(state, state.active) ? state.active : nullptr;
}

// Returns the window that was active in this program.
HWND WINAPI SetActiveWindow(HWND hWnd) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || window->otherProgram || window->child()) return nullptr;
    const HWND previous = GetActiveWindow();
    if (previous != hWnd) simdesk::activate(state, hWnd, WA_ACTIVE, true);
    return previous;
}

HWND WINAPI GetForegroundWindow(void) {
    return currentState().active;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd) {
    simdesk::State& state = currentState();
    if (state.find(hWnd) == nullptr) return FALSE;
    simdesk::activate(state, hWnd, WA_ACTIVE, true);
    return TRUE;
}

HWND WINAPI GetFocus(void) {
    return currentState().focus;
}

HWND WINAPI SetFocus(HWND hWnd) {
    simdesk::State& state = currentState();
    if (hWnd != nullptr && !simdesk::ours(state, hWnd)) return nullptr;
    return simdesk::setFocus(state, hWnd);
}

// Another program's window cannot take this program's capture.
HWND WINAPI SetCapture(HWND hWnd) {
    simdesk::State& state = currentState();
    if (!simdesk::ours(state, hWnd)) return nullptr;
    return simdesk::setCapture(state, hWnd);
}

BOOL WINAPI ReleaseCapture(void) {
    simdesk::releaseCapture(currentState());
    return TRUE;
}

HWND WINAPI GetCapture(void) {
    return currentState().capture;
}
