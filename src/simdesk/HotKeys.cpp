// Hot keys, as RegisterHotKey makes them: one combination of modifiers and a key for the whole
// desktop, held by one window of whichever program took it first; pressing it posts WM_HOTKEY
// to that window (the id in wParam, the modifiers and the key in lParam) and the key's press
// reaches no window. Not done: a hot key of a thread (no window), registering a window's id
// again (Microsoft's RegisterHotKey keeps both, Wine replaces the old one), and the keys that
// Windows keeps for itself (F12 for debuggers, the Windows key's own combinations).
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr UINT kModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;

bool held(const State& state, UINT key) {
    return state.keys[key & 0xFF];
}

// The modifiers down now, as the desktop's input thread sees them.
UINT modifiersHeld(const State& state) {
    UINT modifiers = 0;
    if (held(state, VK_MENU)) modifiers |= MOD_ALT;
    if (held(state, VK_CONTROL)) modifiers |= MOD_CONTROL;
    if (held(state, VK_SHIFT)) modifiers |= MOD_SHIFT;
    if (held(state, VK_LWIN) || held(state, VK_RWIN)) modifiers |= MOD_WIN;
    return modifiers;
}

std::vector<HotKey>::iterator holding(State& state, UINT modifiers, UINT key) {
    return std::find_if(state.hotKeys.begin(), state.hotKeys.end(), [&](const HotKey& hotKey) {
        return hotKey.key == key && (hotKey.modifiers & kModifiers) == (modifiers & kModifiers);
    });
}

bool fail(State& state, DWORD error) {
    state.lastError = error;
    return false;
}

bool registerHotKey(State& state, const HotKey& wanted) {
    if (holding(state, wanted.modifiers, wanted.key) != state.hotKeys.end())
        return fail(state, ERROR_HOTKEY_ALREADY_REGISTERED);
    state.hotKeys.push_back(wanted);
    return true;
}

}  // namespace

bool takeHotKey(State& state, UINT virtualKey, bool repeat) {
    const UINT modifiers = modifiersHeld(state);
    const auto hotKey = holding(state, modifiers, virtualKey);
    if (hotKey == state.hotKeys.end()) return false;
    if (repeat && (hotKey->modifiers & MOD_NOREPEAT) != 0) return true;
    if (!hotKey->otherProgram)
        postMessage(state, hotKey->window, WM_HOTKEY, static_cast<WPARAM>(hotKey->id),
                    MAKELPARAM(modifiers, virtualKey));
    return true;
}

void dropHotKeys(State& state, HWND window) {
    std::erase_if(state.hotKeys, [window](const HotKey& hotKey) {
        return !hotKey.otherProgram && hotKey.window == window;
    });
}

void Desktop::holdHotKeyElsewhere(UINT modifiers, UINT virtualKey) {
    if (!registerHotKey(*state_, HotKey{nullptr, 0, modifiers, virtualKey, true}))
        notImplemented("holdHotKeyElsewhere", "a hot key that is held already");
}

void Desktop::releaseHotKeyElsewhere(UINT modifiers, UINT virtualKey) {
    State& state = *state_;
    const auto hotKey = holding(state, modifiers, virtualKey);
    if (hotKey == state.hotKeys.end() || !hotKey->otherProgram)
        notImplemented("releaseHotKeyElsewhere", "a hot key that no other program holds");
    state.hotKeys.erase(hotKey);
}

std::vector<HotKeyInfo> Desktop::hotKeys() const {
    std::vector<HotKeyInfo> keys;
    for (const HotKey& hotKey : state_->hotKeys)
        keys.push_back(HotKeyInfo{hotKey.window, hotKey.id, hotKey.modifiers & kModifiers,
                                  hotKey.key, hotKey.otherProgram});
    return keys;
}

}  // namespace simdesk

BOOL WINAPI RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk) {
    simdesk::State& state = simdesk::currentState();
    if (hWnd == nullptr) simdesk::notImplemented("RegisterHotKey", "a hot key of the thread");
    const simdesk::Window* window = state.find(hWnd);
    if (window == nullptr || window->otherProgram)
        simdesk::notImplemented("RegisterHotKey", "a window that is not this program's");
    if ((fsModifiers & ~static_cast<UINT>(simdesk::kModifiers | MOD_NOREPEAT)) != 0)
        simdesk::notImplemented("RegisterHotKey", "modifiers " + std::to_string(fsModifiers));
    if (vk == 0 || vk > 0xFE)
        simdesk::notImplemented("RegisterHotKey", "key " + std::to_string(vk));
    for (const simdesk::HotKey& hotKey : state.hotKeys) {
        if (!hotKey.otherProgram && hotKey.window == hWnd && hotKey.id == id)
            simdesk::notImplemented("RegisterHotKey", "an id that the window holds already");
    }
    return simdesk::registerHotKey(state, simdesk::HotKey{hWnd, id, fsModifiers, vk, false})
               ? TRUE
               : FALSE;
}

BOOL WINAPI UnregisterHotKey(HWND hWnd, int id) {
    simdesk::State& state = simdesk::currentState();
    if (hWnd == nullptr) simdesk::notImplemented("UnregisterHotKey", "a hot key of the thread");
    const auto hotKey =
        std::find_if(state.hotKeys.begin(), state.hotKeys.end(), [&](const simdesk::HotKey& key) {
            return !key.otherProgram && key.window == hWnd && key.id == id;
        });
    if (hotKey == state.hotKeys.end()) {
        simdesk::fail(state, ERROR_HOTKEY_NOT_REGISTERED);
        return FALSE;
    }
    state.hotKeys.erase(hotKey);
    return TRUE;
}
