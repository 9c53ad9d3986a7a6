// Moving, sizing, restacking, showing and hiding through one path, SetWindowPos's: every call
// sends WM_WINDOWPOSCHANGING and then WM_WINDOWPOSCHANGED synchronously, even when nothing
// changes, so a handler that moves the window re-enters the window procedure before the call
// returns, exactly as the layers above expect of Windows.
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

// The WINDOWPOS as Windows hands it to WM_WINDOWPOSCHANGING: the current place where the
// flags keep it, and no show or hide flag that would change nothing.
WINDOWPOS proposal(const Window& window, HWND insertAfter, int x, int y, int cx, int cy,
                   UINT flags) {
    WINDOWPOS pos{window.handle, insertAfter, x, y, cx, cy, flags};
    if ((flags & SWP_NOMOVE) != 0) {
        pos.x = window.rect.left;
        pos.y = window.rect.top;
    }
    if ((flags & SWP_NOSIZE) != 0) {
        pos.cx = window.width();
        pos.cy = window.height();
    }
    const bool visible = (window.style & WS_VISIBLE) != 0;
    if (visible) pos.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    if (!visible) pos.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
    // Activation belongs to top-level windows of this program.
    if (window.child() || window.otherProgram) pos.flags |= SWP_NOACTIVATE;
    return pos;
}

struct Applied {
    RECT before{};
    bool hidden = false;
};

// Makes the change, and adds the flags that say what did not change for WM_WINDOWPOSCHANGED.
Applied apply(State& state, Window& window, WINDOWPOS& pos) {
    Applied applied{screenRect(state, window), false};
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
        invalidateClient(state, window, true);
    }
    if ((pos.flags & SWP_SHOWWINDOW) != 0) {
        window.style |= WS_VISIBLE;
        invalidateTree(state, window);
    }
    if ((pos.flags & SWP_HIDEWINDOW) != 0) {
        window.style &= ~static_cast<DWORD>(WS_VISIBLE);
        applied.hidden = true;
    }
    const bool clientMoved = window.rect.left + window.frame.left != oldRect.left + oldFrame.left ||
                             window.rect.top + window.frame.top != oldRect.top + oldFrame.top;
    if (!clientMoved) pos.flags |= kSwpNoClientMove;
    if (!sized) pos.flags |= kSwpNoClientSize;
    return applied;
}

void logChange(State& state, const Window& window, const WINDOWPOS& pos, const RECT& before,
               const char* call, bool explicitCall) {
    if (window.child()) return;
    const UINT still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    if (!explicitCall && (pos.flags & still) == still) return;
    TraceEntry entry;
    entry.kind = TraceEntry::Kind::windowChange;
    entry.call = call;
    entry.change.window = window.handle;
    entry.change.before = before;
    entry.change.after = screenRect(state, window);
    entry.change.restacked = (pos.flags & SWP_NOZORDER) == 0;
    entry.change.insertAfter = entry.change.restacked ? pos.hwndInsertAfter : nullptr;
    entry.windowName = windowName(state, window.handle);
    if (entry.change.restacked) entry.insertAfterName = windowName(state, pos.hwndInsertAfter);
    logEntry(state, std::move(entry));
}

void activateAfter(State& state, HWND handle, const WINDOWPOS& pos, bool hidden) {
    Window* window = state.find(handle);
    if (window == nullptr) return;
    if (hidden) {
        if (state.active == handle) activateNext(state, handle);
        return;
    }
    if ((pos.flags & SWP_NOACTIVATE) != 0 || (window->style & WS_VISIBLE) == 0) return;
    if ((window->exStyle & WS_EX_NOACTIVATE) != 0 || state.active == handle) return;
    activate(state, handle, WA_ACTIVE, false);
}

}  // namespace

BOOL placeWindow(State& state, HWND handle, HWND insertAfter, int x, int y, int cx, int cy,
                 UINT flags, const char* call) {
    Window* window = state.find(handle);
    if (window == nullptr) return FALSE;
    if ((flags & ~kSupportedFlags) != 0)
        notImplemented(call, "SWP_ flags " + hex(flags & ~kSupportedFlags));
    WINDOWPOS pos = proposal(*window, insertAfter, x, y, cx, cy, flags);
    sendMessage(state, handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    window = state.find(handle);
    if (window == nullptr) return FALSE;
    const Applied applied = apply(state, *window, pos);
    logChange(state, *window, pos, applied.before, call,
              std::strcmp(call, "MoveWindow") == 0 || std::strcmp(call, "SetWindowPos") == 0);
    sendMessage(state, handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    activateAfter(state, handle, pos, applied.hidden);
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
