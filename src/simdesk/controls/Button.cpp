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

// The button's slots: the font of WM_SETFONT, the check state, and what the mouse and the
// space bar are doing to it.
enum ButtonSlot { kFontSlot, kCheckSlot, kFlagsSlot, kButtonSlots };
enum ButtonFlag : LONG_PTR {
    kTracking = 1,   // pressed with the left button; holds the capture
    kPushed = 2,     // drawn pressed
    kSpaceDown = 4,  // the space bar is held on it
};

bool flag(HWND window, ButtonFlag which) {
    return (slot(window, kFlagsSlot) & which) != 0;
}

void setFlag(HWND window, ButtonFlag which, bool on) {
    const LONG_PTR flags = slot(window, kFlagsSlot);
    setSlot(window, kFlagsSlot, on ? flags | which : flags & ~LONG_PTR{which});
}

UINT checkOf(HWND window) {
    return static_cast<UINT>(slot(window, kCheckSlot));
}

bool checkable(ButtonKind kind) {
    return kind == ButtonKind::checkBox || kind == ButtonKind::autoCheckBox;
}

// Group boxes take no input: on Windows the mouse passes through them (HTTRANSPARENT).
bool takesInput(ButtonKind kind) {
    return kind != ButtonKind::groupBox;
}

void setPushed(HWND window, bool pushed) {
    if (flag(window, kPushed) == pushed) return;
    setFlag(window, kPushed, pushed);
    InvalidateRect(window, nullptr, FALSE);
}

// The parent's handler may destroy the button: nothing of it is touched after notifying.
void click(HWND window) {
    if (kindOf(window) == ButtonKind::autoCheckBox) {
        setSlot(window, kCheckSlot, checkOf(window) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        InvalidateRect(window, nullptr, FALSE);
    }
    notifyParent(window, BN_CLICKED);
}

void press(HWND window) {
    if (GetFocus() != window) SetFocus(window);
    SetCapture(window);
    setFlag(window, kTracking, true);
    setPushed(window, true);
}

// While the button holds the capture it looks pressed only with the pointer over it.
void follow(HWND window, POINT point) {
    if (flag(window, kTracking)) setPushed(window, inClientArea(window, point));
}

void releaseOver(HWND window, POINT point) {
    if (!flag(window, kTracking)) return;
    setFlag(window, kTracking, false);
    setPushed(window, false);
    ReleaseCapture();
    if (inClientArea(window, point)) click(window);
}

void stopTracking(HWND window) {
    setFlag(window, kTracking, false);
    setFlag(window, kSpaceDown, false);
    setPushed(window, false);
}

void spaceDown(HWND window) {
    if (flag(window, kTracking)) return;
    setFlag(window, kSpaceDown, true);
    setPushed(window, true);
}

void spaceUp(HWND window) {
    if (!flag(window, kSpaceDown)) return;
    setFlag(window, kSpaceDown, false);
    setPushed(window, false);
    click(window);
}

LRESULT setCheck(HWND window, WPARAM check) {
    if (!checkable(kindOf(window))) return 0;
    if (check != BST_CHECKED && check != BST_UNCHECKED) {
        notImplemented("BM_SETCHECK", "a third state (" + std::to_string(check) + ")");
    }
    if (checkOf(window) != check) {
        setSlot(window, kCheckSlot, static_cast<LONG_PTR>(check));
        InvalidateRect(window, nullptr, FALSE);
    }
    return 0;
}

void paint(HWND window) {
    ButtonLook look;
    look.kind = kindOf(window);
    look.font = reinterpret_cast<HFONT>(slot(window, kFontSlot));
    look.check = checkOf(window);
    look.pushed = flag(window, kPushed);
    paintButton(window, look);
}

LRESULT input(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a quick second click is a press like the first
            press(window);
            return 0;
        case WM_MOUSEMOVE:
            follow(window, pointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            releaseOver(window, pointOf(lParam));
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) spaceDown(window);
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE) spaceUp(window);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool isInput(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_MOUSEMOVE ||
           message == WM_LBUTTONUP || message == WM_KEYDOWN || message == WM_KEYUP;
}

LRESULT CALLBACK buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) kindOf(window);  // refuses the styles it cannot be
    if (isInput(message)) {
        if (!takesInput(kindOf(window))) return DefWindowProcA(window, message, wParam, lParam);
        return input(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_NCHITTEST:
            if (!takesInput(kindOf(window))) return HTTRANSPARENT;
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != window && flag(window, kTracking)) {
                stopTracking(window);  // the capture went elsewhere: no click
            }
            return 0;
        case WM_KILLFOCUS:
            if (flag(window, kTracking)) ReleaseCapture();
            stopTracking(window);
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        case WM_ENABLE:
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case BM_GETCHECK:
            return checkable(kindOf(window)) ? static_cast<LRESULT>(checkOf(window))
                                             : BST_UNCHECKED;
        case BM_SETCHECK:
            return setCheck(window, wParam);
        case WM_SETFONT:
        case WM_GETFONT:
            return fontMessage(window, message, wParam, lParam, kFontSlot);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
            InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            paint(window);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

void registerButtonClass() {
    registerControlClass("BUTTON", buttonProc, CS_DBLCLKS, COLOR_BTNFACE, kButtonSlots);
}

}  // namespace simdesk::controls
