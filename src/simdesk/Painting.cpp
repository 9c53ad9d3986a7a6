// Painting: each window's update rectangle and erase flag, WM_PAINT made for windows that
// need it when nothing else is queued, BeginPaint/EndPaint (erasing through WM_ERASEBKGND),
// GetDC/ReleaseDC, InvalidateRect, GetUpdateRect and UpdateWindow. Every window draws into its own
// client framebuffer, so a window moved over another never makes the other repaint.
#include <algorithm>

#include "simdesk/DesktopState.h"
#include "simdesk/DeviceContext.h"

namespace simdesk {

namespace {

constexpr Pixel kUnpainted = 0xFFFFFF;

// No clip of the context's own: the surface, the window's client area, is the only bound.
constexpr RECT wholeSurface{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

RECT unite(const RECT& a, const RECT& b) {
    if (a.right <= a.left || a.bottom <= a.top) return b;
    if (b.right <= b.left || b.bottom <= b.top) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT clientBounds(const Window& window) {
    return RECT{0, 0, window.clientWidth(), window.clientHeight()};
}

RECT clipped(const RECT& rect, const RECT& bounds) {
    return RECT{std::max(rect.left, bounds.left), std::max(rect.top, bounds.top),
                std::min(rect.right, bounds.right), std::min(rect.bottom, bounds.bottom)};
}

bool empty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

void invalidate(State& state, Window& window, const RECT& rect, bool erase) {
    const RECT part = clipped(rect, clientBounds(window));
    if (empty(part)) return;
    window.updateRect = window.updatePending ? unite(window.updateRect, part) : part;
    window.updatePending = true;
    window.erasePending = window.erasePending || erase;
    if (!window.paintListed) {
        window.paintListed = true;
        state.paintList.windows.push_back(window.handle);
    }
}

size_t indexIn(const std::vector<HWND>& windows, HWND window) {
    return static_cast<size_t>(std::find(windows.begin(), windows.end(), window) - windows.begin());
}

// The walk that WM_PAINT follows: parents before their children, top-level windows from the
// top, through this program's visible windows only. A window's place in it is the path of
// indices from its top-level window down; false when the walk never reaches it or when it
// lies outside the filter (neither it nor an ancestor).
bool placeInPaintWalk(State& state, const Window& window, HWND filter, std::vector<size_t>& path) {
    path.clear();
    bool inFilter = filter == nullptr;
    const Window* at = &window;
    while (true) {
        if (at->otherProgram || (at->style & WS_VISIBLE) == 0) return false;
        inFilter = inFilter || at->handle == filter;
        if (!at->child()) break;
        const Window* parent = state.find(at->parent);
        if (parent == nullptr) return false;
        path.push_back(indexIn(parent->children, at->handle));
        at = parent;
    }
    const size_t top = indexIn(state.zOrder, at->handle);
    if (top == state.zOrder.size() || !inFilter) return false;
    path.push_back(top);
    std::reverse(path.begin(), path.end());
    return true;
}

// The first window of the walk that needs painting, from the list; windows painted since
// they were listed leave it here. A lone candidate is placed without comparing, so the usual
// case looks at its own ancestors only.
Window* needingPaint(State& state, HWND filter) {
    State::PaintList& list = state.paintList;
    Window* first = nullptr;
    Window* lone = nullptr;
    size_t candidates = 0;
    for (size_t i = 0; i < list.windows.size();) {
        Window* window = state.find(list.windows[i]);
        if (window == nullptr || !window->updatePending) {
            if (window != nullptr) window->paintListed = false;
            list.windows[i] = list.windows.back();
            list.windows.pop_back();
            continue;
        }
        ++i;
        if (++candidates == 1) {
            lone = window;
            continue;
        }
        if (candidates == 2 && placeInPaintWalk(state, *lone, filter, list.best)) first = lone;
        if (!placeInPaintWalk(state, *window, filter, list.candidate)) continue;
        if (first == nullptr || list.candidate < list.best) {
            first = window;
            std::swap(list.best, list.candidate);
        }
    }
    if (candidates == 1 && placeInPaintWalk(state, *lone, filter, list.best)) first = lone;
    return first;
}

HDC openOn(Window& window, const RECT& clip) {
    const HDC dc = openDeviceContext(window.surface, POINT{0, 0}, clip, &window.textsDrawn);
    window.openDcs.push_back(dc);
    return dc;
}

bool closeOn(Window& window, HDC dc) {
    const auto found = std::find(window.openDcs.begin(), window.openDcs.end(), dc);
    if (found == window.openDcs.end()) return false;
    window.openDcs.erase(found);
    closeDeviceContext(dc);
    return true;
}

void paintNow(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr || !visibleOnScreen(state, *window)) return;
    if (window->updatePending && !window->otherProgram) {
        sendMessage(state, handle, WM_PAINT, 0, 0);
        window = state.find(handle);
        if (window == nullptr) return;
        window->updatePending = window->erasePending = false;
    }
    const std::vector<HWND> children = window->children;
    for (HWND child : children) paintNow(state, child);
}

}  // namespace

// Showing a window erases it (and its children) at once, inside the call that shows it, as on
// Windows: the WM_PAINT that follows has nothing more to erase.
void eraseNow(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr || window->otherProgram || !visibleOnScreen(state, *window)) return;
    if (window->updatePending && window->erasePending) {
        const HDC dc = openOn(*window, window->updateRect);
        const LRESULT erased =
            sendMessage(state, handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        window = state.find(handle);
        if (window == nullptr) return;
        closeOn(*window, dc);
        // A window that did not erase is asked again by BeginPaint, which then tells it so.
        if (erased != 0) window->erasePending = false;
    }
    const std::vector<HWND> children = window->children;
    for (HWND child : children) eraseNow(state, child);
}

void invalidateClient(State& state, Window& window, bool erase) {
    invalidate(state, window, clientBounds(window), erase);
}

// Microsoft's class styles: CS_HREDRAW and CS_VREDRAW redraw the whole client area when the
// width or the height changes; otherwise only what the resize uncovered needs painting.
void invalidateResized(State& state, Window& window, int oldWidth, int oldHeight) {
    const UINT style = state.classes[window.classIndex].style;
    const int width = window.clientWidth();
    const int height = window.clientHeight();
    if (((style & CS_HREDRAW) != 0 && width != oldWidth) ||
        ((style & CS_VREDRAW) != 0 && height != oldHeight)) {
        invalidateClient(state, window, true);
        return;
    }
    if (width > oldWidth) invalidate(state, window, RECT{oldWidth, 0, width, height}, true);
    if (height > oldHeight) invalidate(state, window, RECT{0, oldHeight, width, height}, true);
}

// The bounds of what `now` holds outside `before`.
RECT outside(const RECT& now, const RECT& before) {
    const RECT common = clipped(now, before);
    if (empty(common)) return now;
    RECT bounds{};
    const RECT strips[] = {{now.left, now.top, now.right, common.top},
                           {now.left, common.bottom, now.right, now.bottom},
                           {now.left, now.top, common.left, now.bottom},
                           {common.right, now.top, now.right, now.bottom}};
    for (const RECT& strip : strips) {
        if (!empty(strip)) bounds = unite(bounds, strip);
    }
    return bounds;
}

// A screen area awaits painting in the window and its children, each where it covers them.
void invalidateOnScreen(State& state, Window& window, const RECT& area) {
    const RECT client = screenClientRect(state, window);
    const RECT part = clipped(area, client);
    if (empty(part)) return;
    invalidate(state, window,
               RECT{part.left - client.left, part.top - client.top, part.right - client.left,
                    part.bottom - client.top},
               true);
    for (HWND child : window.children) {
        Window* found = state.find(child);
        if (found != nullptr && (found->style & WS_VISIBLE) != 0)
            invalidateOnScreen(state, *found, area);
    }
}

RECT shownPart(const State& state, const Window& window) {
    const RECT client = screenClientRect(state, window);
    const RECT shown = clipped(client, virtualScreen(state));
    if (empty(shown)) return RECT{};
    return RECT{shown.left - client.left, shown.top - client.top, shown.right - client.left,
                shown.bottom - client.top};
}

// As Wine does (the redraw probe): what lies off the screen is not kept, so the part of a
// top-level window's client area that a move or resize brings onto the screen awaits painting,
// with its children's, and its frame is painted again by BeginPaint. (Wine keeps whole
// 32-pixel bands of a window that stands partly off the screen: its surface's grain.)
void invalidateBroughtOn(State& state, Window& window, const RECT& shownBefore) {
    if (window.child() || window.otherProgram || (window.style & WS_VISIBLE) == 0) return;
    const RECT brought = outside(shownPart(state, window), shownBefore);
    if (empty(brought)) return;
    const POINT origin = clientOrigin(state, window);
    invalidateOnScreen(state, window,
                       RECT{brought.left + origin.x, brought.top + origin.y,
                            brought.right + origin.x, brought.bottom + origin.y});
    window.framePending = true;
}

// Inside a resizing SetWindowPos, as Windows does: the frame (WM_NCPAINT, the whole of it)
// and the background of what needs painting, before WM_WINDOWPOSCHANGED; WM_PAINT comes later.
void redrawNow(State& state, HWND handle) {
    Window* window = state.find(handle);
    if (window == nullptr || window->otherProgram || !visibleOnScreen(state, *window) ||
        !window->updatePending)
        return;
    window->framePending = false;
    sendMessage(state, handle, WM_NCPAINT, 1, 0);
    eraseNow(state, handle);
}

void invalidateTree(State& state, Window& window) {
    invalidateClient(state, window, true);
    for (HWND child : window.children) {
        Window* found = state.find(child);
        if (found != nullptr) invalidateTree(state, *found);
    }
}

bool takePaintMessage(State& state, MSG& message, HWND filter) {
    Window* window = needingPaint(state, filter);
    if (window == nullptr) return false;
    message = MSG{window->handle, WM_PAINT, 0, 0, static_cast<DWORD>(state.now), state.pointer};
    return true;
}

// Microsoft's SetWindowPos (SWP_NOCOPYBITS): without that flag the valid contents of the
// client area are kept through a resize, at the client area's top left (WM_NCCALCSIZE's
// default), and only what the resize uncovered is new, to be painted (invalidateResized).
// Other programs' windows draw themselves: the renderer paints them.
void resizeSurface(Window& window) {
    if (window.otherProgram) return;
    window.surface.resizeKeeping(window.clientWidth(), window.clientHeight(), kUnpainted);
}

void closeWindowDcs(Window& window) {
    for (HDC dc : window.openDcs) closeDeviceContext(dc);
    window.openDcs.clear();
}

}  // namespace simdesk

using simdesk::currentState;

// Validates the window, erases first when asked, and starts a new list of the texts drawn.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    simdesk::State& state = currentState();
    simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || lpPaint == nullptr) return nullptr;
    *lpPaint = PAINTSTRUCT{};
    lpPaint->rcPaint = window->updatePending ? window->updateRect : RECT{};
    const bool erase = window->updatePending && window->erasePending;
    const bool frame = window->framePending;
    window->updatePending = window->erasePending = window->framePending = false;
    window->textsDrawn.clear();
    lpPaint->hdc = simdesk::openOn(*window, lpPaint->rcPaint);
    if (frame) simdesk::sendMessage(state, hWnd, WM_NCPAINT, 1, 0);
    if (erase) {
        const LRESULT erased = simdesk::sendMessage(state, hWnd, WM_ERASEBKGND,
                                                    reinterpret_cast<WPARAM>(lpPaint->hdc), 0);
        lpPaint->fErase = erased == 0 ? TRUE : FALSE;
    }
    return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    simdesk::Window* window = currentState().find(hWnd);
    if (window == nullptr || lpPaint == nullptr) return FALSE;
    return simdesk::closeOn(*window, lpPaint->hdc) ? TRUE : FALSE;
}

// The context follows the window while it is held: drawing is clipped to the client area as
// it is at the time of drawing, not as it was when the context was taken.
HDC WINAPI GetDC(HWND hWnd) {
    if (hWnd == nullptr) simdesk::notImplemented("GetDC", "the screen's device context");
    simdesk::Window* window = currentState().find(hWnd);
    if (window == nullptr) return nullptr;
    return simdesk::openOn(*window, simdesk::wholeSurface);
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
    simdesk::Window* window = currentState().find(hWnd);
    return window != nullptr && simdesk::closeOn(*window, hDC) ? 1 : 0;
}

// A null window invalidates every window, as on Windows.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    simdesk::State& state = currentState();
    if (hWnd == nullptr) {
        for (auto& slot : state.slots) {
            if (slot->live) simdesk::invalidateClient(state, *slot, bErase != FALSE);
        }
        return TRUE;
    }
    simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return FALSE;
    simdesk::invalidate(state, *window,
                        lpRect != nullptr ? *lpRect : simdesk::clientBounds(*window),
                        bErase != FALSE);
    return TRUE;
}

// The bounds of what awaits painting, in client coordinates; empty when nothing does.
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    if (bErase != FALSE) simdesk::notImplemented("GetUpdateRect", "erasing (bErase TRUE)");
    const simdesk::Window* window = currentState().find(hWnd);
    const bool pending = window != nullptr && window->updatePending;
    if (lpRect != nullptr) *lpRect = pending ? window->updateRect : RECT{};
    return pending ? TRUE : FALSE;
}

// Paints the window and its children at once, past the queue.
BOOL WINAPI UpdateWindow(HWND hWnd) {
    simdesk::State& state = currentState();
    if (state.find(hWnd) == nullptr) return FALSE;
    simdesk::paintNow(state, hWnd);
    return TRUE;
}
