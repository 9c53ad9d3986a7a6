// Tests of pure drawing on surfaces: shapes and their clipping, text through FreeType, PNG.
#include <png.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <ostream>

#include "SurfacePicture.h"
#include "simdesk/Raster.h"

namespace {

using simdesk::Pixel;
using simdesk::Surface;
using simdesk_test::edges;
using simdesk_test::inkBounds;
using simdesk_test::picture;
using simdesk_test::within;

constexpr Pixel kPaper = 0x000000;
constexpr Pixel kInk = 0xFFFFFF;
constexpr RECT kEverywhere{-1000, -1000, 1000, 1000};

struct ShapeCase {
    const char* name;
    std::function<void(Surface&)> draw;
    const char* expected;  // 8 by 6, '#' ink on '.' paper
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& shape) {
    return out << shape.name;
}

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, DrawsExactlyThesePixelsOnTheSurface) {
    Surface surface;
    surface.resize(8, 6, kPaper);
    GetParam().draw(surface);
    EXPECT_EQ(picture(surface, {{kPaper, '.'}, {kInk, '#'}}), GetParam().expected);
}

void line(Surface& surface, POINT from, POINT to, int width = 1, RECT clip = kEverywhere) {
    simdesk::drawLine(surface, from, to, width, kInk, clip);
}

const ShapeCase kShapes[] = {
    {"LineStopsBeforeItsEnd",
     [](Surface& s) {
         line(s, {1, 1}, {5, 1});
     },
     "........\n.####...\n........\n........\n........\n........\n"},
    {"LineDrawnBackwards",
     [](Surface& s) {
         line(s, {5, 1}, {1, 1});
     },
     "........\n..####..\n........\n........\n........\n........\n"},
    {"VerticalLine",
     [](Surface& s) {
         line(s, {2, 0}, {2, 4});
     },
     "..#.....\n..#.....\n..#.....\n..#.....\n........\n........\n"},
    {"ShallowLine",
     [](Surface& s) {
         line(s, {0, 0}, {6, 2});
     },
     "##......\n..###...\n.....#..\n........\n........\n........\n"},
    {"SteepLine",
     [](Surface& s) {
         line(s, {1, 0}, {3, 6});
     },
     ".#......\n.#......\n..#.....\n..#.....\n..#.....\n...#....\n"},
    {"LineToItsOwnStartDrawsNothing",
     [](Surface& s) {
         line(s, {3, 3}, {3, 3});
     },
     "........\n........\n........\n........\n........\n........\n"},
    {"WidePenIsASquareAroundEachPoint",
     [](Surface& s) {
         line(s, {2, 2}, {5, 2}, 3);
     },
     "........\n.#####..\n.#####..\n.#####..\n........\n........\n"},
    {"LineClipped",
     [](Surface& s) {
         line(s, {0, 2}, {8, 2}, 1, RECT{2, 0, 5, 6});
     },
     "........\n........\n..###...\n........\n........\n........\n"},
    {"LineFromFarOutside",
     [](Surface& s) {
         line(s, {-2000000000, 3}, {2000000000, 3});
     },
     "........\n........\n........\n########\n........\n........\n"},
    {"DiagonalFromFarOutside",
     [](Surface& s) {
         line(s, {-1000000000, -1000000000}, {1000000000, 1000000000});
     },
     "#.......\n.#......\n..#.....\n...#....\n....#...\n.....#..\n"},
    {"FillClippedBySurface",
     [](Surface& s) {
         simdesk::fillRect(s, RECT{-3, -3, 3, 2}, kInk, kEverywhere);
     },
     "###.....\n###.....\n........\n........\n........\n........\n"},
    {"FillClippedByClip",
     [](Surface& s) {
         simdesk::fillRect(s, RECT{1, 1, 7, 5}, kInk, RECT{3, 0, 100, 3});
     },
     "........\n...####.\n...####.\n........\n........\n........\n"},
    {"InvertedFillDrawsNothing",
     [](Surface& s) {
         simdesk::fillRect(s, RECT{5, 5, 2, 2}, kInk, kEverywhere);
     },
     "........\n........\n........\n........\n........\n........\n"},
    {"FrameOfWidthOne",
     [](Surface& s) {
         simdesk::frameRect(s, RECT{1, 1, 7, 5}, 1, kInk, kEverywhere);
     },
     "........\n.######.\n.#....#.\n.#....#.\n.######.\n........\n"},
    {"FrameOfWidthTwo",
     [](Surface& s) {
         simdesk::frameRect(s, RECT{0, 0, 8, 6}, 2, kInk, kEverywhere);
     },
     "########\n########\n##....##\n##....##\n########\n########\n"},
};

INSTANTIATE_TEST_SUITE_P(Raster, ShapeTest, testing::ValuesIn(kShapes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BlitTest, CopiesTheSourceInPlaceAndClips) {
    Surface source;
    source.resize(3, 2, 0);
    const char* names = "ABCDEF";
    for (int i = 0; i < 6; ++i) source.set(i % 3, i / 3, Pixel(i + 1));
    std::map<Pixel, char> legend{{kPaper, '.'}};
    for (int i = 0; i < 6; ++i) legend[Pixel(i + 1)] = names[i];

    Surface target;
    target.resize(8, 6, kPaper);
    simdesk::blit(target, source, POINT{-1, 4}, kEverywhere);      // off the left and bottom
    simdesk::blit(target, source, POINT{6, 1}, RECT{0, 0, 7, 6});  // cut by the clip
    simdesk::blit(target, source, POINT{3, 0}, RECT{0, 0, 8, 6});  // whole
    EXPECT_EQ(picture(target, legend),
              "...ABC..\n"
              "...DEFA.\n"
              "......D.\n"
              "........\n"
              "BC......\n"
              "EF......\n");
}

TEST(SurfaceTest, IgnoresPixelsOutsideAndConvertsColorrefs) {
    Surface surface;
    surface.resize(2, 2, 0x123456);
    surface.set(-1, 0, kInk);
    surface.set(2, 1, kInk);
    EXPECT_EQ(surface.at(1, 1), Pixel{0x123456});
    EXPECT_EQ(surface.at(2, 0), Pixel{0});
    EXPECT_EQ(std::count(surface.pixels.begin(), surface.pixels.end(), kInk), 0);
    EXPECT_EQ(simdesk::pixelFromColorref(RGB(0x12, 0x34, 0x56)), Pixel{0x123456});
}

// ---- Text ----

auto tied(const simdesk::TextMetrics& m) {
    return std::tuple{m.height,          m.ascent,           m.descent,
                      m.internalLeading, m.averageCharWidth, m.maxCharWidth};
}

struct FontCase {
    simdesk::FontSpec font;
    int em;    // the character height the font must have, or 0
    int cell;  // the cell height it must have, or 0
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.font.face << " " << c.font.height << (c.font.bold ? " bold" : "");
}

class FontMetricsTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontMetricsTest, FollowTheLogfontHeightRules) {
    const FontCase& c = GetParam();
    const simdesk::TextMetrics metrics = simdesk::measureFont(c.font);
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    if (c.em != 0) {
        EXPECT_EQ(metrics.height - metrics.internalLeading, c.em);
    }
    if (c.cell != 0) {
        EXPECT_EQ(metrics.height, c.cell);
    }
    const int em = metrics.height - metrics.internalLeading;
    EXPECT_GT(metrics.internalLeading, 0);
    EXPECT_LT(metrics.internalLeading, em / 2);
    EXPECT_GT(metrics.descent, 0);
    EXPECT_GT(metrics.ascent, 2 * metrics.descent);
    EXPECT_GT(metrics.averageCharWidth, em / 4);
    EXPECT_LT(metrics.averageCharWidth, em);
    EXPECT_GE(metrics.maxCharWidth, metrics.averageCharWidth);

    // Another size in between must not disturb the first.
    simdesk::measureText(simdesk::FontSpec{-40, !c.font.bold, "Other"}, "Disturb");
    EXPECT_EQ(tied(simdesk::measureFont(c.font)), tied(metrics));
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontMetricsTest,
                         testing::Values(FontCase{{-13, false, "MS Sans Serif"}, 13, 0},
                                         FontCase{{-13, true, "MS Sans Serif"}, 13, 0},
                                         FontCase{{-11, false, "Tahoma"}, 11, 0},
                                         FontCase{{16, false, "MS Sans Serif"}, 0, 16},
                                         FontCase{{16, true, "System"}, 0, 16},
                                         FontCase{{0, false, "MS Sans Serif"}, 13, 0}));

const simdesk::FontSpec kFormFont{-13, false, "MS Sans Serif"};

TEST(MeasureTextTest, GrowsWithTheTextAndIsProportional) {
    const int height = simdesk::measureFont(kFormFont).height;
    EXPECT_EQ(simdesk::measureText(kFormFont, "").cx, 0);
    LONG previous = 0;
    for (const char* text : {"O", "Op", "Opt", "Options", "Options Monitor"}) {
        const SIZE size = simdesk::measureText(kFormFont, text);
        EXPECT_GT(size.cx, previous) << text;
        EXPECT_EQ(size.cy, height) << text;
        previous = size.cx;
    }
    EXPECT_LT(simdesk::measureText(kFormFont, "iiii").cx,
              simdesk::measureText(kFormFont, "WWWW").cx);
    EXPECT_GT(simdesk::measureText(simdesk::FontSpec{-13, true, "MS Sans Serif"}, "Options").cx,
              simdesk::measureText(kFormFont, "Options").cx);
}

constexpr Pixel kWhite = 0xFFFFFF;

TEST(DrawTextTest, InkLiesInTheMeasuredBoxBlendedTowardsTheTextColour) {
    const simdesk::FontSpec scaled{-13, false, "Tahoma"};  // drawn anti-aliased
    Surface surface;
    surface.resize(120, 40, kWhite);
    const POINT origin{7, 5};
    const SIZE size = simdesk::measureText(scaled, "Options");
    simdesk::drawText(surface, origin, scaled, "Options", 0xFF0000, kEverywhere);

    const auto ink = inkBounds(surface, kWhite);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(within(*ink, RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}))
        << testing::PrintToString(edges(*ink));
    // Wider than half the measured box: the text is all there, not one glyph.
    EXPECT_GT(ink->right - ink->left, size.cx / 2);

    // Red blended onto white keeps red full and green equal to blue; anti-aliasing leaves
    // some pixels between paper and ink.
    int partial = 0;
    for (Pixel pixel : surface.pixels) {
        EXPECT_EQ(pixel >> 16, 0xFFu);
        EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF);
        if (pixel != kWhite && pixel != 0xFF0000) ++partial;
    }
    EXPECT_GT(partial, 0);
}

// "MS Sans Serif" is a bitmap font: its ink is solid, and made bold each glyph is drawn twice,
// a pixel apart, as GDI emboldens a font without a bold strike.
TEST(DrawTextTest, BitmapFontInkIsSolidAndBoldWidensEachGlyphByAPixel) {
    const simdesk::FontSpec bold{-13, true, "MS Sans Serif"};
    Surface plain;
    plain.resize(40, 30, kWhite);
    Surface wide = plain;
    simdesk::drawText(plain, POINT{5, 5}, kFormFont, "H", 0x000000, kEverywhere);
    simdesk::drawText(wide, POINT{5, 5}, bold, "H", 0x000000, kEverywhere);
    int inked = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            ASSERT_TRUE(plain.at(x, y) == kWhite || plain.at(x, y) == 0) << x << ", " << y;
            const bool expected = plain.at(x, y) == 0 || (x > 0 && plain.at(x - 1, y) == 0);
            ASSERT_EQ(wide.at(x, y) == 0, expected) << x << ", " << y;
            inked += plain.at(x, y) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(simdesk::measureText(bold, "H").cx, simdesk::measureText(kFormFont, "H").cx + 1);
}

TEST(DrawTextTest, ClippedTextIsTheUnclippedTextCut) {
    Surface whole;
    whole.resize(120, 40, kWhite);
    Surface cut = whole;
    const SIZE size = simdesk::measureText(kFormFont, "Monitor");
    const RECT clip{0, 9, 10 + size.cx / 2, 40};  // cuts the tops of the capitals too
    simdesk::drawText(whole, POINT{10, 4}, kFormFont, "Monitor", 0x000000, kEverywhere);
    simdesk::drawText(cut, POINT{10, 4}, kFormFont, "Monitor", 0x000000, clip);

    const auto wholeInk = inkBounds(whole, kWhite);
    ASSERT_TRUE(wholeInk.has_value());
    ASSERT_GT(wholeInk->right, clip.right);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const bool inside =
                x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            ASSERT_EQ(cut.at(x, y), inside ? whole.at(x, y) : kWhite) << x << ", " << y;
        }
    }
}

// ---- PNG ----

TEST(PngTest, ReadsBackTheSamePixels) {
    Surface surface;
    surface.resize(5, 3, 0);
    for (int i = 0; i < 15; ++i)
        surface.pixels[static_cast<size_t>(i)] = Pixel(0x010203 * static_cast<unsigned>(i * 17));
    surface.set(4, 2, 0xE0E0E0);
    const std::string path = testing::TempDir() + "simdesk_raster_test.png";
    simdesk::writePng(surface, path);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
    std::remove(path.c_str());

    ASSERT_EQ(std::tuple(image.width, image.height), std::tuple(5u, 3u));
    std::vector<Pixel> read;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        read.push_back(Pixel{rgb[i]} << 16 | Pixel{rgb[i + 1]} << 8 | Pixel{rgb[i + 2]});
    EXPECT_EQ(read, surface.pixels);
}

TEST(PngTest, FailureNamesThePath) {
    Surface surface;
    surface.resize(2, 2, 0);
    const std::string path = "/nonexistent-simdesk-dir/shot.png";
    try {
        simdesk::writePng(surface, path);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

}  // namespace
