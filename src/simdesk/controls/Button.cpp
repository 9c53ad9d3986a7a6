// The "BUTTON" class: push buttons, check boxes and group boxes, as the classic Windows
// button behaves: a press takes the focus and the capture, the release over the button
// clicks it (BN_CLICKED to the parent), the space bar clicks it too, and an auto check box
// toggles its check before it notifies.
#include <string>

#include "simdesk/controls/ButtonPaint.h"
#include "simdesk/controls/ControlClasses.h"
#include "simdesk/controls/ControlWindow.h"

namespace simdesk::controls {
namespace {

ButtonKind kindOf(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    switch (style & 0x0F) {
        case BS_PUSHBUTTON:
            return ButtonKind::push;
        case BS_DEFPUSHBUTTON:
            return ButtonKind::defaultPush;
        case BS_CHECKBOX:
            return ButtonKind::checkBox;
        case BS_AUTOCHECKBOX:
            return ButtonKind::autoCheckBox;
        case BS_GROUPBOX:
            return ButtonKind::groupBox;
        default:
            notImplemented("CreateWindowExA",
                           "BUTTON style " + std::to_string(style & 0x0F) +
                               " (push buttons, check boxes and group boxes only)");
    }
}

bool checkable(ButtonKind kind) {
    return kind == ButtonKind::checkBox || kind == ButtonKind::autoCheckBox;
}

// Group boxes take no input: on Windows the mouse passes through them (HTTRANSPARENT).
bool takesInput(ButtonKind kind) {
    return kind != ButtonKind::groupBox;
}

POINT pointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool overButton(HWND window, POINT point) {
    RECT client{};
    GetClientRect(window, &client);
    return PtInRect(&client, point) != FALSE;
}

void setPushed(HWND window, ButtonState& state, bool pushed) {
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    InvalidateRect(window, nullptr, FALSE);
}

// The parent's handler may destroy the button: nothing of it is touched after notifying.
void click(HWND window, ButtonState& state) {
    if (state.kind == ButtonKind::autoCheckBox) {
        state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(window, nullptr, FALSE);
    }
    notifyParent(window, BN_CLICKED);
}

void press(HWND window, ButtonState& state) {
    if (GetFocus() != window) SetFocus(window);
    SetCapture(window);
    state.tracking = true;
    setPushed(window, state, true);
}

// While the button holds the capture it looks pressed only with the pointer over it.
void follow(HWND window, ButtonState& state, POINT point) {
    if (state.tracking) setPushed(window, state, overButton(window, point));
}

void releaseOver(HWND window, ButtonState& state, POINT point) {
    if (!state.tracking) return;
    state.tracking = false;
    setPushed(window, state, false);
    ReleaseCapture();
    if (overButton(window, point)) click(window, state);
}

void stopTracking(HWND window, ButtonState& state) {
    state.tracking = false;
    state.spaceDown = false;
    setPushed(window, state, false);
}

LRESULT setCheck(HWND window, ButtonState& state, WPARAM check) {
    if (!checkable(state.kind)) return 0;
    if (check != BST_CHECKED && check != BST_UNCHECKED) {
        notImplemented("BM_SETCHECK", "a third state (" + std::to_string(check) + ")");
    }
    if (state.check != check) {
        state.check = static_cast<UINT>(check);
        InvalidateRect(window, nullptr, FALSE);
    }
    return 0;
}

LRESULT input(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a quick second click is a press like the first
            press(window, state);
            return 0;
        case WM_MOUSEMOVE:
            follow(window, state, pointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            releaseOver(window, state, pointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && !state.tracking) {
                state.spaceDown = true;
                setPushed(window, state, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && state.spaceDown) {
                state.spaceDown = false;
                setPushed(window, state, false);
                click(window, state);
            }
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool isInput(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_MOUSEMOVE ||
           message == WM_LBUTTONUP || message == WM_KEYDOWN || message == WM_KEYUP;
}

LRESULT handle(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    state.kind = kindOf(window);  // the style may change under a live button
    if (isInput(message)) {
        if (!takesInput(state.kind)) return DefWindowProcA(window, message, wParam, lParam);
        return input(window, state, message, wParam, lParam);
    }
    switch (message) {
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window && state.tracking) {
                stopTracking(window, state);  // the capture went elsewhere: no click
            }
            return 0;
        case WM_KILLFOCUS:
            if (state.tracking) ReleaseCapture();
            stopTracking(window, state);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        case WM_ENABLE:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case BM_GETCHECK:
            return checkable(state.kind) ? static_cast<LRESULT>(state.check) : BST_UNCHECKED;
        case BM_SETCHECK:
            return setCheck(window, state, wParam);
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam) != 0) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            paintButton(window, state);
            return 0;
        case WM_NCDESTROY:
            detachState<ButtonState>(window);
            return DefWindowProcA(window, message, wParam, lParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = attachState(window, new ButtonState);
        state->kind = kindOf(window);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    ButtonState* state = stateOf<ButtonState>(window);
    if (state == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return handle(window, *state, message, wParam, lParam);
}

}  // namespace

void registerButtonClass() {
    registerControlClass("BUTTON", buttonProc, CS_DBLCLKS, COLOR_BTNFACE);
}

}  // namespace simdesk::controls
