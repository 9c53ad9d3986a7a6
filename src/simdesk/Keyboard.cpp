// The keyboard: keys and typed characters go to the focus window; GetKeyState answers from
// the keys and buttons held; TranslateMessage turns key presses into WM_CHAR with a US
// layout (letters, digits and their shifted signs, space, and the editing keys).
#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// The key data Windows puts in lParam: a repeat count of 1; a release also says the key was
// down and is going up.
constexpr LPARAM kPressData = 1;
constexpr LPARAM kReleaseData = static_cast<LPARAM>(0xC0000001u);

void postKey(State& state, UINT message, UINT virtualKey, LPARAM data) {
    if (state.focus != nullptr) postMessage(state, state.focus, message, virtualKey, data);
}

// 0 when the key types nothing.
char typedBy(const State& state, WPARAM virtualKey) {
    static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
    const bool shift = state.keys[VK_SHIFT];
    const bool control = state.keys[VK_CONTROL];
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
    State& state = *state_;
    state.keys[virtualKey & 0xFF] = true;
    postKey(state, WM_KEYDOWN, virtualKey, kPressData);
    settle(state);
}

void Desktop::keyUp(UINT virtualKey) {
    State& state = *state_;
    state.keys[virtualKey & 0xFF] = false;
    postKey(state, WM_KEYUP, virtualKey, kReleaseData);
    settle(state);
}

void Desktop::key(UINT virtualKey) {
    keyDown(virtualKey);
    keyUp(virtualKey);
}

void Desktop::type(std::string_view text) {
    State& state = *state_;
    for (char c : text) postKey(state, WM_CHAR, static_cast<unsigned char>(c), kPressData);
    settle(state);
}

}  // namespace simdesk

SHORT WINAPI GetKeyState(int nVirtKey) {
    const simdesk::State& state = simdesk::currentState();
    bool down = false;
    switch (nVirtKey) {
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
            if (nVirtKey < 0 || nVirtKey > 0xFF)
                simdesk::notImplemented("GetKeyState", "key " + std::to_string(nVirtKey));
            down = state.keys[static_cast<size_t>(nVirtKey)];
    }
    // The high bit says the key is down.
    return down ? static_cast<SHORT>(-0x8000) : SHORT{0};
}

// Returns nonzero for every key message, translated or not, as Windows does.
BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
    if (lpMsg == nullptr) return FALSE;
    if (lpMsg->message == WM_KEYUP) return TRUE;
    if (lpMsg->message != WM_KEYDOWN) return FALSE;
    simdesk::State& state = simdesk::currentState();
    const char typed = simdesk::typedBy(state, lpMsg->wParam);
    if (typed != 0)
        simdesk::postMessage(state, lpMsg->hwnd, WM_CHAR, static_cast<unsigned char>(typed),
                             lpMsg->lParam);
    return TRUE;
}
