// What the standard controls share as windows: their state in the window's extra bytes
// (GWLP_USERDATA stays the program's, which subclasses controls through it), the notices to
// the parent, and the font they draw with.
#pragma once

#include <string>

#include "platform/winapi.h"
#include "simdesk/Unimplemented.h"

namespace simdesk::controls {

// A control keeps its state in LONG_PTR slots of the window's extra bytes, reserved by its
// class, and its text in the window text: it lives and goes with the window, with nothing to
// free, also when a desktop discards its windows without messages as a process's end does.
// A handler writes its slots back before it sends anything, so that a parent that calls the
// control again from a notification finds them current.
inline constexpr int extraBytesFor(int slots) {
    return slots * static_cast<int>(sizeof(LONG_PTR));
}

inline LONG_PTR slot(HWND window, int index) {
    return GetWindowLongPtrA(window, extraBytesFor(index));
}

inline void setSlot(HWND window, int index, LONG_PTR value) {
    SetWindowLongPtrA(window, extraBytesFor(index), value);
}

// WM_COMMAND with the control's id and a notification code, sent to the parent as the
// standard controls do (synchronously, with the control's window as lParam).
inline void notifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (parent == nullptr) return;
    const auto id = static_cast<WORD>(GetWindowLongPtrA(control, GWLP_ID));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// A control draws with the font given by WM_SETFONT, else with the system font.
inline HFONT fontOrDefault(HFONT font) {
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// The client point of a mouse message, and whether a point lies in the control's client area.
inline POINT pointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

inline bool inClientArea(HWND window, POINT point) {
    RECT client{};
    GetClientRect(window, &client);
    return PtInRect(&client, point) != FALSE;
}

// WM_SETFONT and WM_GETFONT, the same for every control: the font is kept in the control's
// slot `fontSlot`, and a set font redraws the control when lParam asks for it.
inline LRESULT fontMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int fontSlot) {
    if (message == WM_GETFONT) return slot(window, fontSlot);
    setSlot(window, fontSlot, static_cast<LONG_PTR>(wParam));
    if (LOWORD(lParam) != 0) InvalidateRect(window, nullptr, TRUE);
    return 0;
}

// The window text as the window manager keeps it, read past any subclass, as a control reads
// its own text.
inline std::string storedText(HWND window) {
    const auto length = static_cast<size_t>(DefWindowProcA(window, WM_GETTEXTLENGTH, 0, 0));
    std::string text(length + 1, '\0');
    const LRESULT copied = DefWindowProcA(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                          reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace simdesk::controls
