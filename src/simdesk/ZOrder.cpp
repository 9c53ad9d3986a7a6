// Stacking: each parent's children, and the top-level windows in two bands, the topmost ones
// above the rest. The bare desktop (the shell's window) stays beneath every other window, so
// HWND_BOTTOM puts a window just above it.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

size_t topmostCount(const State& state, const std::vector<HWND>& windows) {
    return static_cast<size_t>(std::count_if(windows.begin(), windows.end(), [&](HWND handle) {
        const Window* window = state.find(handle);
        return window != nullptr && window->topmost();
    }));
}

size_t floorOf(const State& state, const std::vector<HWND>& windows) {
    const auto shell = std::find(windows.begin(), windows.end(), state.shellWindow);
    return static_cast<size_t>(shell - windows.begin());
}

// Where a top-level window goes, `others` being the stack without it. A window named as
// `insertAfter` keeps the moved window within its own band.
size_t topLevelSlot(State& state, Window& window, HWND insertAfter, const std::vector<HWND>& others,
                    size_t previous) {
    const size_t topmost = topmostCount(state, others);
    const size_t floor = floorOf(state, others);
    size_t slot = previous;
    if (insertAfter == HWND_TOPMOST) {
        window.exStyle |= WS_EX_TOPMOST;
        slot = 0;
    } else if (insertAfter == HWND_NOTOPMOST) {
        if (window.topmost()) slot = topmost;  // no effect on a window that is not topmost
        window.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    } else if (insertAfter == HWND_TOP) {
        slot = window.topmost() ? 0 : topmost;
    } else if (insertAfter == HWND_BOTTOM) {
        window.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        slot = floor;
    } else {
        const auto after = std::find(others.begin(), others.end(), insertAfter);
        if (after != others.end()) slot = static_cast<size_t>(after - others.begin()) + 1;
        slot = window.topmost() ? std::min(slot, topmost) : std::max(slot, topmost);
    }
    return std::min(slot, floor);
}

size_t childSlot(HWND insertAfter, const std::vector<HWND>& others, size_t previous) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        return 0;
    if (insertAfter == HWND_BOTTOM) return others.size();
    const auto after = std::find(others.begin(), others.end(), insertAfter);
    return after != others.end() ? static_cast<size_t>(after - others.begin()) + 1 : previous;
}

}  // namespace

std::vector<HWND>& siblingsOf(State& state, const Window& window) {
    if (window.child()) {
        Window* parent = state.find(window.parent);
        if (parent != nullptr) return parent->children;
    }
    return state.zOrder;
}

bool restack(State& state, Window& window, HWND insertAfter) {
    std::vector<HWND>& siblings = siblingsOf(state, window);
    const auto found = std::find(siblings.begin(), siblings.end(), window.handle);
    const bool wasTopmost = window.topmost();
    size_t previous = siblings.size();
    if (found != siblings.end()) {
        previous = static_cast<size_t>(found - siblings.begin());
        siblings.erase(found);
    }
    size_t slot = 0;
    if (window.handle == state.shellWindow) {
        slot = siblings.size();
    } else if (window.child()) {
        slot = childSlot(insertAfter, siblings, std::min(previous, siblings.size()));
    } else {
        slot =
            topLevelSlot(state, window, insertAfter, siblings, std::min(previous, siblings.size()));
    }
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(slot), window.handle);
    return slot != previous || wasTopmost != window.topmost();
}

}  // namespace simdesk
