// Creating and destroying windows, with Windows' messages in Windows' order: WM_NCCREATE,
// WM_CREATE, WM_SIZE and WM_MOVE, then showing; on destruction hiding, the owned windows, then
// WM_DESTROY to the window and its children (parents first) and WM_NCDESTROY (children first).
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr int kCascadeStep = 24;

// CW_USEDEFAULT for an overlapped window: a cascade from the top-left, half the screen large.
void placeByDefault(State& state, DWORD style, int& x, int& y, int& width, int& height) {
    const bool child = (style & WS_CHILD) != 0;
    const bool popup = (style & WS_POPUP) != 0;
    if (x == CW_USEDEFAULT) {
        const int step = (state.defaultPlacements++ % 8) * kCascadeStep;
        x = child || popup ? 0 : 40 + step;
        y = child || popup ? 0 : 40 + step;
    }
    if (width == CW_USEDEFAULT) {
        width = child || popup ? 0 : state.width / 2;
        height = child || popup ? 0 : state.height / 2;
    }
}

void link(State& state, Window& window) {
    if (window.child()) {
        // New children go beneath their siblings: creation order is z-order (and tab order).
        state.get(window.parent).children.push_back(window.handle);
        return;
    }
    restack(state, window, HWND_TOP);
}

void unlink(State& state, const Window& window) {
    std::vector<HWND>& siblings = siblingsOf(state, window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
}

LPARAM pointAsLParam(int x, int y) {
    return MAKELPARAM(x, y);
}

enum class Creation { made, refusedBeforeCreate, refused };

// What CreateWindowExA sends once the window exists and before it is shown. A window refused
// by WM_NCCREATE or by WM_CREATE only gets WM_NCDESTROY.
Creation sendCreationMessages(State& state, HWND handle, CREATESTRUCTA& create) {
    if (sendMessage(state, handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0)
        return Creation::refusedBeforeCreate;
    if (state.find(handle) == nullptr) return Creation::refused;
    if (sendMessage(state, handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
        return Creation::refused;
    Window* window = state.find(handle);
    if (window == nullptr) return Creation::refused;
    const LPARAM size = pointAsLParam(window->clientWidth(), window->clientHeight());
    sendMessage(state, handle, WM_SIZE, SIZE_RESTORED, size);
    window = state.find(handle);
    if (window == nullptr) return Creation::refused;
    POINT origin{window->rect.left + window->frame.left, window->rect.top + window->frame.top};
    sendMessage(state, handle, WM_MOVE, 0, pointAsLParam(origin.x, origin.y));
    return state.find(handle) != nullptr ? Creation::made : Creation::refused;
}

void freeWindowTree(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr) return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) freeWindowTree(state, child);
    killWindowTimers(state, handle);
    dropHotKeys(state, handle);
    sendMessage(state, handle, WM_NCDESTROY, 0, 0);
    window = state.find(handle);
    if (window == nullptr) return;
    unlink(state, *window);
    if (state.focus == handle) state.focus = nullptr;
    if (state.capture == handle) state.capture = nullptr;
    if (state.active == handle) state.active = nullptr;
    state.shell.windowDestroyed(handle);
    --state.classes[window->classIndex].liveWindows;
    releaseWindow(state, *window);
}

void sendDestroyMessages(State& state, HWND handle) {
    // The capture goes with its window, and nobody is told.
    if (state.capture != nullptr &&
        (state.capture == handle || isDescendant(state, handle, state.capture)))
        state.capture = nullptr;
    if (state.focus != nullptr &&
        (state.focus == handle || isDescendant(state, handle, state.focus)))
        setFocus(state, nullptr);
    sendMessage(state, handle, WM_DESTROY, 0, 0);
    Window* window = state.find(handle);
    if (window == nullptr) return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) sendDestroyMessages(state, child);
}

void hideForDestruction(State& state, Window& window) {
    if ((window.style & WS_VISIBLE) == 0) return;
    if (window.child()) {
        ShowWindow(window.handle, SW_HIDE);
        return;
    }
    placeWindow(state, window.handle, nullptr, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE,
                "DestroyWindow");
}

void destroyOwnedWindows(State& state, HWND owner) {
    const std::vector<HWND> topLevel = state.zOrder;
    for (HWND handle : topLevel) {
        const Window* window = state.find(handle);
        if (window != nullptr && window->owner == owner) destroyWindow(state, handle);
    }
}

}  // namespace

HWND createWindow(State& state, DWORD exStyle, WindowClass& windowClass, LPCSTR name, DWORD style,
                  RECT rect, HWND parent, HWND owner, HMENU menu, HINSTANCE instance, LPVOID param,
                  bool otherProgram) {
    Window& window = allocateWindow(state);
    const HWND handle = window.handle;
    window.classIndex = static_cast<size_t>(&windowClass - state.classes.data());
    window.proc = windowClass.proc;
    window.style = style & ~static_cast<DWORD>(WS_VISIBLE);
    window.exStyle = exStyle;
    window.parent = (style & WS_CHILD) != 0 ? parent : nullptr;
    window.owner = owner;
    window.instance = instance;
    window.id = (style & WS_CHILD) != 0 ? reinterpret_cast<LONG_PTR>(menu) : 0;
    window.extra.assign(static_cast<size_t>(windowClass.windowExtra), 0);
    window.rect = rect;
    window.frame = frameInsets(style, exStyle);
    window.otherProgram = otherProgram;
    ++windowClass.liveWindows;
    resizeSurface(window);
    link(state, window);
    invalidateClient(state, window, true);

    CREATESTRUCTA create{param,
                         instance,
                         menu,
                         parent != nullptr ? parent : owner,
                         rect.bottom - rect.top,
                         rect.right - rect.left,
                         rect.top,
                         rect.left,
                         static_cast<LONG>(style),
                         name,
                         windowClass.name.c_str(),
                         exStyle};
    const Creation creation = sendCreationMessages(state, handle, create);
    if (creation != Creation::made) {
        if (state.find(handle) != nullptr) freeWindowTree(state, handle);
        return nullptr;
    }
    if ((style & WS_VISIBLE) != 0) ShowWindow(handle, SW_SHOW);
    return state.find(handle) != nullptr ? handle : nullptr;
}

BOOL destroyWindow(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr || window->destroying) return FALSE;
    window->destroying = true;
    hideForDestruction(state, *window);
    window = state.find(handle);
    if (window == nullptr) return TRUE;
    if (!window->child()) destroyOwnedWindows(state, handle);
    if (state.active == handle) activateNext(state, handle);
    if (state.find(handle) == nullptr) return TRUE;
    sendDestroyMessages(state, handle);
    freeWindowTree(state, handle);
    return TRUE;
}

}  // namespace simdesk

using simdesk::currentState;

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam) {
    simdesk::State& state = currentState();
    simdesk::WindowClass* windowClass = simdesk::findClass(state, lpClassName);
    if (windowClass == nullptr) return nullptr;
    if ((dwStyle & (WS_MAXIMIZE | WS_MINIMIZE)) != 0)
        simdesk::notImplemented("CreateWindowExA", "WS_MAXIMIZE and WS_MINIMIZE");
    const bool child = (dwStyle & WS_CHILD) != 0;
    const simdesk::Window* parent = state.find(hWndParent);
    if (child && parent == nullptr) return nullptr;  // a child needs a parent
    if (hWndParent != nullptr && parent == nullptr) return nullptr;
    if (!child && hMenu != nullptr) simdesk::notImplemented("CreateWindowExA", "menu bars");
    // Windows gives every overlapped window a caption, and owns a window by the top-level
    // window of the one named as its parent.
    if ((dwStyle & (WS_POPUP | WS_CHILD)) == 0) {
        dwStyle |= WS_CAPTION | WS_CLIPSIBLINGS;
        dwExStyle |= WS_EX_WINDOWEDGE;
    }
    HWND owner = nullptr;
    if (!child && parent != nullptr)
        owner = simdesk::topLevelOf(state, state.get(hWndParent))->handle;
    simdesk::placeByDefault(state, dwStyle, X, Y, nWidth, nHeight);
    const RECT rect{X, Y, X + std::max(nWidth, 0), Y + std::max(nHeight, 0)};
    return simdesk::createWindow(state, dwExStyle, *windowClass, lpWindowName, dwStyle, rect,
                                 child ? hWndParent : nullptr, owner, hMenu, hInstance, lpParam,
                                 false);
}

// Another program's windows cannot be destroyed from this one.
BOOL WINAPI DestroyWindow(HWND hWnd) {
    simdesk::State& state = currentState();
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || window->otherProgram) return FALSE;
    return simdesk::destroyWindow(state, hWnd);
}
