// A window's longs: its window procedure (subclassing), user data, styles, id, instance,
// owner and the class's extra bytes; and CallWindowProcA, which chains to a saved procedure.
#include <cstring>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool extraSlot(const Window& window, int index) {
    return index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= window.extra.size();
}

LONG_PTR readExtra(const Window& window, int index) {
    LONG_PTR value = 0;
    std::memcpy(&value, window.extra.data() + index, sizeof value);
    return value;
}

void writeExtra(Window& window, int index, LONG_PTR value) {
    std::memcpy(window.extra.data() + index, &value, sizeof value);
}

// Windows refuses to change a window between child and top-level through its style, and
// keeps WS_EX_TOPMOST for SetWindowPos to change.
void setStyle(Window& window, DWORD style) {
    if (((style ^ window.style) & WS_CHILD) != 0)
        notImplemented("SetWindowLongPtrA", "changing WS_CHILD of a window");
    window.style = style;
}

void setExStyle(Window& window, DWORD exStyle) {
    const DWORD topmost = window.exStyle & WS_EX_TOPMOST;
    window.exStyle = (exStyle & ~static_cast<DWORD>(WS_EX_TOPMOST)) | topmost;
}

void setOwner(State& state, Window& window, HWND owner) {
    if (window.child()) notImplemented("SetWindowLongPtrA", "GWLP_HWNDPARENT of a child window");
    Window* ownerWindow = state.find(owner);
    window.owner = ownerWindow != nullptr ? topLevelOf(state, *ownerWindow)->handle : nullptr;
}

bool knownIndex(int index) {
    switch (index) {
        case GWLP_WNDPROC:
        case GWLP_HINSTANCE:
        case GWLP_HWNDPARENT:
        case GWLP_ID:
        case GWL_STYLE:
        case GWL_EXSTYLE:
        case GWLP_USERDATA:
            return true;
        default:
            return index >= 0;
    }
}

}  // namespace

}  // namespace simdesk

using simdesk::currentState;

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (!simdesk::knownIndex(nIndex))
        simdesk::notImplemented("GetWindowLongPtrA", "index " + std::to_string(nIndex));
    if (window == nullptr) return 0;
    switch (nIndex) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(window->instance);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(window->child() ? window->parent : window->owner);
        case GWLP_ID:
            return window->id;
        case GWL_STYLE:
            return static_cast<LONG_PTR>(window->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(window->exStyle);
        case GWLP_USERDATA:
            return window->userData;
        default:
            return simdesk::extraSlot(*window, nIndex) ? simdesk::readExtra(*window, nIndex) : 0;
    }
}

// Returns the previous value, as Windows does; the new window procedure takes effect for the
// next message.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    simdesk::State& state = currentState();
    simdesk::Window* window = state.find(hWnd);
    if (!simdesk::knownIndex(nIndex))
        simdesk::notImplemented("SetWindowLongPtrA", "index " + std::to_string(nIndex));
    if (window == nullptr) return 0;
    const LONG_PTR previous =
        nIndex >= 0 && !simdesk::extraSlot(*window, nIndex) ? 0 : GetWindowLongPtrA(hWnd, nIndex);
    switch (nIndex) {
        case GWLP_WNDPROC:
            if (dwNewLong == 0) return 0;
            window->proc = reinterpret_cast<WNDPROC>(dwNewLong);
            break;
        case GWLP_HINSTANCE:
            window->instance = reinterpret_cast<HINSTANCE>(dwNewLong);
            break;
        case GWLP_HWNDPARENT:
            simdesk::setOwner(state, *window, reinterpret_cast<HWND>(dwNewLong));
            break;
        case GWLP_ID:
            window->id = dwNewLong;
            break;
        case GWL_STYLE:
            simdesk::setStyle(*window, static_cast<DWORD>(dwNewLong));
            break;
        case GWL_EXSTYLE:
            simdesk::setExStyle(*window, static_cast<DWORD>(dwNewLong));
            break;
        case GWLP_USERDATA:
            window->userData = dwNewLong;
            break;
        default:
            if (!simdesk::extraSlot(*window, nIndex)) return 0;
            simdesk::writeExtra(*window, nIndex, dwNewLong);
            break;
    }
    return previous;
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam) {
    if (lpPrevWndFunc == nullptr) return 0;
    return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}
