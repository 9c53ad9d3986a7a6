// Framebuffers and the shapes GDI draws into them: filled rectangles, frames, lines with
// GDI's end-point rule, and copies between surfaces. Everything clips first, so callers may
// pass any coordinates, however far off the surface.
#include "simdesk/Raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace simdesk {

Pixel pixelFromColorref(COLORREF color) {
    return (Pixel{GetRValue(color)} << 16) | (Pixel{GetGValue(color)} << 8) |
           Pixel{GetBValue(color)};
}

void Surface::resize(int newWidth, int newHeight, Pixel fill) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void Surface::resizeKeeping(int newWidth, int newHeight, Pixel fill) {
    Surface resized;
    resized.resize(newWidth, newHeight, fill);
    const int keptWidth = std::min(width, resized.width);
    for (int y = 0; y < std::min(height, resized.height); ++y) {
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy(from, from + keptWidth,
                  resized.pixels.begin() + static_cast<std::ptrdiff_t>(y) * resized.width);
    }
    *this = std::move(resized);
}

Pixel Surface::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void Surface::set(int x, int y, Pixel value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = value;
}

namespace {

// The part of `rect` inside both `clip` and the surface; empty when right <= left or
// bottom <= top.
RECT clipped(const Surface& surface, const RECT& rect, const RECT& clip) {
    RECT result;
    result.left = std::max({rect.left, clip.left, LONG{0}});
    result.top = std::max({rect.top, clip.top, LONG{0}});
    result.right = std::min({rect.right, clip.right, LONG{surface.width}});
    result.bottom = std::min({rect.bottom, clip.bottom, LONG{surface.height}});
    return result;
}

bool isEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

void fillClipped(Surface& surface, const RECT& area, Pixel color) {
    for (LONG y = area.top; y < area.bottom; ++y) {
        auto row = surface.pixels.begin() + static_cast<ptrdiff_t>(y) * surface.width;
        std::fill(row + area.left, row + area.right, color);
    }
}

// Wide enough for the product of two 33-bit coordinate differences.
__extension__ typedef __int128 Wide;

// The square a pen of `width` covers when centred on (x, y).
RECT penSquare(int64_t x, int64_t y, int width) {
    const int64_t before = width / 2;
    return RECT{static_cast<LONG>(x - before), static_cast<LONG>(y - before),
                static_cast<LONG>(x - before + width), static_cast<LONG>(y - before + width)};
}

}  // namespace

void fillRect(Surface& surface, const RECT& rect, Pixel color, const RECT& clip) {
    const RECT area = clipped(surface, rect, clip);
    if (!isEmpty(area)) fillClipped(surface, area, color);
}

// Points are computed in closed form rather than by stepping an error term, so that only the
// steps whose pen square can touch the clip are visited: a line from (-1e9, 0) costs no more
// than one across the surface.
void drawLine(Surface& surface, POINT from, POINT to, int width, Pixel color, const RECT& clip) {
    width = std::max(width, 1);
    const RECT area = clipped(surface, RECT{LONG{0}, LONG{0}, surface.width, surface.height}, clip);
    if (isEmpty(area)) return;

    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);  // end point excluded
    if (steps == 0) return;
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t majorStart = xMajor ? from.x : from.y;
    const int64_t minorStart = xMajor ? from.y : from.x;

    // The steps whose major coordinate lies within the clip, widened by the pen.
    const int64_t low = (xMajor ? area.left : area.top) - width;
    const int64_t high = (xMajor ? area.right : area.bottom) + width;
    int64_t first = majorSign > 0 ? low - majorStart : majorStart - high;
    int64_t last = majorSign > 0 ? high - majorStart : majorStart - low;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, steps - 1);

    for (int64_t i = first; i <= last; ++i) {
        // The minor coordinate rounded to the nearest pixel, halves away from the start.
        const auto offset = static_cast<int64_t>((Wide{2} * i * std::llabs(minorDelta) + steps) /
                                                 (Wide{2} * steps));
        const int64_t major = majorStart + i * majorSign;
        const int64_t minor = minorStart + (minorDelta < 0 ? -offset : offset);
        const RECT square =
            xMajor ? penSquare(major, minor, width) : penSquare(minor, major, width);
        fillRect(surface, square, color, area);
    }
}

void frameRect(Surface& surface, const RECT& rect, int width, Pixel color, const RECT& clip) {
    width = std::max(width, 1);
    if (isEmpty(rect)) return;
    const LONG innerTop = std::min(rect.top + width, rect.bottom);
    const LONG innerBottom = std::max(rect.bottom - width, innerTop);
    fillRect(surface, RECT{rect.left, rect.top, rect.right, innerTop}, color, clip);
    fillRect(surface, RECT{rect.left, innerBottom, rect.right, rect.bottom}, color, clip);
    fillRect(surface, RECT{rect.left, innerTop, rect.left + width, innerBottom}, color, clip);
    fillRect(surface, RECT{rect.right - width, innerTop, rect.right, innerBottom}, color, clip);
}

void blit(Surface& target, const Surface& source, POINT at, const RECT& clip) {
    const RECT placed{at.x, at.y, at.x + source.width, at.y + source.height};
    const RECT area = clipped(target, placed, clip);
    if (isEmpty(area)) return;
    for (LONG y = area.top; y < area.bottom; ++y) {
        auto from = source.pixels.begin() + static_cast<ptrdiff_t>(y - at.y) * source.width +
                    (area.left - at.x);
        auto into = target.pixels.begin() + static_cast<ptrdiff_t>(y) * target.width + area.left;
        std::copy(from, from + (area.right - area.left), into);
    }
}

}  // namespace simdesk
