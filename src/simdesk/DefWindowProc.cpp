// DefWindowProcA: what Windows does for a message that a window procedure passes on.
// Messages it has nothing to do for answer 0, as on Windows.
#include <algorithm>
#include <cstring>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// The class brush is a brush, or a system colour as COLOR_x + 1.
HBRUSH backgroundBrush(HBRUSH background) {
    const auto value = reinterpret_cast<uintptr_t>(background);
    // Null falls through and is returned as it is, which eraseBackground relies on. COLOR_WINDOW +
    // 1 is 6, so it becomes the system brush for index 5.
    if (value != 0 && value <= COLOR_3DLIGHT + 1)
        return GetSysColorBrush(static_cast<int>(value - 1));
    return background;
}

LRESULT eraseBackground(State& state, const Window& window, HDC dc) {
    const HBRUSH brush = backgroundBrush(state.classes[window.classIndex].background);
    // On Windows an answer of 0 to WM_ERASEBKGND means that the background is still to be erased,
    // so a class without a brush leaves that to the program's painting.
    if (brush == nullptr) return 0;
    const RECT client{0, 0, window.clientWidth(), window.clientHeight()};
    FillRect(dc, &client, brush);
    return 1;
}

// Takes the handle and not a Window, because the WM_MOVE it sends runs program code that may
// destroy the window.
void positionChanged(State& state, HWND handle, const WINDOWPOS& pos) {
    const Window* window = state.find(handle);
    if (window == nullptr) return;
    if ((pos.flags & kSwpNoClientMove) == 0) {
        const POINT origin{window->rect.left + window->frame.left,
                           window->rect.top + window->frame.top};
        sendMessage(state, handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    // Looked up again: the pointer from before WM_MOVE may no longer be valid.
    window = state.find(handle);
    if (window != nullptr && (pos.flags & kSwpNoClientSize) == 0)
        sendMessage(state, handle, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(window->clientWidth(), window->clientHeight()));
}

// The context menu is asked for at the pointer's place on the screen.
void rightButtonUp(State& state, HWND handle, LPARAM lParam) {
    // The macros keep the sign: a release left of the client area while the mouse is captured can
    // carry 0xFFFF, which must be read as -1 and not 65535.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(handle, &point);
    sendMessage(state, handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle),
                MAKELPARAM(point.x, point.y));
}

// The capacity counts the terminating 0, the returned length does not: with a capacity of 5,
// "Notepad" is cut to "Note" and the answer is 4. A capacity of 0 must leave first, or the
// subtraction would wrap to a huge size.
LRESULT copyText(const Window& window, WPARAM capacity, LPARAM buffer) {
    if (capacity == 0 || buffer == 0) return 0;
    const size_t length = std::min(window.text.size(), static_cast<size_t>(capacity) - 1);
    char* target = reinterpret_cast<char*>(buffer);
    std::memcpy(target, window.text.data(), length);
    target[length] = '\0';
    return static_cast<LRESULT>(length);
}

void setText(Window& window, LPARAM text) {
    const char* value = reinterpret_cast<const char*>(text);
    window.text = value != nullptr ? value : "";
}

// The returned brush fills the control's background, and the same colour set on the context keeps
// the cells behind its text matching. It is a system brush, so the caller must not delete it.
LRESULT controlColor(HDC dc, int text, int background) {
    SetTextColor(dc, GetSysColor(text));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

// A child passes these up: its parent decides.
LRESULT toParent(State& state, const Window& window, UINT message, WPARAM wParam, LPARAM lParam,
                 LRESULT otherwise) {
    // A parent that passes the message to DefWindowProcA comes here again, so it climbs until an
    // ancestor gives a nonzero answer or a window that is no child is reached. The window is not
    // touched after the send, as it may be gone by then.
    if (!window.child()) return otherwise;
    const LRESULT answer = sendMessage(state, window.parent, message, wParam, lParam);
    return answer != 0 ? answer : otherwise;
}

// Microsoft's WM_SETCURSOR: the parent decides first; over the client area the class cursor
// of the window under the pointer (wParam, whichever window's DefWindowProcA it reaches) is
// shown, none when its class has none (the program must set it); elsewhere the arrow.
LRESULT setCursor(State& state, const Window& window, WPARAM wParam, LPARAM lParam) {
    // wParam climbs unchanged, so an ancestor's default handling already picks the cursor of the
    // window under the pointer; the rest runs here only if the ancestors answered FALSE.
    if (toParent(state, window, WM_SETCURSOR, wParam, lParam, FALSE) != FALSE) return TRUE;
    const Window* under = state.find(reinterpret_cast<HWND>(wParam));
    if (under == nullptr) return FALSE;
    if (static_cast<short>(LOWORD(lParam)) == HTCLIENT) {
        const HCURSOR cursor = state.classes[under->classIndex].cursor;
        if (cursor == nullptr) return FALSE;
        SetCursor(cursor);
        return TRUE;
    }
    SetCursor(systemCursor(IDC_ARROW));
    return TRUE;
}

}  // namespace

}  // namespace simdesk

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    simdesk::State& state = simdesk::currentState();
    // Good only until a message is sent or the window is destroyed; cases that go on after that
    // must use hWnd.
    simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return 0;
    switch (Msg) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            if (create != nullptr)
                simdesk::setText(*window, reinterpret_cast<LPARAM>(create->lpszName));
            return TRUE;
        }
        case WM_CLOSE:
            DestroyWindow(hWnd);
            return 0;
        // WM_MOVE and WM_SIZE are sent from here, so a window procedure that keeps this message to
        // itself gets neither by this way.
        case WM_WINDOWPOSCHANGED:
            simdesk::positionChanged(state, hWnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
            return 0;
        case WM_ERASEBKGND:
            return simdesk::eraseBackground(state, *window, reinterpret_cast<HDC>(wParam));
        // The empty BeginPaint and EndPaint pair validates the update region; without it Windows
        // would keep asking for WM_PAINT.
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(hWnd, &paint);
            EndPaint(hWnd, &paint);
            return 0;
        }
        case WM_RBUTTONUP:
            simdesk::rightButtonUp(state, hWnd, lParam);
            return 0;
        case WM_CONTEXTMENU:
            return simdesk::toParent(state, *window, Msg, wParam, lParam, 0);
        case WM_MOUSEACTIVATE:
            return simdesk::toParent(state, *window, Msg, wParam, lParam, MA_ACTIVATE);
        case WM_SETCURSOR:
            return simdesk::setCursor(state, *window, wParam, lParam);
        case WM_SETTEXT:
            simdesk::setText(*window, lParam);
            return TRUE;
        case WM_GETTEXT:
            return simdesk::copyText(*window, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(window->text.size());
        case WM_CANCELMODE:
            // Another window's capture is left alone.
            if (state.capture == hWnd) simdesk::releaseCapture(state);
            return 0;
        case WM_ACTIVATE:
            // A nonzero high word means that the window is minimized, and then it gets no focus.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) SetFocus(hWnd);
            return 0;
        case WM_NCHITTEST: {
            // The point is in screen coordinates, hence the screen rectangle. PtInRect leaves out
            // the right and bottom edges: with a client area from 100 to 300, x = 299 hits and 300
            // does not.
            RECT client = simdesk::screenClientRect(state, *window);
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            return PtInRect(&client, point) ? HTCLIENT : 0;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return simdesk::controlColor(reinterpret_cast<HDC>(wParam), COLOR_BTNTEXT,
                                         COLOR_BTNFACE);
        case WM_CTLCOLOREDIT:
            return simdesk::controlColor(reinterpret_cast<HDC>(wParam), COLOR_WINDOWTEXT,
                                         COLOR_WINDOW);
        default:
            return 0;
    }
}
