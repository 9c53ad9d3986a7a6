// What the standard controls share as windows: their own state behind the window's extra
// bytes (GWLP_USERDATA stays the program's, which subclasses controls through it), the
// notices to the parent, and the font they draw with.
#pragma once

#include <string>

#include "platform/winapi.h"

namespace simdesk {
// The desktop's one place for what it does not do (Unimplemented.cpp): throws
// std::logic_error "simdesk: <call> is not implemented: <what>".
[[noreturn]] void notImplemented(const char* call, const std::string& what);
}  // namespace simdesk

namespace simdesk::controls {

// Offset 0 of the window's extra bytes holds the control's state; the class reserves it.
inline constexpr int kStateSlot = 0;
inline constexpr int kExtraBytes = static_cast<int>(sizeof(LONG_PTR));

template <class State>
State* stateOf(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(window, kStateSlot));
}

// Made on WM_NCCREATE, the first message a window gets, freed on WM_NCDESTROY, its last.
template <class State>
State* attachState(HWND window, State* state) {
    SetWindowLongPtrA(window, kStateSlot, reinterpret_cast<LONG_PTR>(state));
    return state;
}

template <class State>
void detachState(HWND window) {
    delete stateOf<State>(window);
    SetWindowLongPtrA(window, kStateSlot, 0);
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

inline std::string windowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied < 0 ? 0 : copied));
    return text;
}

}  // namespace simdesk::controls
