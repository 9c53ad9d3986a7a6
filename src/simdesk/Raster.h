// Pixels for the simulated desktop: framebuffers, lines, rectangles and text, and PNG files.
// Pure drawing: knows nothing of windows. The GDI calls and the screen renderer use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/winapi.h"

namespace simdesk {

// 0x00RRGGBB. COLORREF (0x00BBGGRR) converts with pixelFromColorref.
using Pixel = uint32_t;
Pixel pixelFromColorref(COLORREF color);

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row-major, width * height

    void resize(int newWidth, int newHeight, Pixel fill);  // every pixel `fill`
    // The pixels that both sizes hold stay where they are, at the top left; the rest is `fill`.
    void resizeKeeping(int newWidth, int newHeight, Pixel fill);
    Pixel at(int x, int y) const;         // 0 outside
    void set(int x, int y, Pixel value);  // ignored outside
};

// Every drawing call clips to `clip` (surface coordinates, right and bottom exclusive)
// and to the surface.
void fillRect(Surface& surface, const RECT& rect, Pixel color, const RECT& clip);
// GDI's rule: the end point is not drawn. `width` > 1 draws a square pen of that size.
void drawLine(Surface& surface, POINT from, POINT to, int width, Pixel color, const RECT& clip);
void frameRect(Surface& surface, const RECT& rect, int width, Pixel color, const RECT& clip);
// Copies `source` onto `target` with its top-left at `at`, clipped to `clip`.
void blit(Surface& target, const Surface& source, POINT at, const RECT& clip);

// A font as LOGFONT describes it: a negative height is the character height in pixels, a
// positive one the cell height. Every face is drawn with the DejaVu Sans family.
struct FontSpec {
    int height = -13;
    bool bold = false;
    std::string face = "MS Sans Serif";
};

struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

TextMetrics measureFont(const FontSpec& font);
SIZE measureText(const FontSpec& font, std::string_view text);
// `origin` is the top-left of the text cell, as TextOutA takes it.
void drawText(Surface& surface, POINT origin, const FontSpec& font, std::string_view text,
              Pixel color, const RECT& clip);

// Writes an 8-bit RGB PNG. Throws std::runtime_error naming the path on failure.
void writePng(const Surface& surface, const std::string& path);

}  // namespace simdesk
