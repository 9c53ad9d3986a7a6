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

// The edit's slots; its text is the window text, so that GetWindowTextA and the desktop's
// inspection read what it holds.
enum EditSlot { kFontSlot, kCaretSlot, kAnchorSlot, kScrollSlot, kFocusSlot, kEditSlots };

EditState load(HWND window) {
    EditState state;
    state.buffer.setText(storedText(window));
    state.buffer.select(static_cast<long>(slot(window, kAnchorSlot)),
                        static_cast<long>(slot(window, kCaretSlot)));
    state.font = reinterpret_cast<HFONT>(slot(window, kFontSlot));
    state.focused = slot(window, kFocusSlot) != 0;
    state.scroll = static_cast<int>(slot(window, kScrollSlot));
    return state;
}

// DefWindowProcA stores the text without coming back here through WM_SETTEXT.
void save(HWND window, const EditState& state, bool textChanged) {
    if (textChanged) {
        DefWindowProcA(window, WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(state.buffer.text().c_str()));
    }
    setSlot(window, kCaretSlot, static_cast<LONG_PTR>(state.buffer.caret()));
    setSlot(window, kAnchorSlot, static_cast<LONG_PTR>(state.buffer.anchor()));
    setSlot(window, kScrollSlot, state.scroll);
}

void edited(HWND window, const EditState& state, bool textChanged) {
    save(window, state, textChanged);
    InvalidateRect(window, nullptr, FALSE);
    if (textChanged) notifyParent(window, EN_CHANGE);
}

bool acceptsCharacter(HWND window, char character) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    if ((style & ES_NUMBER) && (character < '0' || character > '9')) return false;
    return static_cast<unsigned char>(character) >= 0x20 && character != 0x7F;
}

void typed(HWND window, WPARAM code) {
    EditState state = load(window);
    if (code == VK_BACK) {
        edited(window, state, state.buffer.backspace());
        return;
    }
    const char character = static_cast<char>(code & 0xFF);
    // Return, Tab, Escape and other control characters are not text in a single-line edit.
    if (!acceptsCharacter(window, character)) return;
    edited(window, state, state.buffer.insert(std::string(1, character)));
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

void keyDown(HWND window, WPARAM key) {
    EditState state = load(window);
    if (key == VK_DELETE) {
        edited(window, state, state.buffer.deleteForward());
        return;
    }
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_HOME && key != VK_END) return;
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    state.buffer.moveTo(caretTarget(state.buffer, key, extend), extend);
    edited(window, state, false);
}

// The focus comes first: its notices may run the parent's code, which may edit the text.
void clicked(HWND window, LPARAM lParam) {
    if (GetFocus() != window) SetFocus(window);
    EditState state = load(window);
    state.buffer.moveTo(positionAt(window, state, GET_X_LPARAM(lParam)), GetKeyState(VK_SHIFT) < 0);
    edited(window, state, false);
}

void focusChanged(HWND window, bool focused) {
    setSlot(window, kFocusSlot, focused ? 1 : 0);
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

// New text puts the caret at the start; the edit control announces set text too.
LRESULT setText(HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProcA(window, WM_SETTEXT, wParam, lParam);
    setSlot(window, kCaretSlot, 0);
    setSlot(window, kAnchorSlot, 0);
    setSlot(window, kScrollSlot, 0);
    InvalidateRect(window, nullptr, FALSE);
    notifyParent(window, EN_CHANGE);
    return result;
}

LRESULT selectText(HWND window, WPARAM start, LPARAM end) {
    EditState state = load(window);
    state.buffer.select(static_cast<long>(static_cast<INT_PTR>(start)), static_cast<long>(end));
    edited(window, state, false);
    return 0;
}

void paint(HWND window) {
    EditState state = load(window);
    paintEdit(window, state);
    setSlot(window, kScrollSlot, state.scroll);
}

LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            const LPCSTR text = create->lpszName != nullptr ? create->lpszName : "";
            DefWindowProcA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
            return 0;
        }
        case WM_CHAR:
            typed(window, wParam);
            return 0;
        case WM_KEYDOWN:
            keyDown(window, wParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            clicked(window, lParam);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focusChanged(window, message == WM_SETFOCUS);
            return 0;
        case WM_SETTEXT:
            return setText(window, wParam, lParam);
        case EM_SETSEL:
            return selectText(window, wParam, lParam);
        case WM_SETFONT:
        case WM_GETFONT:
            return fontMessage(window, message, wParam, lParam, kFontSlot);
        case WM_ENABLE:
            InvalidateRect(window, nullptr, TRUE);
            return 0;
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

void registerEditClass() {
    registerControlClass("EDIT", editProc, CS_DBLCLKS, COLOR_WINDOW, kEditSlots, IDC_IBEAM);
}

}  // namespace simdesk::controls
