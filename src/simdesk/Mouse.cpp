// The pointer and its buttons: hit-testing by z-order down to the deepest visible, enabled
// child under the pointer, the capture window taking every mouse message, activation on a
// press (WM_MOUSEACTIVATE first), double clicks for CS_DBLCLKS classes, and the messages in
// client coordinates with MK_ flags. Presses on another program's window or on the bare
// desktop activate it; that program's messages are its own and are not delivered here.
#include <algorithm>
#include <cstdlib>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr LRESULT kHitCaption = 2;          // HTCAPTION: a press on the frame or caption
constexpr uint64_t kDoubleClickTime = 500;  // GetDoubleClickTime's default
constexpr int kDoubleClickSlack = 2;        // half of SM_CXDOUBLECLK's 4 pixels

struct Hit {
    HWND topLevel = nullptr;
    HWND target = nullptr;  // the deepest window under the point
    bool inClient = false;
};

bool contains(const RECT& rect, POINT point) {
    return PtInRect(&rect, point) != FALSE;
}

HWND childAt(State& state, const Window& parent, POINT point) {
    if (!contains(screenClientRect(state, parent), point)) return nullptr;
    for (HWND handle : parent.children) {
        const Window* child = state.find(handle);
        if (child != nullptr && (child->style & WS_VISIBLE) != 0 &&
            (child->style & WS_DISABLED) == 0 && contains(screenRect(state, *child), point))
            return handle;
    }
    return nullptr;
}

Hit hitTest(State& state, POINT point) {
    Hit hit;
    for (HWND handle : state.zOrder) {
        const Window* window = state.find(handle);
        if (window == nullptr || (window->style & WS_VISIBLE) == 0 ||
            !contains(screenRect(state, *window), point))
            continue;
        hit.topLevel = hit.target = handle;
        for (HWND child = childAt(state, *window, point); child != nullptr;
             child = childAt(state, state.get(child), point))
            hit.target = child;
        hit.inClient = contains(screenClientRect(state, state.get(hit.target)), point);
        return hit;
    }
    return hit;
}

// Where this program's mouse messages go: the capture window, else the window under the
// pointer if it is this program's, enabled, and the pointer is on its client area.
HWND mouseTarget(State& state, const Hit& hit) {
    if (state.capture != nullptr) return state.capture;
    const Window* top = state.find(hit.topLevel);
    if (top == nullptr || top->otherProgram || (top->style & WS_DISABLED) != 0 || !hit.inClient)
        return nullptr;
    return hit.target;
}

WPARAM mouseKeys(const State& state) {
    WPARAM keys = 0;
    if (state.buttons[static_cast<size_t>(MouseButton::left)]) keys |= MK_LBUTTON;
    if (state.buttons[static_cast<size_t>(MouseButton::right)]) keys |= MK_RBUTTON;
    if (state.buttons[static_cast<size_t>(MouseButton::middle)]) keys |= MK_MBUTTON;
    if (state.keys[VK_SHIFT]) keys |= MK_SHIFT;
    if (state.keys[VK_CONTROL]) keys |= MK_CONTROL;
    return keys;
}

void postMouse(State& state, HWND target, UINT message) {
    const Window* window = state.find(target);
    if (window == nullptr) return;
    const POINT origin = clientOrigin(state, *window);
    postMessage(state, target, message, mouseKeys(state),
                MAKELPARAM(state.pointer.x - origin.x, state.pointer.y - origin.y));
}

UINT downMessage(MouseButton button) {
    switch (button) {
        case MouseButton::left:
            return WM_LBUTTONDOWN;
        case MouseButton::right:
            return WM_RBUTTONDOWN;
        default:
            return WM_MBUTTONDOWN;
    }
}

// WM_xBUTTONDBLCLK follows WM_xBUTTONDOWN, WM_xBUTTONUP follows WM_xBUTTONDOWN + 1.
UINT doubleClickOf(UINT down) {
    return down + 2;
}
UINT upOf(UINT down) {
    return down + 1;
}

UINT pressMessage(State& state, HWND target, UINT down) {
    const Window* window = state.find(target);
    const bool takesDoubleClicks = (state.classes[window->classIndex].style & CS_DBLCLKS) != 0;
    State::LastPress& last = state.lastPress;
    const bool again = takesDoubleClicks && last.window == target && last.message == down &&
                       state.now - last.time <= kDoubleClickTime &&
                       std::abs(state.pointer.x - last.at.x) <= kDoubleClickSlack &&
                       std::abs(state.pointer.y - last.at.y) <= kDoubleClickSlack;
    last = again ? State::LastPress{} : State::LastPress{target, down, state.now, state.pointer};
    return again ? doubleClickOf(down) : down;
}

// Returns whether the press goes on to the window (MA_*ANDEAT swallows it).
bool activateOnPress(State& state, const Hit& hit, UINT down) {
    const Window* top = state.find(hit.topLevel);
    if (top->otherProgram) {
        activate(state, hit.topLevel, WA_CLICKACTIVE, true);
        return false;
    }
    if (state.active == hit.topLevel || (top->exStyle & WS_EX_NOACTIVATE) != 0) return true;
    const LPARAM where = MAKELPARAM(hit.inClient ? HTCLIENT : kHitCaption, down);
    const LRESULT answer = sendMessage(state, hit.target, WM_MOUSEACTIVATE,
                                       reinterpret_cast<WPARAM>(hit.topLevel), where);
    if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0)
        activate(state, hit.topLevel, WA_CLICKACTIVE, true);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

}  // namespace

void deliverPointer(State& state) {
    const HWND target = mouseTarget(state, hitTest(state, state.pointer));
    if (target != nullptr) postMouse(state, target, WM_MOUSEMOVE);
}

void Desktop::movePointer(int x, int y) {
    State& state = *state_;
    // The pointer never leaves the monitors; between two of them it stops at the nearer.
    const POINT to = keepOnMonitors(state, POINT{x, y});
    if (to.x == state.pointer.x && to.y == state.pointer.y) return;
    state.pointer = to;
    deliverPointer(state);
    settle(state);
}

// In steps of about 10 ms, each a mouse move at its own time, timers firing in between.
void Desktop::movePointer(int x, int y, uint64_t overMs) {
    State& state = *state_;
    const POINT end = keepOnMonitors(state, POINT{x, y});
    x = end.x;
    y = end.y;
    const POINT from = state.pointer;
    const uint64_t start = state.now;
    const uint64_t steps = std::max<uint64_t>(1, overMs / 10);
    for (uint64_t i = 1; i <= steps; ++i) {
        const auto share = [&](int a, int b) {
            return a + static_cast<int>((static_cast<int64_t>(b - a) * static_cast<int64_t>(i)) /
                                        static_cast<int64_t>(steps));
        };
        const GlideStep step{start + overMs * i / steps, POINT{share(from.x, x), share(from.y, y)}};
        if (state.feeding > 0) {
            state.glide.push_back(step);
            continue;
        }
        advance(step.time - state.now);
        movePointer(step.to.x, step.to.y);
    }
}

POINT Desktop::pointer() const {
    return state_->pointer;
}

void Desktop::press(MouseButton button) {
    State& state = *state_;
    state.buttons[static_cast<size_t>(button)] = true;
    const UINT down = downMessage(button);
    if (state.capture != nullptr) {
        postMouse(state, state.capture, down);
    } else {
        const Hit hit = hitTest(state, state.pointer);
        if (hit.topLevel != nullptr && (state.get(hit.topLevel).style & WS_DISABLED) == 0 &&
            activateOnPress(state, hit, down)) {
            const HWND target = mouseTarget(state, hitTest(state, state.pointer));
            if (target != nullptr) postMouse(state, target, pressMessage(state, target, down));
        }
    }
    settle(state);
}

void Desktop::release(MouseButton button) {
    State& state = *state_;
    state.buttons[static_cast<size_t>(button)] = false;
    const HWND target = mouseTarget(state, hitTest(state, state.pointer));
    if (target != nullptr) postMouse(state, target, upOf(downMessage(button)));
    settle(state);
}

void Desktop::click(int x, int y, MouseButton button) {
    movePointer(x, y);
    press(button);
    release(button);
}

}  // namespace simdesk

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) return FALSE;
    *lpPoint = simdesk::currentState().pointer;
    return TRUE;
}
