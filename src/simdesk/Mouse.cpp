// The pointer and its buttons as the user moves and presses them: each change is an input
// event, queued for this program when its window is under the pointer or its capture takes it
// (InputQueue.cpp makes the message when the program takes it), else taken at once by the
// other program's window or the bare desktop beneath, a press there activating it. Hit-testing
// by z-order down to the deepest visible, enabled child under the pointer.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool contains(const RECT& rect, POINT point) {
    return PtInRect(&rect, point) != FALSE;
}

bool passedThrough(const State& state, HWND handle, const std::vector<HWND>& passed) {
    return std::any_of(passed.begin(), passed.end(), [&](HWND through) {
        return handle == through || isDescendant(state, through, handle);
    });
}

bool takesPoint(State& state, HWND handle, POINT point, const std::vector<HWND>& passed) {
    const Window* window = state.find(handle);
    return window != nullptr && (window->style & WS_VISIBLE) != 0 &&
           (window->style & WS_DISABLED) == 0 && contains(screenRect(state, *window), point) &&
           !passedThrough(state, handle, passed);
}

HWND childAt(State& state, const Window& parent, POINT point, const std::vector<HWND>& passed) {
    if (!contains(screenClientRect(state, parent), point)) return nullptr;
    for (HWND handle : parent.children) {
        if (takesPoint(state, handle, point, passed)) return handle;
    }
    return nullptr;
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

bool anyButton(const State& state) {
    return std::any_of(state.buttons.begin(), state.buttons.end(), [](bool down) { return down; });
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

UINT buttonKey(MouseButton button) {
    switch (button) {
        case MouseButton::left:
            return VK_LBUTTON;
        case MouseButton::right:
            return VK_RBUTTON;
        default:
            return VK_MBUTTON;
    }
}

// Whether a button is down that was pressed into this program: the capture then takes the
// pointer anywhere.
bool heldHere(const State& state) {
    return state.pressedHere && anyButton(state);
}

void queueMouse(State& state, UINT message, UINT key, bool held) {
    const bool here = queueInput(
        state, InputEvent{message, key, 0, mouseKeys(state), held, state.pointer, state.now});
    if (key != 0 && message != WM_LBUTTONUP && message != WM_RBUTTONUP && message != WM_MBUTTONUP &&
        !held)
        state.pressedHere = here;
    if (!anyButton(state)) state.pressedHere = false;
}

}  // namespace

Hit hitTest(State& state, POINT point, const std::vector<HWND>& passed) {
    Hit hit;
    for (HWND handle : state.zOrder) {
        const Window* window = state.find(handle);
        if (window == nullptr || (window->style & WS_VISIBLE) == 0 ||
            !contains(screenRect(state, *window), point))
            continue;
        // What the window's region leaves out belongs to the windows beneath.
        const std::optional<RECT> region = regionOnScreen(state, *window);
        if (region && !contains(*region, point)) continue;
        hit.topLevel = hit.target = handle;
        for (HWND child = childAt(state, *window, point, passed); child != nullptr;
             child = childAt(state, state.get(child), point, passed))
            hit.target = child;
        return hit;
    }
    return hit;
}

void deliverPointer(State& state) {
    queueMouse(state, WM_MOUSEMOVE, 0, heldHere(state));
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
    const bool held = heldHere(state);
    state.buttons[static_cast<size_t>(button)] = true;
    queueMouse(state, downMessage(button), buttonKey(button), held);
    settle(state);
}

void Desktop::release(MouseButton button) {
    State& state = *state_;
    const bool held = heldHere(state);
    state.buttons[static_cast<size_t>(button)] = false;
    queueMouse(state, downMessage(button) + 1, buttonKey(button), held);  // WM_xBUTTONUP
    settle(state);
}

void Desktop::click(int x, int y, MouseButton button) {
    movePointer(x, y);
    press(button);
    release(button);
}

void Desktop::setDispatchAtOnce(bool atOnce) {
    state_->dispatchAtOnce = atOnce;
}

}  // namespace simdesk

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    if (lpPoint == nullptr) return FALSE;
    *lpPoint = simdesk::currentState().pointer;
    return TRUE;
}
