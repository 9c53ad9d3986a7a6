// How far apart two rectangles are, as the system judges which monitor a rectangle is on: the
// area they share, else how far one lies from the other. Kept apart from the desktop's state,
// so that the shell's service uses the same measure without seeing the desktop.
#pragma once

#include <algorithm>

#include "platform/winapi.h"

namespace simdesk {

// The area the two share; 0 when they only touch or lie apart.
inline long long overlap(const RECT& a, const RECT& b) {
    const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The squared distance between a rectangle and a monitor: 0 when they touch or overlap.
inline long long distance(const RECT& rect, const RECT& monitor) {
    const long long dx =
        std::max<long long>({0, static_cast<long long>(monitor.left) - rect.right + 1,
                             static_cast<long long>(rect.left) - monitor.right + 1});
    const long long dy =
        std::max<long long>({0, static_cast<long long>(monitor.top) - rect.bottom + 1,
                             static_cast<long long>(rect.top) - monitor.bottom + 1});
    return dx * dx + dy * dy;
}

}  // namespace simdesk
