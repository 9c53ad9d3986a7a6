// Text for the simulated desktop, through FreeType. "MS Sans Serif" is Wine's own bitmap font
// of that name (sserife.fon, the 96 pixels-per-inch strikes), chosen by size as GDI chooses
// among a bitmap font's strikes, so that text measures as on Wine and Windows; every other face
// is drawn with DejaVu Sans (or DejaVu Sans Bold), sized by GDI's LOGFONT height rules and
// blended onto the surface with its anti-aliased coverage. Faces, sizes and rendered glyphs are
// cached for the life of the process, so drawing text never reloads a font file.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "simdesk/Raster.h"

namespace simdesk {

namespace {

constexpr const char* kRegularFile = SIMDESK_FONT_DIR "/DejaVuSans.ttf";
constexpr const char* kBoldFile = SIMDESK_FONT_DIR "/DejaVuSans-Bold.ttf";
constexpr const char* kSansSerifFile = SIMDESK_WINE_FONT_DIR "/sserife.fon";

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
    FT_Size size = nullptr;  // none for a bitmap strike, which has its one size
    int embolden = 0;        // pixels that GDI adds to each glyph of a bitmap font made bold
    TextMetrics metrics;
    std::array<FT_UInt, 256> glyphIndex{};  // by byte
    std::array<int, 256> advances{};        // by byte, in whole pixels as GDI lays text out
    std::array<Glyph, 256> glyphs;
};

bool isSansSerif(const std::string& face) {
    static const std::string name = "ms sans serif";
    return std::equal(face.begin(), face.end(), name.begin(), name.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// One strike of a Windows bitmap font, with the text metrics that its header gives.
struct Strike {
    FT_Face face = nullptr;
    FT_WinFNT_HeaderRec header{};
    int height() const { return header.pixel_height; }
    int em() const { return header.pixel_height - header.internal_leading; }
};

// GDI's choice among a bitmap font's strikes: the largest whose character height (for a
// negative LOGFONT height) or cell height (for a positive one) does not exceed what is asked
// for, else the smallest. `strikes` run from small to large.
const Strike& chooseStrike(const std::vector<Strike>& strikes, int height) {
    const Strike* chosen = &strikes.front();
    for (const Strike& strike : strikes) {
        if ((height < 0 ? strike.em() <= -height : strike.height() <= height)) chosen = &strike;
    }
    return *chosen;
}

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
        const bool bitmap = isSansSerif(spec.face);
        auto& entry = sizes_[{bitmap, spec.bold, height}];
        if (!entry && bitmap) {
            entry = makeStrikeSized(chooseStrike(strikes(), height), spec.bold);
        } else if (!entry) {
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
        if (face == nullptr) face = open(bold ? kBoldFile : kRegularFile, 0, "fonts-dejavu-core");
        return face;
    }

    FT_Face open(const std::string& path, FT_Long index, const char* package) {
        if (!std::filesystem::exists(path))
            throw std::runtime_error("simdesk: the font file " + path +
                                     " is missing (Debian package " + package + ")");
        FT_Face face = nullptr;
        check(FT_New_Face(library_, path.c_str(), index, &face),
              "cannot load the font file " + path);
        return face;
    }

    // A .fon file holds one face for each strike.
    const std::vector<Strike>& strikes() {
        if (!strikes_.empty()) return strikes_;
        for (FT_Long index = 0;; ++index) {
            Strike strike;
            strike.face = open(kSansSerifFile, index, "fonts-wine");
            faces_.push_back(strike.face);
            check(FT_Get_WinFNT_Header(strike.face, &strike.header),
                  "cannot read the bitmap font header of " + std::string(kSansSerifFile));
            strikes_.push_back(strike);
            if (index + 1 >= strike.face->num_faces) break;
        }
        std::sort(strikes_.begin(), strikes_.end(),
                  [](const Strike& a, const Strike& b) { return a.height() < b.height(); });
        return strikes_;
    }

    // A bitmap font's codes are its code page's bytes; a bold one is drawn a pixel wider, each
    // glyph twice side by side, as GDI emboldens a font that has no bold strike.
    static std::unique_ptr<SizedFont> makeStrikeSized(const Strike& strike, bool bold) {
        auto font = std::make_unique<SizedFont>();
        font->face = strike.face;
        font->embolden = bold ? 1 : 0;
        check(FT_Set_Charmap(strike.face, strike.face->charmaps[0]), "cannot select a charmap");
        for (int byte = 0; byte < 256; ++byte) {
            const auto at = static_cast<size_t>(byte);
            font->glyphIndex[at] = FT_Get_Char_Index(strike.face, static_cast<FT_ULong>(byte));
            check(FT_Load_Glyph(strike.face, font->glyphIndex[at], FT_LOAD_DEFAULT),
                  "cannot load a glyph");
            font->advances[at] =
                static_cast<int>((strike.face->glyph->advance.x + 32) >> 6) + font->embolden;
        }
        const FT_WinFNT_HeaderRec& header = strike.header;
        font->metrics.height = header.pixel_height;
        font->metrics.ascent = header.ascent;
        font->metrics.descent = header.pixel_height - header.ascent;
        font->metrics.internalLeading = header.internal_leading;
        font->metrics.averageCharWidth = header.avg_width + font->embolden;
        font->metrics.maxCharWidth = header.max_width + font->embolden;
        return font;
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
            const auto at = static_cast<size_t>(byte);
            font->glyphIndex[at] =
                FT_Get_Char_Index(face, codePoint(static_cast<unsigned char>(byte)));
            check(FT_Load_Glyph(face, font->glyphIndex[at], FT_LOAD_DEFAULT),
                  "cannot load a glyph");
            font->advances[at] = static_cast<int>((face->glyph->advance.x + 32) >> 6);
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
        if (font.size != nullptr) check(FT_Activate_Size(font.size), "cannot select a font size");
        check(FT_Load_Glyph(font.face, font.glyphIndex[byte], FT_LOAD_DEFAULT | FT_LOAD_RENDER),
              "cannot render a glyph");
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int inked = static_cast<int>(bitmap.width);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = inked + (inked > 0 ? font.embolden : 0);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.coverage.assign(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows),
                              0);
        for (int row = 0; row < glyph.rows; ++row) {
            const unsigned char* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (int column = 0; column < inked; ++column) {
                const bool monoBitSet = ((from[column / 8] >> (7 - column % 8)) & 1) != 0;
                const uint8_t coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                             ? (monoBitSet ? uint8_t{255} : uint8_t{0})
                                             : from[column];
                for (int shift = 0; shift <= font.embolden; ++shift) {
                    uint8_t& to =
                        glyph.coverage[static_cast<size_t>(row * glyph.width + column + shift)];
                    to = std::max(to, coverage);
                }
            }
        }
        glyph.rendered = true;
    }

    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_ = std::vector<FT_Face>(2);  // DejaVu regular and bold, then strikes
    std::vector<Strike> strikes_;
    // By bitmap font or not, boldness and LOGFONT height.
    std::map<std::tuple<bool, bool, int>, std::unique_ptr<SizedFont>> sizes_;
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
