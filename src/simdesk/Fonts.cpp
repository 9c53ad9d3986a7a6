// Text for the simulated desktop: every face is drawn with DejaVu Sans (or DejaVu Sans Bold)
// through FreeType, sized by GDI's LOGFONT height rules and blended onto the surface with its
// anti-aliased coverage. Faces, sizes and rendered glyphs are cached for the life of the
// process, so drawing text never reloads a font file.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "simdesk/Raster.h"

namespace simdesk {

namespace {

constexpr const char* kRegularFile = SIMDESK_FONT_DIR "/DejaVuSans.ttf";
constexpr const char* kBoldFile = SIMDESK_FONT_DIR "/DejaVuSans-Bold.ttf";

// Text is ANSI (code page 1252): bytes 0x80 to 0x9F are its own characters, the rest are
// Latin-1, which Unicode shares.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80u];
    return byte;
}

struct Glyph {
    bool rendered = false;
    int left = 0;  // from the pen position to the bitmap's first column
    int top = 0;   // from the baseline up to the bitmap's first row
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> coverage;  // rows * width
};

struct SizedFont {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
    TextMetrics metrics;
    std::array<int, 256> advances{};  // by byte, in whole pixels as GDI lays text out
    std::array<Glyph, 256> glyphs;
};

void check(FT_Error error, const std::string& what) {
    if (error == 0) return;
    const char* reason = FT_Error_String(error);
    throw std::runtime_error(
        "simdesk: " + what + ": " +
        (reason ? std::string(reason) : "FreeType error " + std::to_string(error)));
}

// GDI takes a TrueType font's cell from the OS/2 table's Windows ascent and descent.
std::pair<long, long> cellInFontUnits(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0)
        return {os2->usWinAscent, os2->usWinDescent};
    return {face->ascender, -face->descender};
}

long roundedDiv(long numerator, long denominator) {
    return (numerator + denominator / 2) / denominator;
}

class FontCache {
  public:
    // Process-wide, as the system's font cache is: the same font is shared by every desktop.
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }

    ~FontCache() {
        for (FT_Face face : faces_)
            if (face != nullptr) FT_Done_Face(face);
        FT_Done_FreeType(library_);
    }

    SizedFont& sized(const FontSpec& spec) {
        const int height = spec.height != 0 ? spec.height : FontSpec{}.height;
        auto& entry = sizes_[{spec.bold, height}];
        if (!entry) {
            FT_Face face = this->face(spec.bold);
            entry = makeSized(face, emSize(face, height), height);
        }
        return *entry;
    }

    const Glyph& glyph(SizedFont& font, unsigned char byte) {
        Glyph& glyph = font.glyphs[byte];
        if (!glyph.rendered) render(font, byte, glyph);
        return glyph;
    }

  private:
    FontCache() { check(FT_Init_FreeType(&library_), "cannot start FreeType"); }

    FT_Face face(bool bold) {
        FT_Face& face = faces_[bold ? 1 : 0];
        if (face == nullptr) {
            const std::string path = bold ? kBoldFile : kRegularFile;
            if (!std::filesystem::exists(path))
                throw std::runtime_error("simdesk: the font file " + path +
                                         " is missing (Debian package fonts-dejavu-core)");
            check(FT_New_Face(library_, path.c_str(), 0, &face),
                  "cannot load the font file " + path);
        }
        return face;
    }

    // A negative LOGFONT height is the character (em) height, a positive one the cell height
    // (ascent + descent); zero asks for the default size (resolved by the caller).
    static FT_F26Dot6 emSize(FT_Face face, int height) {
        if (height < 0) return FT_F26Dot6{-height} * 64;
        const auto [ascent, descent] = cellInFontUnits(face);
        return roundedDiv(long{height} * 64 * face->units_per_EM, ascent + descent);
    }

    static std::unique_ptr<SizedFont> makeSized(FT_Face face, FT_F26Dot6 em, int height) {
        auto font = std::make_unique<SizedFont>();
        font->face = face;
        check(FT_New_Size(face, &font->size), "cannot make a font size");
        check(FT_Activate_Size(font->size), "cannot select a font size");
        check(FT_Set_Char_Size(face, 0, em, 72, 72), "cannot set a font size");
        for (int byte = 0; byte < 256; ++byte) {
            check(FT_Load_Char(face, codePoint(static_cast<unsigned char>(byte)), FT_LOAD_DEFAULT),
                  "cannot load a glyph");
            font->advances[static_cast<size_t>(byte)] =
                static_cast<int>((face->glyph->advance.x + 32) >> 6);
        }
        font->metrics = metricsOf(face, em, height, font->advances);
        return font;
    }

    static TextMetrics metricsOf(FT_Face face, FT_F26Dot6 em, int height,
                                 const std::array<int, 256>& advances) {
        const auto [ascent, descent] = cellInFontUnits(face);
        const long perPixel = 64L * face->units_per_EM;
        TextMetrics metrics;
        metrics.ascent = static_cast<int>(roundedDiv(ascent * em, perPixel));
        // A cell height asked for is given exactly.
        metrics.descent = height > 0 ? height - metrics.ascent
                                     : static_cast<int>(roundedDiv(descent * em, perPixel));
        metrics.height = metrics.ascent + metrics.descent;
        metrics.internalLeading = metrics.height - static_cast<int>(roundedDiv(em, 64));
        // GDI's average width is, as its documentation puts it, generally that of "x".
        metrics.averageCharWidth = advances['x'];
        metrics.maxCharWidth = *std::max_element(advances.begin() + ' ', advances.end());
        return metrics;
    }

    static void render(SizedFont& font, unsigned char byte, Glyph& glyph) {
        check(FT_Activate_Size(font.size), "cannot select a font size");
        check(FT_Load_Char(font.face, codePoint(byte), FT_LOAD_DEFAULT | FT_LOAD_RENDER),
              "cannot render a glyph");
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows));
        for (int row = 0; row < glyph.rows; ++row) {
            const unsigned char* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            std::copy(from, from + glyph.width,
                      glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
        }
        glyph.rendered = true;
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, 2> faces_{};
    std::map<std::pair<bool, int>, std::unique_ptr<SizedFont>> sizes_;  // by LOGFONT height
};

Pixel blend(Pixel under, Pixel ink, unsigned coverage) {
    Pixel result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned below = (under >> shift) & 0xFF;
        const unsigned above = (ink >> shift) & 0xFF;
        result |= ((above * coverage + below * (255 - coverage) + 127) / 255) << shift;
    }
    return result;
}

void blendGlyph(Surface& surface, const Glyph& glyph, long x, long y, Pixel color,
                const RECT& area) {
    const long top = std::max<long>(y, area.top);
    const long bottom = std::min<long>(y + glyph.rows, area.bottom);
    const long left = std::max<long>(x, area.left);
    const long right = std::min<long>(x + glyph.width, area.right);
    for (long row = top; row < bottom; ++row) {
        for (long column = left; column < right; ++column) {
            const unsigned coverage =
                glyph.coverage[static_cast<size_t>((row - y) * glyph.width + (column - x))];
            if (coverage == 0) continue;
            const int px = static_cast<int>(column);
            const int py = static_cast<int>(row);
            surface.set(px, py,
                        coverage == 255 ? color : blend(surface.at(px, py), color, coverage));
        }
    }
}

}  // namespace

TextMetrics measureFont(const FontSpec& font) {
    return FontCache::instance().sized(font).metrics;
}

SIZE measureText(const FontSpec& font, std::string_view text) {
    const SizedFont& sized = FontCache::instance().sized(font);
    long width = 0;
    for (char c : text) width += sized.advances[static_cast<unsigned char>(c)];
    return SIZE{static_cast<LONG>(width), sized.metrics.height};
}

void drawText(Surface& surface, POINT origin, const FontSpec& font, std::string_view text,
              Pixel color, const RECT& clip) {
    FontCache& cache = FontCache::instance();
    SizedFont& sized = cache.sized(font);
    const RECT area{std::max(clip.left, LONG{0}), std::max(clip.top, LONG{0}),
                    std::min(clip.right, LONG{surface.width}),
                    std::min(clip.bottom, LONG{surface.height})};
    const long baseline = long{origin.y} + sized.metrics.ascent;
    long penX = origin.x;
    for (char c : text) {
        if (penX - sized.metrics.maxCharWidth >= area.right) break;  // nothing more can show
        const auto byte = static_cast<unsigned char>(c);
        const Glyph& glyph = cache.glyph(sized, byte);
        blendGlyph(surface, glyph, penX + glyph.left, baseline - glyph.top, color, area);
        penX += sized.advances[byte];
    }
}

}  // namespace simdesk
