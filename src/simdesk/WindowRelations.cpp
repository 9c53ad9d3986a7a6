// Questions about a window and its relatives: whether it exists, shows or takes input, its
// parent, owner and siblings in z-order, the desktop window, and its text.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// Windows' GW_HWNDFIRST and GW_HWNDLAST.
constexpr UINT kFirstSibling = 0;
constexpr UINT kLastSibling = 1;

HWND sibling(const std::vector<HWND>& siblings, HWND window, int step) {
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    if (at == siblings.end()) return nullptr;
    const auto index = (at - siblings.begin()) + step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(siblings.size())) return nullptr;
    return siblings[static_cast<size_t>(index)];
}

HWND related(State& state, const Window& window, UINT relation) {
    const bool root = window.handle == state.desktopWindow;
    const std::vector<HWND>& siblings = root ? state.zOrder : siblingsOf(state, window);
    switch (relation) {
        case kFirstSibling:
            return root || siblings.empty() ? nullptr : siblings.front();
        case kLastSibling:
            return root || siblings.empty() ? nullptr : siblings.back();
        case GW_HWNDNEXT:
            return root ? nullptr : sibling(siblings, window.handle, 1);
        case GW_HWNDPREV:
            return root ? nullptr : sibling(siblings, window.handle, -1);
        case GW_OWNER:
            return window.owner;
        case GW_CHILD: {
            const std::vector<HWND>& children = root ? state.zOrder : window.children;
            return children.empty() ? nullptr : children.front();
        }
        default:
            notImplemented("GetWindow", "relation " + std::to_string(relation));
    }
}

}  // namespace

}  // namespace simdesk

using simdesk::currentState;

BOOL WINAPI IsWindow(HWND hWnd) {
    return currentState().find(hWnd) != nullptr ? TRUE : FALSE;
}

// Visible to the user: it and every window it sits in have WS_VISIBLE.
BOOL WINAPI IsWindowVisible(HWND hWnd) {
    const simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    return window != nullptr && simdesk::visibleOnScreen(state, *window) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
    const simdesk::Window* window = currentState().find(hWnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

// A window being disabled hears WM_CANCELMODE (DefWindowProcA's answer gives up the capture)
// and loses the focus, as on Windows. Returns whether it was disabled before.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
    simdesk::State& state = currentState();
    simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return FALSE;
    const bool wasDisabled = (window->style & WS_DISABLED) != 0;
    if (wasDisabled == !bEnable) return wasDisabled ? TRUE : FALSE;
    if (bEnable) {
        window->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        // The capture is given up by DefWindowProcA's WM_CANCELMODE: a window that answers
        // WM_CANCELMODE itself keeps it.
        simdesk::sendMessage(state, hWnd, WM_CANCELMODE, 0, 0);
        window = state.find(hWnd);
        if (window == nullptr) return FALSE;
        window->style |= WS_DISABLED;
        // Only the window itself loses the focus: a child of it keeps it.
        if (state.focus == hWnd) simdesk::setFocus(state, nullptr);
    }
    simdesk::sendMessage(state, hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

// A child's parent, a pop-up's owner; an overlapped window has none.
HWND WINAPI GetParent(HWND hWnd) {
    const simdesk::Window* window = currentState().find(hWnd);
    if (window == nullptr) return nullptr;
    if (window->child()) return window->parent;
    return (window->style & WS_POPUP) != 0 ? window->owner : nullptr;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return nullptr;
    return simdesk::related(state, *window, uCmd);
}

HWND WINAPI GetDesktopWindow(void) {
    return currentState().desktopWindow;
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
    simdesk::State& state = currentState();
    if (state.find(hWnd) == nullptr) return FALSE;
    return simdesk::sendMessage(state, hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0
               ? TRUE
               : FALSE;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
    simdesk::State& state = currentState();
    if (state.find(hWnd) == nullptr || lpString == nullptr || nMaxCount <= 0) return 0;
    return static_cast<int>(simdesk::sendMessage(state, hWnd, WM_GETTEXT,
                                                 static_cast<WPARAM>(nMaxCount),
                                                 reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
    simdesk::State& state = currentState();
    if (state.find(hWnd) == nullptr) return 0;
    return static_cast<int>(simdesk::sendMessage(state, hWnd, WM_GETTEXTLENGTH, 0, 0));
}
