// Tests of GDI's text through device contexts opened on plain surfaces: metrics and extents,
// TextOutA's background modes, DrawTextA's alignment, measuring, prefixes and clipping, and
// the texts recorded.
#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GdiFixture.h"
#include "SurfacePicture.h"
#include "platform/winapi.h"
#include "simdesk/DeviceContext.h"

namespace {

using simdesk::Pixel;
using simdesk::Surface;
using simdesk_test::edges;
using simdesk_test::GdiTest;
using simdesk_test::inkBounds;
using simdesk_test::kBlack;
using simdesk_test::kGrey;
using simdesk_test::kWhite;
using simdesk_test::logFont;
using simdesk_test::picture;
using simdesk_test::within;

TEST_F(GdiTest, FormFontMetricsArePlausibleAndStable) {
    open(4, 4);
    EXPECT_EQ(metrics().tmHeight, 16);  // the system font, bold, before any other is chosen
    EXPECT_EQ(metrics().tmWeight, FW_BOLD);

    const LOGFONTA form = logFont("MS Sans Serif", -13);
    SelectObject(dc, keep(CreateFontIndirectA(&form)));
    const TEXTMETRICA tm = metrics();
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 13);
    EXPECT_GE(tm.tmHeight, 14);
    EXPECT_LE(tm.tmHeight, 18);
    EXPECT_GE(tm.tmAveCharWidth, 4);
    EXPECT_LE(tm.tmAveCharWidth, 9);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);

    const LOGFONTA bold = logFont("MS Sans Serif", -13, FW_BOLD);
    const HGDIOBJ regular = SelectObject(dc, keep(CreateFontIndirectA(&bold)));
    EXPECT_EQ(metrics().tmWeight, FW_BOLD);
    const LONG boldWidth = extent("Options").cx;
    SelectObject(dc, regular);
    EXPECT_LT(extent("Options").cx, boldWidth);
    const TEXTMETRICA again = metrics();
    EXPECT_EQ(std::tuple(again.tmHeight, again.tmAscent, again.tmAveCharWidth),
              std::tuple(tm.tmHeight, tm.tmAscent, tm.tmAveCharWidth));
}

TEST_F(GdiTest, TextExtentGrowsWithTheText) {
    open(4, 4);
    const LONG height = metrics().tmHeight;
    EXPECT_EQ(edges(RECT{0, 0, extent("").cx, extent("").cy}), edges(RECT{0, 0, 0, height}));
    EXPECT_LT(extent("B").cx, extent("Bu").cx);
    EXPECT_LT(extent("Bu").cx, extent("Buy").cx);
    EXPECT_EQ(extent("Buy").cy, height);
}

// Blue text on green: where the background is filled every pixel of the cell mixes green and
// blue; where it is not, black and blue. Nothing lands outside the cell.
class TextOutModeTest : public GdiTest, public testing::WithParamInterface<int> {};

TEST_P(TextOutModeTest, BackgroundModeDecidesTheCell) {
    open(80, 30);
    const bool opaque = GetParam() == OPAQUE;
    EXPECT_EQ(SetBkMode(dc, GetParam()), OPAQUE);
    EXPECT_EQ(SetBkColor(dc, RGB(0, 255, 0)), RGB(255, 255, 255));
    EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_TRUE(TextOutA(dc, 5, 6, "Buy", 3));
    const SIZE size = extent("Buy");
    const RECT cell{5, 6, 5 + size.cx, 6 + size.cy};
    int inked = 0;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const Pixel pixel = surface.at(x, y);
            if (x < cell.left || x >= cell.right || y < cell.top || y >= cell.bottom) {
                ASSERT_EQ(pixel, kBlack) << x << ", " << y;
                continue;
            }
            ASSERT_EQ(pixel >> 16, 0u) << x << ", " << y;
            if (opaque) {
                ASSERT_NE(pixel, kBlack) << x << ", " << y;
            } else {
                ASSERT_EQ((pixel >> 8) & 0xFF, 0u) << x << ", " << y;
            }
            if ((pixel & 0xFF) > 0x80) ++inked;
        }
    }
    EXPECT_GT(inked, 10);
}

INSTANTIATE_TEST_SUITE_P(Gdi, TextOutModeTest, testing::Values(OPAQUE, TRANSPARENT),
                         [](const auto& test) {
                             return std::string(test.param == OPAQUE ? "Opaque" : "Transparent");
                         });

struct AlignCase {
    const char* name;
    UINT format;
    char horizontal;  // 'l', 'c', 'r'
    char vertical;    // 't', 'c', 'b'
};

std::ostream& operator<<(std::ostream& out, const AlignCase& c) {
    return out << c.name;
}

class DrawTextAlignTest : public GdiTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(DrawTextAlignTest, InkLiesInTheAlignedCell) {
    open(120, 50);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    const AlignCase& c = GetParam();
    RECT rect{10, 5, 110, 45};
    const SIZE size = extent("Monitor");
    const LONG left = c.horizontal == 'l'   ? rect.left
                      : c.horizontal == 'c' ? rect.left + (rect.right - rect.left - size.cx) / 2
                                            : rect.right - size.cx;
    const LONG top = c.vertical == 't'   ? rect.top
                     : c.vertical == 'c' ? rect.top + (rect.bottom - rect.top - size.cy) / 2
                                         : rect.bottom - size.cy;
    EXPECT_EQ(DrawTextA(dc, "Monitor", -1, &rect, c.format), top - rect.top + size.cy);
    const auto ink = inkBounds(surface, kBlack);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(within(*ink, RECT{left, top, left + size.cx, top + size.cy}))
        << testing::PrintToString(edges(*ink));
    EXPECT_GT(ink->right - ink->left, size.cx / 2);
}

const AlignCase kAlignCases[] = {
    {"LeftTop", DT_LEFT | DT_SINGLELINE, 'l', 't'},
    {"CentreMiddle", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 'c', 'c'},
    {"RightBottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 'r', 'b'},
    {"MiddleIgnoredWithoutSingleLine", DT_CENTER | DT_VCENTER, 'c', 't'},
};

INSTANTIATE_TEST_SUITE_P(Gdi, DrawTextAlignTest, testing::ValuesIn(kAlignCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GdiTest, DrawTextIsClippedToItsRectangle) {
    open(120, 50);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT rect{10, 5, 10 + extent("Monitor").cx / 2, 45};
    DrawTextA(dc, "Monitor", -1, &rect, DT_LEFT | DT_SINGLELINE);
    const auto ink = inkBounds(surface, kBlack);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(within(*ink, rect)) << testing::PrintToString(edges(*ink));
}

struct CalcCase {
    const char* name;
    const char* text;
    UINT format;
    std::vector<const char*> shownLines;  // measured as they stand
};

std::ostream& operator<<(std::ostream& out, const CalcCase& c) {
    return out << c.name;
}

class DrawTextCalcTest : public GdiTest, public testing::WithParamInterface<CalcCase> {};

TEST_P(DrawTextCalcTest, MeasuresWithoutDrawing) {
    open(40, 20);
    const CalcCase& c = GetParam();
    LONG widest = 0;
    for (const char* line : c.shownLines) widest = std::max(widest, extent(line).cx);
    const LONG height = metrics().tmHeight * static_cast<LONG>(c.shownLines.size());
    RECT rect{3, 4, 1000, 1000};
    EXPECT_EQ(DrawTextA(dc, c.text, -1, &rect, c.format | DT_CALCRECT), height);
    EXPECT_EQ(edges(rect), edges(RECT{3, 4, 3 + widest, 4 + height}));
    EXPECT_EQ(inkBounds(surface, kBlack), std::nullopt);
    EXPECT_TRUE(texts.empty());
}

const CalcCase kCalcCases[] = {
    {"PrefixNotMeasured", "&Options", DT_SINGLELINE, {"Options"}},
    {"NoPrefixMeasuresTheAmpersand", "&Options", DT_SINGLELINE | DT_NOPREFIX, {"&Options"}},
    {"DoubleAmpersandShowsOne", "Save && Exit", DT_SINGLELINE, {"Save & Exit"}},
    {"LinesAtLineFeed", "Open\nClose", DT_LEFT, {"Open", "Close"}},
    {"LinesAtCarriageReturnLineFeed", "Open\r\nClose", DT_LEFT, {"Open", "Close"}},
    {"SingleLineKeepsTheLineFeed", "Open\nClose", DT_SINGLELINE, {"Open\nClose"}},
};

INSTANTIATE_TEST_SUITE_P(Gdi, DrawTextCalcTest, testing::ValuesIn(kCalcCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GdiTest, PrefixUnderlinesTheNextCharacter) {
    open(60, 24);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    RECT rect{4, 4, 60, 24};
    DrawTextA(dc, "Buy", -1, &rect, DT_SINGLELINE);
    const Surface plain = surface;
    surface.resize(60, 24, kBlack);
    DrawTextA(dc, "&Buy", -1, &rect, DT_SINGLELINE);

    const TEXTMETRICA tm = metrics();
    const LONG bWidth = extent("B").cx;
    std::vector<POINT> differing;
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x)
            if (surface.at(x, y) != plain.at(x, y)) differing.push_back(POINT{x, y});
    ASSERT_GE(differing.size(), static_cast<size_t>(bWidth - 1));
    for (const POINT& p : differing) {
        EXPECT_EQ(p.y, differing.front().y) << "the underline is one row";
        EXPECT_GE(p.y, 4 + tm.tmAscent) << "below the baseline";
        EXPECT_LT(p.y, 4 + tm.tmHeight);
        EXPECT_GE(p.x, 4);
        EXPECT_LT(p.x, 4 + bWidth) << "under the B only";
    }
}

TEST_F(GdiTest, TextsDrawnAreRecordedAsShown) {
    open(100, 60);
    RECT rect{0, 0, 100, 60};
    TextOutA(dc, 0, 0, "Bar", 3);
    DrawTextA(dc, "&Apply", -1, &rect, DT_SINGLELINE);
    DrawTextA(dc, "Ignored", -1, &rect, DT_SINGLELINE | DT_CALCRECT);
    DrawTextA(dc, "Open\nClose", 4, &rect, DT_LEFT);  // only the first four characters
    DrawTextA(dc, "Open\nClose", -1, &rect, DT_LEFT);
    EXPECT_EQ(texts, (std::vector<std::string>{"Bar", "Apply", "Open", "Open\nClose"}));
}

}  // namespace
