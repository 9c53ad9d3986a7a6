// Where windows are: frames and client areas, screen and client coordinates, and the
// rectangle and metric calls that answer from them.
#include "simdesk/DesktopState.h"

namespace simdesk {

Insets frameInsets(DWORD style, DWORD exStyle) {
    int edge = 0;
    if ((style & WS_THICKFRAME) != 0) {
        edge = kSizingFrame;
    } else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
        edge = kDialogFrame;
    } else if ((style & WS_BORDER) != 0) {
        edge = kThinBorder;
    }
    if ((exStyle & WS_EX_CLIENTEDGE) != 0) edge += kClientEdge;
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    return Insets{edge, edge + caption, edge, edge};
}

POINT clientOrigin(const State& state, const Window& window) {
    const RECT rect = screenRect(state, window);
    return POINT{rect.left + window.frame.left, rect.top + window.frame.top};
}

RECT screenRect(const State& state, const Window& window) {
    if (!window.child()) return window.rect;
    const Window* parent = state.find(window.parent);
    if (parent == nullptr) return window.rect;
    const POINT origin = clientOrigin(state, *parent);
    return RECT{window.rect.left + origin.x, window.rect.top + origin.y,
                window.rect.right + origin.x, window.rect.bottom + origin.y};
}

RECT screenClientRect(const State& state, const Window& window) {
    const POINT origin = clientOrigin(state, window);
    return RECT{origin.x, origin.y, origin.x + window.clientWidth(),
                origin.y + window.clientHeight()};
}

bool visibleOnScreen(const State& state, const Window& window) {
    for (const Window* at = &window; at != nullptr;
         at = at->child() ? state.find(at->parent) : nullptr) {
        if ((at->style & WS_VISIBLE) == 0) return false;
    }
    return true;
}

Window* topLevelOf(State& state, Window& window) {
    Window* at = &window;
    while (at->child()) {
        Window* parent = state.find(at->parent);
        if (parent == nullptr) break;
        at = parent;
    }
    return at;
}

bool isDescendant(const State& state, HWND ancestor, HWND window) {
    for (const Window* at = state.find(window); at != nullptr && at->child();) {
        if (at->parent == ancestor) return true;
        at = state.find(at->parent);
    }
    return false;
}

bool rectsEqual(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace simdesk

using simdesk::currentState;

BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
    if (lprc == nullptr) return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

// Right and bottom are outside the rectangle.
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
    if (lprc == nullptr) return FALSE;
    return pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
    const simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || lpRect == nullptr) return FALSE;
    *lpRect = simdesk::screenRect(state, *window);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    const simdesk::Window* window = currentState().find(hWnd);
    if (window == nullptr || lpRect == nullptr) return FALSE;
    *lpRect = RECT{0, 0, window->clientWidth(), window->clientHeight()};
    return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (bMenu) simdesk::notImplemented("AdjustWindowRectEx", "menu bars (bMenu TRUE)");
    if (lpRect == nullptr) return FALSE;
    const simdesk::Insets frame = simdesk::frameInsets(dwStyle, dwExStyle);
    lpRect->left -= frame.left;
    lpRect->top -= frame.top;
    lpRect->right += frame.right;
    lpRect->bottom += frame.bottom;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    const simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || lpPoint == nullptr) return FALSE;
    const POINT origin = simdesk::clientOrigin(state, *window);
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    const simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || lpPoint == nullptr) return FALSE;
    const POINT origin = simdesk::clientOrigin(state, *window);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

int WINAPI GetSystemMetrics(int nIndex) {
    const simdesk::State& state = currentState();
    switch (nIndex) {
        case SM_CXSCREEN:
            return state.width;
        case SM_CYSCREEN:
            return state.height;
        case SM_XVIRTUALSCREEN:
            return simdesk::virtualScreen(state).left;
        case SM_YVIRTUALSCREEN:
            return simdesk::virtualScreen(state).top;
        case SM_CXVIRTUALSCREEN:
            return simdesk::virtualScreen(state).right - simdesk::virtualScreen(state).left;
        case SM_CYVIRTUALSCREEN:
            return simdesk::virtualScreen(state).bottom - simdesk::virtualScreen(state).top;
        case SM_CMONITORS:
            return static_cast<int>(state.monitors.size());
        case SM_CYCAPTION:
            return simdesk::kCaptionHeight;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return simdesk::kThinBorder;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return simdesk::kDialogFrame;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return simdesk::kSizingFrame;
        default:
            simdesk::notImplemented("GetSystemMetrics", "index " + std::to_string(nIndex));
    }
}
