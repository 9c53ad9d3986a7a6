// Moving, sizing, restacking, showing and hiding through one path, SetWindowPos's: every call
// sends WM_WINDOWPOSCHANGING with the caller's values, and WM_WINDOWPOSCHANGED with what
// changed unless nothing did, synchronously, so a handler that moves the window re-enters the
// window procedure before the call returns, as on Windows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr UINT kSupportedFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW |
                                 SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_SHOWWINDOW |
                                 SWP_HIDEWINDOW | SWP_NOOWNERZORDER;

std::string hex(UINT value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The WINDOWPOS as Windows hands it to WM_WINDOWPOSCHANGING: the caller's values as they
// stand, also those that the flags say to ignore.
WINDOWPOS proposal(const Window& window, HWND insertAfter, int x, int y, int cx, int cy,
                   UINT flags) {
    WINDOWPOS pos{window.handle, insertAfter, x, y, cx, cy, flags};
    // Activation belongs to top-level windows of this program.
    if (window.child() || window.otherProgram) pos.flags |= SWP_NOACTIVATE;
    return pos;
}

// Whether `insertAfter` would leave the window where it stands: HWND_TOP for the first of its
// siblings, HWND_BOTTOM for the last (above the bare desktop) that is not topmost, the window
// itself, or the window just above it.
bool stackedAlready(const State& state, const Window& window, HWND insertAfter,
                    const std::vector<HWND>& siblings) {
    const auto at = std::find(siblings.begin(), siblings.end(), window.handle);
    if (at == siblings.end()) return false;
    if (insertAfter == HWND_TOP) return at == siblings.begin();
    if (insertAfter == HWND_BOTTOM) {
        const auto next = at + 1;
        const bool last = next == siblings.end() || *next == state.shellWindow;
        return last && !window.topmost();
    }
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) return false;
    return insertAfter == window.handle || (at != siblings.begin() && *(at - 1) == insertAfter);
}

// What Windows settles after WM_WINDOWPOSCHANGING, so that WM_WINDOWPOSCHANGED says what does
// not change: SWP_NOMOVE, SWP_NOSIZE and SWP_NOZORDER for what stays as it was, no show flag
// that changes nothing, and SWP_NOREDRAW for a window that stays hidden.
void settleFlags(State& state, const Window& window, WINDOWPOS& pos) {
    if ((window.style & WS_VISIBLE) != 0) {
        pos.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    } else {
        pos.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
        if ((pos.flags & SWP_SHOWWINDOW) == 0) pos.flags |= SWP_NOREDRAW;
    }
    if ((pos.flags & SWP_NOMOVE) == 0 && pos.x == window.rect.left && pos.y == window.rect.top)
        pos.flags |= SWP_NOMOVE;
    if ((pos.flags & SWP_NOSIZE) == 0 && pos.cx == window.width() && pos.cy == window.height())
        pos.flags |= SWP_NOSIZE;
    if ((pos.flags & SWP_NOZORDER) == 0 &&
        stackedAlready(state, window, pos.hwndInsertAfter, siblingsOf(state, window)))
        pos.flags |= SWP_NOZORDER;
}

// A call that, settled, changes nothing sends no WM_WINDOWPOSCHANGED.
bool changesNothing(const WINDOWPOS& pos) {
    const UINT still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    return (pos.flags & (still | SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)) == still;
}

struct Applied {
    RECT before{};
    bool resized = false;  // the client area changed its size
};

// Makes the change, and adds the flags that say what did not change for WM_WINDOWPOSCHANGED.
Applied apply(State& state, Window& window, WINDOWPOS& pos) {
    Applied applied{screenRect(state, window)};
    const RECT shownBefore = shownPart(state, window);
    const RECT oldRect = window.rect;
    const Insets oldFrame = window.frame;
    const int oldClientWidth = window.clientWidth();
    const int oldClientHeight = window.clientHeight();
    if ((pos.flags & SWP_NOMOVE) == 0) {
        window.rect.right = pos.x + window.width();
        window.rect.bottom = pos.y + window.height();
        window.rect.left = pos.x;
        window.rect.top = pos.y;
    }
    if ((pos.flags & SWP_NOSIZE) == 0) {
        window.rect.right = window.rect.left + std::max(pos.cx, 0);
        window.rect.bottom = window.rect.top + std::max(pos.cy, 0);
    }
    if ((pos.flags & SWP_FRAMECHANGED) != 0)
        window.frame = frameInsets(window.style, window.exStyle);
    if ((pos.flags & SWP_NOZORDER) == 0) restack(state, window, pos.hwndInsertAfter);
    const bool sized =
        window.clientWidth() != oldClientWidth || window.clientHeight() != oldClientHeight;
    if (sized) {
        resizeSurface(window);
        if ((pos.flags & SWP_NOREDRAW) == 0)
            invalidateResized(state, window, oldClientWidth, oldClientHeight);
    }
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        window.style |= WS_VISIBLE;
        invalidateTree(state, window);
    }
    if ((pos.flags & SWP_HIDEWINDOW) != 0) window.style &= ~static_cast<DWORD>(WS_VISIBLE);
    if ((pos.flags & (SWP_NOREDRAW | SWP_SHOWWINDOW)) == 0 &&
        (pos.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        invalidateBroughtOn(state, window, shownBefore);
    const bool clientMoved = window.rect.left + window.frame.left != oldRect.left + oldFrame.left ||
                             window.rect.top + window.frame.top != oldRect.top + oldFrame.top;
    if (!clientMoved) pos.flags |= kSwpNoClientMove;
    if (!sized) pos.flags |= kSwpNoClientSize;
    applied.resized = sized;
    return applied;
}

// The log holds the restack as the caller asked for it, also one that left the window where
// it stood.
void logChange(State& state, const Window& window, const WINDOWPOS& pos, const WINDOWPOS& asked,
               const RECT& before, const char* call, bool explicitCall) {
    if (window.child() || !tracing(state)) return;
    const UINT still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    if (!explicitCall && (pos.flags & still) == still) return;
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::windowChange;
    entry.call = call;
    entry.change.window = window.handle;
    entry.change.before = before;
    entry.change.after = screenRect(state, window);
    entry.change.restacked = (asked.flags & SWP_NOZORDER) == 0;
    entry.change.insertAfter = entry.change.restacked ? asked.hwndInsertAfter : nullptr;
    entry.windowName = windowName(state, window.handle);
    if (entry.change.restacked) entry.insertAfterName = windowName(state, asked.hwndInsertAfter);
    logEntry(state, std::move(entry));
}

// A window shown or placed without SWP_NOACTIVATE is activated inside the call, before
// WM_WINDOWPOSCHANGED; WS_EX_NOACTIVATE keeps only clicks and hand-overs away.
void activateInside(State& state, HWND handle, const WINDOWPOS& pos) {
    const Window* window = state.find(handle);
    if (window == nullptr || (pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) != 0) return;
    if ((window->style & WS_VISIBLE) == 0 || state.active == handle) return;
    activate(state, handle, WA_ACTIVE, false);
}

}  // namespace

BOOL placeWindow(State& state, HWND handle, HWND insertAfter, int x, int y, int cx, int cy,
                 UINT flags, const char* call) {
    Window* window = state.find(handle);
    if (window == nullptr) return FALSE;
    if ((flags & ~kSupportedFlags) != 0)
        notImplemented(call, "SWP_ flags " + hex(flags & ~kSupportedFlags));
    // The DPI of the place it leaves, so that arriving at another is a change.
    if (window->dpi == 0 && !window->child()) followWindowDpi(state, handle);
    window = state.find(handle);
    if (window == nullptr) return FALSE;
    WINDOWPOS pos = proposal(*window, insertAfter, x, y, cx, cy, flags);
    sendMessage(state, handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    window = state.find(handle);
    if (window == nullptr) return FALSE;
    const WINDOWPOS asked = pos;
    settleFlags(state, *window, pos);
    const Applied applied = apply(state, *window, pos);
    logChange(state, *window, pos, asked, applied.before, call,
              std::strcmp(call, "MoveWindow") == 0 || std::strcmp(call, "SetWindowPos") == 0 ||
                  std::strcmp(call, "SetWindowRgn") == 0);
    activateInside(state, handle, pos);
    if ((pos.flags & SWP_SHOWWINDOW) != 0) eraseNow(state, handle);
    if (applied.resized && (pos.flags & SWP_NOREDRAW) == 0) redrawNow(state, handle);
    window = state.find(handle);
    if (window == nullptr || changesNothing(pos)) return TRUE;
    // WM_WINDOWPOSCHANGED tells where the window now stands.
    pos.x = window->rect.left;
    pos.y = window->rect.top;
    pos.cx = window->width();
    pos.cy = window->height();
    sendMessage(state, handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    window = state.find(handle);
    if (window != nullptr && !window->child()) followWindowDpi(state, handle);
    return TRUE;
}

}  // namespace simdesk

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : SWP_NOREDRAW);
    return simdesk::placeWindow(simdesk::currentState(), hWnd, nullptr, X, Y, nWidth, nHeight,
                                flags, "MoveWindow");
}

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                         UINT uFlags) {
    return simdesk::placeWindow(simdesk::currentState(), hWnd, hWndInsertAfter, X, Y, cx, cy,
                                uFlags, "SetWindowPos");
}
