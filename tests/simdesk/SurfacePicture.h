// Surfaces as small text pictures, one character per pixel, so that drawing tests compare
// whole regions and a failure shows both pictures.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "simdesk/Raster.h"

namespace simdesk_test {

// Each pixel becomes its legend character, or '?' for a colour not in the legend.
inline std::string picture(const simdesk::Surface& surface,
                           const std::map<simdesk::Pixel, char>& legend) {
    std::string text;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const auto found = legend.find(surface.at(x, y));
            text += found != legend.end() ? found->second : '?';
        }
        text += '\n';
    }
    return text;
}

// The smallest rectangle holding every pixel that differs from `background`.
inline std::optional<RECT> inkBounds(const simdesk::Surface& surface, simdesk::Pixel background) {
    std::optional<RECT> bounds;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            if (surface.at(x, y) == background) continue;
            if (!bounds) bounds = RECT{x, y, x + 1, y + 1};
            bounds->left = std::min<LONG>(bounds->left, x);
            bounds->top = std::min<LONG>(bounds->top, y);
            bounds->right = std::max<LONG>(bounds->right, x + 1);
            bounds->bottom = std::max<LONG>(bounds->bottom, y + 1);
        }
    }
    return bounds;
}

// A rectangle's edges as a tuple: compared with typed equality and printed on failure.
inline auto edges(const RECT& rect) {
    return std::tuple<LONG, LONG, LONG, LONG>{rect.left, rect.top, rect.right, rect.bottom};
}

// True when `inner` lies within `outer`.
inline bool within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace simdesk_test
