// The input queue: the user's input waits here until the program takes it, and only then
// does it become a message, as Windows makes it: a mouse event is hit-tested (WM_NCHITTEST to
// the window under the pointer, unless the capture takes it), a press activates its window
// (WM_MOUSEACTIVATE first, whose answer may swallow the press), WM_SETCURSOR follows; a key
// goes to the focus, or as a system key to the active window when nothing has the focus; and
// GetKeyState's state moves on to that of the event taken. Posted messages are taken before
// input, so a message posted before a click is handled before the click activates.
#include <algorithm>
#include <cstdlib>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr uint64_t kDoubleClickTime = 500;  // GetDoubleClickTime's default
constexpr int kDoubleClickSlack = 2;        // half of SM_CXDOUBLECLK's 4 pixels

bool ours(const State& state, HWND handle) {
    const Window* window = state.find(handle);
    return window != nullptr && !window->otherProgram;
}

bool isMouse(const InputEvent& event) {
    return event.message >= WM_MOUSEMOVE;
}

bool isPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// The pop-up menu's window, whose menu loop on Windows sees the mouse everywhere.
bool isMenu(const State& state, HWND handle) {
    const Window* window = state.find(handle);
    return window != nullptr && state.classes[window->classIndex].name == "#32768";
}

// Microsoft's SetCapture: the capture window takes the mouse while the pointer is over it,
// or while a button pressed over it is still down. Over another window of this program it
// takes it too.
bool captureTakes(State& state, const InputEvent& event) {
    if (state.capture == nullptr) return false;
    return event.buttonHeld || isMenu(state, state.capture) ||
           ours(state, hitTest(state, event.at).topLevel);
}

// The key state that GetKeyState answers, moved on by one event.
void applyKeyState(State& state, const InputEvent& event) {
    if (event.key == 0) return;
    uint8_t& key = state.keyState[event.key & 0xFF];
    const bool down = event.message == WM_KEYDOWN || isPress(event.message);
    if (down) {
        if ((key & 0x80) == 0) key ^= 0x01;
        key |= 0x80;
    } else {
        key &= static_cast<uint8_t>(~0x80);
    }
}

// Input that no window of this program takes: another program's window or the bare desktop
// under the pointer takes it at once, and a press there activates it.
void takenElsewhere(State& state, const InputEvent& event) {
    applyKeyState(state, event);
    if (!isMouse(event) || !isPress(event.message)) return;
    const HWND top = hitTest(state, event.at).topLevel;
    if (top != nullptr) activate(state, top, WA_CLICKACTIVE, true);
}

struct Route {
    HWND window = nullptr;  // nullptr: the event is for no window any more
    UINT message = 0;
    LRESULT hit = HTCLIENT;
    bool captured = false;
};

Route routeMouse(State& state, const InputEvent& event) {
    Route route;
    route.message = event.message;
    if (captureTakes(state, event)) {
        route.window = state.capture;
        route.captured = true;
        return route;
    }
    std::vector<HWND> passed;
    while (true) {
        const Hit hit = hitTest(state, event.at, passed);
        const Window* top = state.find(hit.topLevel);
        if (top == nullptr || top->otherProgram || (top->style & WS_DISABLED) != 0) return route;
        route.hit =
            sendMessage(state, hit.target, WM_NCHITTEST, 0, MAKELPARAM(event.at.x, event.at.y));
        if (state.find(hit.target) == nullptr) return route;
        // Microsoft's WM_NCHITTEST: HTTRANSPARENT sends the input on to the window beneath in
        // the same thread (a sibling under the point, else the parent). A top-level window's
        // answer is not followed to the windows of other programs beneath.
        if (route.hit != HTTRANSPARENT || !state.get(hit.target).child()) {
            route.window = route.hit == HTTRANSPARENT ? nullptr : hit.target;
            return route;
        }
        passed.push_back(hit.target);
    }
}

// Windows' key routing: to the focus; with nothing focused, to the active window as a system
// key (Microsoft's WM_SYSKEYDOWN), and so is every key while Alt is held.
Route routeKey(State& state, const InputEvent& event) {
    Route route;
    const bool system = state.focus == nullptr || (event.keyData & (1L << 29)) != 0;
    route.window = state.focus != nullptr ? state.focus : state.active;
    if (!ours(state, route.window)) route.window = nullptr;
    route.message = system ? event.message + (WM_SYSKEYDOWN - WM_KEYDOWN) : event.message;
    return route;
}

// A press on the same place of a CS_DBLCLKS window within the double-click time is a double
// click (WM_xBUTTONDBLCLK follows WM_xBUTTONDOWN).
UINT pressMessage(State& state, HWND target, const InputEvent& event, bool remember) {
    const Window& window = state.get(target);
    const bool takesDoubleClicks = (state.classes[window.classIndex].style & CS_DBLCLKS) != 0;
    State::LastPress& last = state.lastPress;
    const bool again = takesDoubleClicks && last.window == target &&
                       last.message == event.message &&
                       event.time - last.time <= kDoubleClickTime &&
                       std::abs(event.at.x - last.at.x) <= kDoubleClickSlack &&
                       std::abs(event.at.y - last.at.y) <= kDoubleClickSlack;
    if (remember)
        last = again ? State::LastPress{}
                     : State::LastPress{target, event.message, event.time, event.at};
    return again ? event.message + 2 : event.message;
}

// WM_MOUSEACTIVATE for a press on a window that is not active; returns whether the press is
// swallowed (MA_ACTIVATEANDEAT, MA_NOACTIVATEANDEAT).
bool activateByPress(State& state, const Route& route) {
    Window* target = state.find(route.window);
    const Window* top = target != nullptr ? topLevelOf(state, *target) : nullptr;
    if (top == nullptr || route.captured || state.active == top->handle ||
        (top->exStyle & WS_EX_NOACTIVATE) != 0)
        return false;
    const HWND topHandle = top->handle;
    const LRESULT answer =
        sendMessage(state, route.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topHandle),
                    MAKELPARAM(route.hit, route.message));
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0)
        activate(state, topHandle, WA_CLICKACTIVE, true);
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

MSG mouseMessage(State& state, const Route& route, const InputEvent& event, UINT message) {
    const POINT origin = clientOrigin(state, state.get(route.window));
    return MSG{route.window,
               message,
               event.mouseKeys,
               MAKELPARAM(event.at.x - origin.x, event.at.y - origin.y),
               static_cast<DWORD>(event.time),
               event.at};
}

// The event at `index` leaves the queue: the key state becomes that of the event taken.
void consume(State& state, size_t index, const InputEvent& event) {
    state.input.erase(state.input.begin() + static_cast<std::ptrdiff_t>(index));
    applyKeyState(state, event);
}

// Takes the mouse event at `index` if the filter lets it through. Returns whether it gave a
// message; `gone` says that the event left the queue without one (swallowed, on the frame,
// or for no window any more).
bool takeMouse(State& state, size_t index, MSG& message, HWND filter, UINT first, UINT last,
               bool remove, bool& gone) {
    const InputEvent event = state.input[index];
    const Route route = routeMouse(state, event);
    gone = false;
    if (route.window == nullptr) {
        consume(state, index, event);
        gone = true;
        return false;
    }
    // Without WM_NC* messages, a frame or caption only activates (Desktop.h).
    const bool onClient = route.hit == HTCLIENT;
    const UINT wanted = isPress(event.message) && onClient
                            ? pressMessage(state, route.window, event, false)
                            : event.message;
    if (!passesFilter(state, filter, first, last, route.window, wanted)) return false;
    if (!remove) {
        if (!onClient) return false;
        message = mouseMessage(state, route, event, wanted);
        return true;
    }
    consume(state, index, event);
    const bool swallowed = isPress(event.message) && activateByPress(state, route);
    if (!route.captured && state.find(route.window) != nullptr)
        sendMessage(state, route.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(route.window),
                    MAKELPARAM(route.hit, event.message));
    if (swallowed || !onClient || state.find(route.window) == nullptr) {
        gone = true;
        return false;
    }
    const UINT made =
        isPress(event.message) ? pressMessage(state, route.window, event, true) : event.message;
    message = mouseMessage(state, route, event, made);
    return true;
}

bool takeKey(State& state, size_t index, MSG& message, HWND filter, UINT first, UINT last,
             bool remove, bool& gone) {
    const InputEvent event = state.input[index];
    const Route route = routeKey(state, event);
    gone = false;
    if (route.window == nullptr) {
        consume(state, index, event);
        gone = true;
        return false;
    }
    if (!passesFilter(state, filter, first, last, route.window, route.message)) return false;
    message =
        MSG{route.window, route.message, event.key, event.keyData, static_cast<DWORD>(event.time),
            event.at};
    if (remove) {
        consume(state, index, event);
    }
    return true;
}

}  // namespace

bool passesFilter(const State& state, HWND filter, UINT first, UINT last, HWND window,
                  UINT message) {
    const bool inRange = (first == 0 && last == 0) || (message >= first && message <= last);
    return inRange &&
           (filter == nullptr || window == filter || isDescendant(state, filter, window));
}

bool forThisProgram(State& state, const InputEvent& event) {
    if (!isMouse(event)) return ours(state, state.active);
    return captureTakes(state, event) || ours(state, hitTest(state, event.at).topLevel);
}

bool queueInput(State& state, const InputEvent& event) {
    if (!forThisProgram(state, event)) {
        takenElsewhere(state, event);
        return false;
    }
    state.input.push_back(event);
    return true;
}

bool takeInput(State& state, MSG& message, HWND filter, UINT first, UINT last, bool remove) {
    size_t index = 0;
    while (index < state.input.size()) {
        bool gone = false;
        const bool taken = isMouse(state.input[index])
                               ? takeMouse(state, index, message, filter, first, last, remove, gone)
                               : takeKey(state, index, message, filter, first, last, remove, gone);
        if (taken) return true;
        if (!gone) ++index;
    }
    return false;
}

}  // namespace simdesk
