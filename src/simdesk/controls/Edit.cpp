// The "EDIT" class, single line: typed characters (WM_CHAR) go in at the caret, replacing
// the selection; backspace, delete and the caret keys edit and move; a click takes the focus
// and places the caret. The parent hears EN_CHANGE, EN_SETFOCUS and EN_KILLFOCUS.
//
// Unlike Windows: every edit scrolls sideways as ES_AUTOHSCROLL does (none refuses text
// that does not fit), a drag does not select, and there is no clipboard or undo.
#include <string>

#include "simdesk/controls/ControlClasses.h"
#include "simdesk/controls/ControlWindow.h"
#include "simdesk/controls/EditPaint.h"

namespace simdesk::controls {
namespace {

// The window manager keeps the window text, so that GetWindowTextA and the desktop's
// inspection read what the buffer holds; DefWindowProcA stores it without re-entering here.
void storeText(HWND window, const EditState& state) {
    DefWindowProcA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.buffer.text().c_str()));
}

void changed(HWND window, const EditState& state) {
    storeText(window, state);
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, EN_CHANGE);
}

void moved(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

bool acceptsCharacter(HWND window, char character) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    if ((style & ES_NUMBER) && (character < '0' || character > '9')) return false;
    return static_cast<unsigned char>(character) >= 0x20 && character != 0x7F;
}

void typed(HWND window, EditState& state, WPARAM code) {
    if (code == VK_BACK) {
        if (state.buffer.backspace()) changed(window, state);
        return;
    }
    const char character = static_cast<char>(code & 0xFF);
    // Return, Tab, Escape and other control characters are not text in a single-line edit.
    if (!acceptsCharacter(window, character)) return;
    state.buffer.insert(std::string(1, character));
    changed(window, state);
}

// Where a caret key takes the caret; without Shift a selection first collapses to its side.
size_t caretTarget(const EditBuffer& buffer, WPARAM key, bool extend) {
    const bool collapse = buffer.hasSelection() && !extend;
    switch (key) {
        case VK_LEFT:
            if (collapse) return buffer.selectionStart();
            return buffer.caret() > 0 ? buffer.caret() - 1 : 0;
        case VK_RIGHT:
            if (collapse) return buffer.selectionEnd();
            return buffer.caret() + 1;
        case VK_HOME:
            return 0;
        default:  // VK_END
            return buffer.text().size();
    }
}

void keyDown(HWND window, EditState& state, WPARAM key) {
    if (key == VK_DELETE) {
        if (state.buffer.deleteForward()) changed(window, state);
        return;
    }
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_HOME && key != VK_END) return;
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    state.buffer.moveTo(caretTarget(state.buffer, key, extend), extend);
    moved(window);
}

void clicked(HWND window, EditState& state, LPARAM lParam) {
    if (GetFocus() != window) SetFocus(window);
    const size_t position = positionAt(window, state, GET_X_LPARAM(lParam));
    state.buffer.moveTo(position, GetKeyState(VK_SHIFT) < 0);
    moved(window);
}

void focusChanged(HWND window, EditState& state, bool focused) {
    state.focused = focused;
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT setText(HWND window, EditState& state, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProcA(window, WM_SETTEXT, wParam, lParam);
    const auto* text = reinterpret_cast<LPCSTR>(lParam);
    state.buffer.setText(text != nullptr ? text : "");
    state.scroll = 0;
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, EN_CHANGE);  // the edit control announces set text too
    return result;
}

LRESULT handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            state.buffer.setText(create->lpszName != nullptr ? create->lpszName : "");
            storeText(window, state);
            return 0;
        }
        case WM_CHAR:
            typed(window, state, wParam);
            return 0;
        case WM_KEYDOWN:
            keyDown(window, state, wParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            clicked(window, state, lParam);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focusChanged(window, state, message == WM_SETFOCUS);
            return 0;
        case WM_SETTEXT:
            return setText(window, state, wParam, lParam);
        case EM_SETSEL:
            state.buffer.select(static_cast<long>(static_cast<INT_PTR>(wParam)),
                                static_cast<long>(lParam));
            moved(window);
            return 0;
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam) != 0) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_ENABLE:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            paintEdit(window, state);
            return 0;
        case WM_NCDESTROY:
            detachState<EditState>(window);
            return DefWindowProcA(window, message, wParam, lParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        attachState(window, new EditState);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    EditState* state = stateOf<EditState>(window);
    if (state == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return handle(window, *state, message, wParam, lParam);
}

}  // namespace

void registerEditClass() {
    registerControlClass("EDIT", editProc, CS_DBLCLKS, COLOR_WINDOW);
}

}  // namespace simdesk::controls
