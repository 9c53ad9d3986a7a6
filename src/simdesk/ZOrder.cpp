// Stacking: each parent's children, and the top-level windows in two bands, the topmost ones
// above the rest. The bare desktop (the shell's window) stays beneath every other window, so
// HWND_BOTTOM puts a window just above it. Among top-level windows, an owned window always
// stands above its owner, and a window owned by a topmost window is topmost too; topmost is
// gained along owned windows and lost along owners and owned windows alike, as SetWindowPos's
// documentation says.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool isTopmost(const State& state, HWND handle) {
    const Window* window = state.find(handle);
    return window != nullptr && window->topmost();
}

size_t topmostCount(const State& state, const std::vector<HWND>& windows) {
    return static_cast<size_t>(std::count_if(
        windows.begin(), windows.end(), [&](HWND handle) { return isTopmost(state, handle); }));
}

size_t floorOf(const State& state, const std::vector<HWND>& windows) {
    const auto shell = std::find(windows.begin(), windows.end(), state.shellWindow);
    return static_cast<size_t>(shell - windows.begin());
}

size_t indexOf(const std::vector<HWND>& windows, HWND handle) {
    return static_cast<size_t>(std::find(windows.begin(), windows.end(), handle) - windows.begin());
}

bool ownedBy(const State& state, HWND handle, HWND owner) {
    const Window* window = state.find(handle);
    return window != nullptr && window->owner == owner && owner != nullptr;
}

// Gives the window and, down the ownership, its owned windows the topmost state. Only styles
// change, so it walks the stack itself: restacking allocates nothing.
void setTopmostAlongOwned(State& state, Window& window, bool topmost = true) {
    if (topmost) {
        window.exStyle |= WS_EX_TOPMOST;
    } else {
        window.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    }
    for (HWND handle : state.zOrder) {
        Window* owned = state.find(handle);
        if (owned != nullptr && owned != &window && owned->owner == window.handle &&
            owned->topmost() != topmost)
            setTopmostAlongOwned(state, *owned, topmost);
    }
}

void clearTopmostAlongOwned(State& state, Window& window) {
    setTopmostAlongOwned(state, window, false);
}

// A topmost window made non-topmost takes its owners and its owned windows with it.
void clearTopmost(State& state, Window& window) {
    if (!window.topmost()) return;
    clearTopmostAlongOwned(state, window);
    for (Window* owner = state.find(window.owner); owner != nullptr && owner->topmost();
         owner = state.find(owner->owner))
        clearTopmostAlongOwned(state, *owner);
}

// The window's topmost state after a restack to `insertAfter`. After a window of the stack,
// the band of that window decides, except just beneath the topmost band, where either fits.
void updateTopmost(State& state, Window& window, HWND insertAfter,
                   const std::vector<HWND>& others) {
    if (insertAfter == HWND_TOPMOST) {
        setTopmostAlongOwned(state, window);
    } else if (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM) {
        clearTopmost(state, window);
    } else if (insertAfter != HWND_TOP) {
        const size_t after = indexOf(others, insertAfter);
        if (after >= others.size()) return;
        if (!isTopmost(state, insertAfter)) {
            clearTopmost(state, window);
        } else if (after + 1 < others.size() && isTopmost(state, others[after + 1])) {
            setTopmostAlongOwned(state, window);
        }
    }
    const Window* owner = state.find(window.owner);
    if (owner != nullptr && owner->topmost()) setTopmostAlongOwned(state, window);
}

// Where a top-level window goes within its band, `others` being the stack without it.
size_t topLevelSlot(const State& state, const Window& window, HWND insertAfter,
                    const std::vector<HWND>& others, size_t previous, bool wasTopmost) {
    const size_t topmost = topmostCount(state, others);
    const size_t floor = floorOf(state, others);
    size_t slot = previous;
    if (insertAfter == HWND_TOPMOST) {
        slot = 0;
    } else if (insertAfter == HWND_NOTOPMOST) {
        if (wasTopmost) slot = topmost;  // no effect on a window that was not topmost
    } else if (insertAfter == HWND_TOP) {
        slot = window.topmost() ? 0 : topmost;
    } else if (insertAfter == HWND_BOTTOM) {
        slot = floor;
    } else {
        const size_t after = indexOf(others, insertAfter);
        if (after < others.size()) slot = after + 1;
    }
    slot = window.topmost() ? std::min(slot, topmost) : std::max(slot, topmost);
    return std::min(slot, floor);
}

// Moves the window at `from` up to `to`, the windows between one down.
void moveUp(std::vector<HWND>& stack, size_t from, size_t to) {
    const auto begin = stack.begin();
    std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(from),
                begin + static_cast<std::ptrdiff_t>(from) + 1);
}

// The topmost band first, each band in its order; the bare desktop last.
void separateBands(State& state) {
    std::vector<HWND>& stack = state.zOrder;
    size_t band = 0;
    for (size_t at = 0; at < stack.size(); ++at) {
        if (isTopmost(state, stack[at])) moveUp(stack, at, band++);
    }
    const auto shell = std::find(stack.begin(), stack.end(), state.shellWindow);
    if (shell != stack.end()) std::rotate(shell, shell + 1, stack.end());
}

// Lifts the owned windows that stand beneath the highest owner that has any, keeping their
// order; whether it did.
bool liftOnce(State& state) {
    std::vector<HWND>& stack = state.zOrder;
    for (size_t at = 0; at < stack.size(); ++at) {
        const HWND owner = stack[at];
        size_t lifted = 0;
        for (size_t below = at + 1; below < stack.size(); ++below) {
            if (ownedBy(state, stack[below], owner)) moveUp(stack, below, at + lifted++);
        }
        if (lifted > 0) return true;
    }
    return false;
}

// Whether any window stands beneath its owner: one walk from the top, marking the windows it
// passes, so that a restack that leaves the ownership in order costs no more than the walk.
bool anyBeneathItsOwner(State& state) {
    const uint64_t walk = ++state.stackWalks;
    for (HWND handle : state.zOrder) {
        Window* window = state.find(handle);
        if (window == nullptr) continue;
        const Window* owner = state.find(window->owner);
        if (owner != nullptr && owner->stackMark == walk) return true;
        window->stackMark = walk;
    }
    return false;
}

// Owned windows that stand beneath their owner go just above it, keeping their order, until a
// pass lifts nothing. Owners made with SetWindowLongPtrA(GWLP_HWNDPARENT) may form a cycle,
// which no order satisfies: the passes are bounded.
void liftOwnedWindows(State& state) {
    const size_t most = state.zOrder.size() * state.zOrder.size();
    for (size_t pass = 0; pass < most && anyBeneathItsOwner(state) && liftOnce(state); ++pass) {
    }
}

size_t childSlot(HWND insertAfter, const std::vector<HWND>& others, size_t previous) {
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        return 0;
    if (insertAfter == HWND_BOTTOM) return others.size();
    const auto after = std::find(others.begin(), others.end(), insertAfter);
    return after != others.end() ? static_cast<size_t>(after - others.begin()) + 1 : previous;
}

bool restackChild(State& state, Window& window, HWND insertAfter) {
    std::vector<HWND>& siblings = siblingsOf(state, window);
    const size_t found = indexOf(siblings, window.handle);
    const size_t previous = std::min(found, siblings.size() - (found < siblings.size() ? 1 : 0));
    if (found < siblings.size())
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(found));
    const size_t slot = childSlot(insertAfter, siblings, previous);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(slot), window.handle);
    return slot != found;
}

bool restackTopLevel(State& state, Window& window, HWND insertAfter) {
    std::vector<HWND>& stack = state.zOrder;
    const size_t found = indexOf(stack, window.handle);
    const bool wasTopmost = window.topmost();
    if (found < stack.size()) stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(found));
    const size_t previous = std::min(found, stack.size());
    if (window.handle == state.shellWindow) {
        stack.push_back(window.handle);
        return found != stack.size() - 1;
    }
    updateTopmost(state, window, insertAfter, stack);
    separateBands(state);
    const size_t slot = topLevelSlot(state, window, insertAfter, stack, previous, wasTopmost);
    stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(slot), window.handle);
    liftOwnedWindows(state);
    return indexOf(stack, window.handle) != found || wasTopmost != window.topmost();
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
    return window.child() ? restackChild(state, window, insertAfter)
                          : restackTopLevel(state, window, insertAfter);
}

}  // namespace simdesk
