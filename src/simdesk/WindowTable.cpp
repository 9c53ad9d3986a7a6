// The table of windows: a handle is a slot index and that slot's generation, so that a
// handle kept after its window went is recognised as stale (IsWindow is FALSE) even when the
// slot holds a newer window.
#include <algorithm>
#include <stdexcept>

#include "simdesk/DesktopState.h"
#include "simdesk/DeviceContext.h"

namespace simdesk {

namespace {

// Values below this are HWND_TOP, HWND_BOTTOM and friends, never a window.
constexpr uintptr_t kFirstIndexValue = 0x10;
constexpr uintptr_t kIndexMask = 0xFFFF;
constexpr size_t kMaxSlots = kIndexMask - kFirstIndexValue;

HWND encode(uint32_t index, uint32_t generation) {
    const uintptr_t value = (static_cast<uintptr_t>(generation) << 16) | (index + kFirstIndexValue);
    return reinterpret_cast<HWND>(value);
}

bool decode(HWND window, uint32_t& index, uint32_t& generation) {
    const auto value = reinterpret_cast<uintptr_t>(window);
    if ((value & kIndexMask) < kFirstIndexValue) return false;
    index = static_cast<uint32_t>((value & kIndexMask) - kFirstIndexValue);
    generation = static_cast<uint32_t>(value >> 16);
    return true;
}

}  // namespace

int Window::clientWidth() const {
    return std::max(0, width() - frame.left - frame.right);
}
int Window::clientHeight() const {
    return std::max(0, height() - frame.top - frame.bottom);
}

Window* State::find(HWND window) {
    uint32_t index = 0;
    uint32_t generation = 0;
    if (!decode(window, index, generation) || index >= slots.size()) return nullptr;
    Window* found = slots[index].get();
    return found->live && found->generation == generation ? found : nullptr;
}

const Window* State::find(HWND window) const {
    return const_cast<State*>(this)->find(window);
}

Window& State::get(HWND window) {
    Window* found = find(window);
    if (found == nullptr) throw std::logic_error("simdesk: a window the desktop relies on is gone");
    return *found;
}

bool State::isWindow(HWND window) const {
    return find(window) != nullptr;
}

Window& allocateWindow(State& state) {
    uint32_t index = 0;
    if (!state.freeSlots.empty() && state.slots.size() >= 64) {
        index = state.freeSlots.front();
        state.freeSlots.pop_front();
    } else {
        if (state.slots.size() >= kMaxSlots)
            notImplemented("CreateWindowExA", "over 65000 windows");
        index = static_cast<uint32_t>(state.slots.size());
        state.slots.push_back(std::make_unique<Window>());
    }
    Window& window = *state.slots[index];
    const uint32_t generation = window.generation + 1 == 0 ? 1 : window.generation + 1;
    window = Window{};
    window.generation = generation;
    window.handle = encode(index, generation);
    window.live = true;
    return window;
}

void releaseWindow(State& state, Window& window) {
    uint32_t index = 0;
    uint32_t generation = 0;
    decode(window.handle, index, generation);
    closeWindowDcs(window);
    window.live = false;
    window.children.clear();
    window.surface = Surface{};
    window.textsDrawn.clear();
    state.freeSlots.push_back(index);
}

void discardAllWindows(State& state) {
    for (auto& slot : state.slots) {
        if (slot->live) closeWindowDcs(*slot);
        slot->live = false;
    }
    state.zOrder.clear();
    state.active = state.focus = state.capture = nullptr;
}

}  // namespace simdesk
