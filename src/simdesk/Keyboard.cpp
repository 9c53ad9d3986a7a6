// The keyboard: each press and release is an input event with the key data Windows gives
// (scan code of a US keyboard, the extended-key, Alt, previous-state and transition bits),
// queued for this program while one of its windows is active; GetKeyState answers as of the
// message taken, GetAsyncKeyState as of now; TranslateMessage posts WM_CHAR (WM_SYSCHAR for a
// system key) with a US layout (letters, digits and their shifted signs, space, and the
// editing keys).
#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr LPARAM kExtended = 1L << 24;
constexpr LPARAM kAltDown = 1L << 29;
constexpr LPARAM kWasDown = 1L << 30;
constexpr LPARAM kReleasing = static_cast<LPARAM>(1UL << 31);

// Scan codes of set 1, as a US keyboard sends them; the extended keys are those of the
// separate cursor block.
LPARAM scanData(UINT virtualKey) {
    static constexpr unsigned char kLetters[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    unsigned scan = 0;
    bool extended = false;
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        scan = kLetters[virtualKey - 'A'];
    } else if (virtualKey >= '1' && virtualKey <= '9') {
        scan = 0x02 + (virtualKey - '1');
    } else {
        switch (virtualKey) {
            case '0':
                scan = 0x0B;
                break;
            case VK_ESCAPE:
                scan = 0x01;
                break;
            case VK_BACK:
                scan = 0x0E;
                break;
            case VK_TAB:
                scan = 0x0F;
                break;
            case VK_RETURN:
                scan = 0x1C;
                break;
            case VK_CONTROL:
                scan = 0x1D;
                break;
            case VK_SHIFT:
                scan = 0x2A;
                break;
            case VK_MENU:
                scan = 0x38;
                break;
            case VK_SPACE:
                scan = 0x39;
                break;
            case VK_HOME:
                scan = 0x47;
                extended = true;
                break;
            case VK_UP:
                scan = 0x48;
                extended = true;
                break;
            case VK_LEFT:
                scan = 0x4B;
                extended = true;
                break;
            case VK_RIGHT:
                scan = 0x4D;
                extended = true;
                break;
            case VK_END:
                scan = 0x4F;
                extended = true;
                break;
            case VK_DOWN:
                scan = 0x50;
                extended = true;
                break;
            case VK_DELETE:
                scan = 0x53;
                extended = true;
                break;
            case VK_LWIN:
                scan = 0x5B;
                extended = true;
                break;
            case VK_RWIN:
                scan = 0x5C;
                extended = true;
                break;
            default:
                break;
        }
    }
    return static_cast<LPARAM>(scan) << 16 | (extended ? kExtended : 0);
}

// A repeat count of 1; a key pressed while already down says so; a release says the key was
// down and is going up. Alt held makes every key a system key.
void queueKey(State& state, UINT virtualKey, bool down) {
    const size_t key = virtualKey & 0xFF;
    // A hot key's press goes to no window; its release goes on as any other.
    if (down && takeHotKey(state, virtualKey, state.keys[key])) {
        state.keys[key] = true;
        return;
    }
    LPARAM data = 1 | scanData(virtualKey);
    // Alt's own press counts as held; its release does not.
    const bool alt = virtualKey == VK_MENU ? down : state.keys[VK_MENU];
    if (alt) data |= kAltDown;
    if (!down) data |= kWasDown | kReleasing;
    if (down && state.keys[key]) data |= kWasDown;
    state.keys[key] = down;
    queueInput(state, InputEvent{down ? static_cast<UINT>(WM_KEYDOWN) : WM_KEYUP, virtualKey, data,
                                 0, false, state.pointer, state.now});
}

void postChar(State& state, char c) {
    if (state.focus != nullptr)
        postMessage(state, state.focus, WM_CHAR, static_cast<unsigned char>(c), 1);
}

bool held(const State& state, UINT key) {
    return (state.keyState[key] & 0x80) != 0;
}

// 0 when the key types nothing; by the keys as of the message being translated.
char typedBy(const State& state, WPARAM virtualKey) {
    static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
    const bool shift = held(state, VK_SHIFT);
    const bool control = held(state, VK_CONTROL);
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (control) return static_cast<char>(virtualKey - 'A' + 1);  // Ctrl+A is 0x01 ...
        return static_cast<char>(shift ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (virtualKey >= '0' && virtualKey <= '9')
        return shift ? kShiftedDigits[virtualKey - '0'] : static_cast<char>(virtualKey);
    switch (virtualKey) {
        case VK_SPACE:
        case VK_BACK:
        case VK_TAB:
        case VK_RETURN:
        case VK_ESCAPE:
            return static_cast<char>(virtualKey);
        default:
            return 0;
    }
}

}  // namespace

void Desktop::keyDown(UINT virtualKey) {
    queueKey(*state_, virtualKey, true);
    settle(*state_);
}

void Desktop::keyUp(UINT virtualKey) {
    queueKey(*state_, virtualKey, false);
    settle(*state_);
}

void Desktop::key(UINT virtualKey) {
    keyDown(virtualKey);
    keyUp(virtualKey);
}

void Desktop::type(std::string_view text) {
    State& state = *state_;
    for (char c : text) postChar(state, c);
    settle(state);
}

}  // namespace simdesk

namespace {

int checkedKey(const char* call, int virtualKey) {
    if (virtualKey < 0 || virtualKey > 0xFF)
        simdesk::notImplemented(call, "key " + std::to_string(virtualKey));
    return virtualKey;
}

}  // namespace

// As Windows and Wine give it: 0xFF80 for a key down (the high bit, sign-extended from the
// state byte), and the low bit toggled by each press, for every key.
SHORT WINAPI GetKeyState(int nVirtKey) {
    const simdesk::State& state = simdesk::currentState();
    const uint8_t key = state.keyState[static_cast<size_t>(checkedKey("GetKeyState", nVirtKey))];
    return static_cast<SHORT>(((key & 0x80) != 0 ? 0xFF80 : 0) | (key & 0x01));
}

// The high bit for a key down now. The low bit (pressed since the last call) is left clear:
// Microsoft's GetAsyncKeyState says not to rely on it.
SHORT WINAPI GetAsyncKeyState(int vKey) {
    const simdesk::State& state = simdesk::currentState();
    const int key = checkedKey("GetAsyncKeyState", vKey);
    bool down = false;
    switch (key) {
        case VK_LBUTTON:
            down = state.buttons[static_cast<size_t>(simdesk::MouseButton::left)];
            break;
        case VK_RBUTTON:
            down = state.buttons[static_cast<size_t>(simdesk::MouseButton::right)];
            break;
        case VK_MBUTTON:
            down = state.buttons[static_cast<size_t>(simdesk::MouseButton::middle)];
            break;
        default:
            down = state.keys[static_cast<size_t>(key)];
    }
    return down ? static_cast<SHORT>(-0x8000) : SHORT{0};
}

// Posts the character, which comes before the key's release (posted messages are taken
// before input). Returns nonzero for every key message, translated or not, as Windows does.
BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (lpMsg == nullptr) return FALSE;
    const UINT message = lpMsg->message;
    if (message == WM_KEYUP || message == WM_SYSKEYUP) return TRUE;
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return FALSE;
    simdesk::State& state = simdesk::currentState();
    const char typed = simdesk::typedBy(state, lpMsg->wParam);
    if (typed != 0)
        simdesk::postMessage(state, lpMsg->hwnd, message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                             static_cast<unsigned char>(typed), lpMsg->lParam);
    return TRUE;
}
