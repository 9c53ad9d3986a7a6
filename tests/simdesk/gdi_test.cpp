// Tests of the GDI functions through device contexts opened on plain surfaces: figures,
// coordinates and clipping, objects and their selection, and the calls refused.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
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

constexpr Pixel kBevelGrey = 0xE0E0E0;

// The bar form's bevel: a light grey line along the top and down the left, and a white one
// just inside it, each LineTo stopping short of its end point.
void drawBevel(HDC dc, int width, int height, HPEN grey, HPEN white) {
    const HGDIOBJ previous = SelectObject(dc, grey);
    MoveToEx(dc, width - 2, 0, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, 0, height - 1);
    SelectObject(dc, white);
    MoveToEx(dc, width - 3, 1, nullptr);
    LineTo(dc, 1, 1);
    LineTo(dc, 1, height - 2);
    SelectObject(dc, previous);
}

TEST_F(GdiTest, BevelOfTheBarForm) {
    open(9, 6);
    drawBevel(dc, 9, 6, pen(14737632), pen(RGB(255, 255, 255)));
    EXPECT_EQ(picture(surface, {{kBlack, '.'}, {kBevelGrey, 'G'}, {kWhite, 'W'}}),
              "GGGGGGGG.\n"
              "GWWWWWW..\n"
              "GW.......\n"
              "GW.......\n"
              "G........\n"
              ".........\n");
}

// The designed size of the bar, in a window whose client area lies inside a larger surface.
TEST_F(GdiTest, FullSizeBevelAtTheDcOrigin) {
    const int width = 288, height = 214;
    const POINT origin{50, 40};
    open(400, 300, kBlack, origin, RECT{50, 40, 50 + width, 40 + height});
    drawBevel(dc, width, height, pen(0xE0E0E0), pen(RGB(255, 255, 255)));
    int wrong = 0;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const int cx = x - origin.x, cy = y - origin.y;
            const bool outer =
                (cy == 0 && cx >= 0 && cx <= width - 2) || (cx == 0 && cy >= 0 && cy <= height - 2);
            const bool inner =
                (cy == 1 && cx >= 1 && cx <= width - 3) || (cx == 1 && cy >= 1 && cy <= height - 3);
            const Pixel expected = outer ? kBevelGrey : inner ? kWhite : kBlack;
            if (surface.at(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex
                              << surface.at(x, y) << ", not " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

struct OriginCase {
    const char* name;
    std::function<void(HDC, HPEN)> draw;
    const char* expected;  // 12 by 10, DC origin (3, 2), clip (4, 3) to (10, 8)
};

std::ostream& operator<<(std::ostream& out, const OriginCase& c) {
    return out << c.name;
}

class GdiOriginTest : public GdiTest, public testing::WithParamInterface<OriginCase> {};

TEST_P(GdiOriginTest, DrawsAtTheOriginWithinTheClip) {
    open(12, 10, kBlack, POINT{3, 2}, RECT{4, 3, 10, 8});
    GetParam().draw(dc, pen(RGB(255, 255, 255)));
    EXPECT_EQ(picture(surface, {{kBlack, '.'}, {kWhite, '#'}}), GetParam().expected);
}

const OriginCase kOriginCases[] = {
    {"FillRect",
     [](HDC dc, HPEN) {
         const RECT everything{-100, -100, 100, 100};
         FillRect(dc, &everything, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
     },
     "............\n............\n............\n....######..\n....######..\n"
     "....######..\n....######..\n....######..\n............\n............\n"},
    {"LineTo",
     [](HDC dc, HPEN white) {
         SelectObject(dc, white);
         MoveToEx(dc, 0, 2, nullptr);
         LineTo(dc, 9, 2);
         SelectObject(dc, GetStockObject(BLACK_PEN));
     },
     "............\n............\n............\n............\n....######..\n"
     "............\n............\n............\n............\n............\n"},
    {"Rectangle",
     [](HDC dc, HPEN white) {
         SelectObject(dc, white);
         SelectObject(dc, GetStockObject(NULL_BRUSH));
         Rectangle(dc, 0, 0, 4, 4);
         SelectObject(dc, GetStockObject(BLACK_PEN));
     },
     "............\n............\n............\n......#.....\n......#.....\n"
     "....###.....\n............\n............\n............\n............\n"},
};

INSTANTIATE_TEST_SUITE_P(Gdi, GdiOriginTest, testing::ValuesIn(kOriginCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct BrushCase {
    const char* name;
    std::function<HBRUSH()> brush;
    std::optional<Pixel> color;  // none: nothing is painted
    bool made = false;           // to be deleted
};

std::ostream& operator<<(std::ostream& out, const BrushCase& c) {
    return out << c.name;
}

class FillRectTest : public GdiTest, public testing::WithParamInterface<BrushCase> {};

TEST_P(FillRectTest, FillsLeftTopInclusiveRightBottomExclusive) {
    open(6, 4);
    const BrushCase& c = GetParam();
    const HBRUSH brush = c.made ? keep(c.brush()) : c.brush();
    const RECT rect{1, 1, 4, 3};
    EXPECT_NE(FillRect(dc, &rect, brush), 0);
    const std::string filled = "......\n.###..\n.###..\n......\n";
    EXPECT_EQ(picture(surface, {{kBlack, '.'}, {c.color.value_or(kBlack), c.color ? '#' : '.'}}),
              c.color ? filled : std::string("......\n......\n......\n......\n"));
}

const BrushCase kBrushCases[] = {
    {"ButtonFaceIndexPlusOne", [] { return reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1); },
     0xD4D0C8},
    {"WindowIndexPlusOne", [] { return reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1); }, 0xFFFFFF},
    {"ButtonShadowSysColorBrush", [] { return GetSysColorBrush(COLOR_BTNSHADOW); }, 0x808080},
    {"StockLightGrey", [] { return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)); }, 0xC0C0C0},
    {"StockDarkGrey", [] { return static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)); }, 0x404040},
    {"SolidBrush", [] { return CreateSolidBrush(RGB(0x11, 0x22, 0x33)); }, 0x112233, true},
    {"NullBrush", [] { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Gdi, FillRectTest, testing::ValuesIn(kBrushCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SysColorTest, ClassicScheme) {
    const std::pair<int, COLORREF> expected[] = {
        {COLOR_BTNFACE, RGB(212, 208, 200)},      {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},         {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
        {COLOR_HIGHLIGHT, RGB(10, 36, 106)},      {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    };
    for (const auto& [index, color] : expected) EXPECT_EQ(GetSysColor(index), color) << index;
    EXPECT_EQ(GetSysColor(99), 0u);
    EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

struct RectangleCase {
    const char* name;
    int pen;    // stock object
    int brush;  // stock object, or -1 for a blue brush
    RECT corners;
    const char* expected;  // 8 by 6: 'r' the red pen, 'b' the blue brush
};

std::ostream& operator<<(std::ostream& out, const RectangleCase& c) {
    return out << c.name;
}

class RectangleTest : public GdiTest, public testing::WithParamInterface<RectangleCase> {};

constexpr int kRedPen = -1;
constexpr int kBlueBrush = -1;

TEST_P(RectangleTest, PenOutlinesAndBrushFills) {
    open(8, 6, kGrey);
    const RectangleCase& c = GetParam();
    SelectObject(dc, c.pen == kRedPen ? pen(RGB(255, 0, 0)) : GetStockObject(c.pen));
    SelectObject(dc, c.brush == kBlueBrush ? keep(CreateSolidBrush(RGB(0, 0, 255)))
                                           : GetStockObject(c.brush));
    EXPECT_TRUE(Rectangle(dc, c.corners.left, c.corners.top, c.corners.right, c.corners.bottom));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(picture(surface, {{kGrey, '.'}, {0xFF0000, 'r'}, {0x0000FF, 'b'}}), c.expected);
}

const RectangleCase kRectangleCases[] = {
    {"PenAndBrush",
     kRedPen,
     kBlueBrush,
     {1, 1, 7, 5},
     "........\n.rrrrrr.\n.rbbbbr.\n.rbbbbr.\n.rrrrrr.\n........\n"},
    {"CornersReversed",
     kRedPen,
     kBlueBrush,
     {7, 5, 1, 1},
     "........\n.rrrrrr.\n.rbbbbr.\n.rbbbbr.\n.rrrrrr.\n........\n"},
    {"NullPenFillsOnePixelLess",
     NULL_PEN,
     kBlueBrush,
     {1, 1, 7, 5},
     "........\n.bbbbb..\n.bbbbb..\n.bbbbb..\n........\n........\n"},
    {"NullBrushLeavesTheInside",
     kRedPen,
     NULL_BRUSH,
     {1, 1, 7, 5},
     "........\n.rrrrrr.\n.r....r.\n.r....r.\n.rrrrrr.\n........\n"},
};

INSTANTIATE_TEST_SUITE_P(Gdi, RectangleTest, testing::ValuesIn(kRectangleCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GdiTest, SelectObjectReturnsThePreviousObjectOfItsKind) {
    open(4, 4);
    const HPEN first = pen(RGB(1, 1, 1));
    const HPEN second = pen(RGB(2, 2, 2));
    const HBRUSH brush = keep(CreateSolidBrush(RGB(3, 3, 3)));
    const LOGFONTA form = logFont("MS Sans Serif", -13);
    const HFONT font = keep(CreateFontIndirectA(&form));
    EXPECT_EQ(SelectObject(dc, first), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, second), first);
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), second);
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), font);
}

TEST_F(GdiTest, DeletedObjectsAreRefusedAndSelectedOnesLiveOn) {
    open(6, 3);
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_PEN)));  // stock: ignored
    const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, red);
    EXPECT_TRUE(DeleteObject(red));  // still selected: goes when deselected
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 3, 0);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, 0, 1, nullptr);
    LineTo(dc, 3, 1);
    EXPECT_EQ(SelectObject(dc, previous), GetStockObject(WHITE_PEN));
    EXPECT_EQ(picture(surface, {{kBlack, '.'}, {0xFF0000, 'r'}, {kWhite, 'W'}}),
              "rrr...\nWWW...\n......\n");

    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(SelectObject(dc, red), nullptr);
    const HPEN other = pen(RGB(0, 0, 255));  // may reuse the slot: the old handle stays dead
    EXPECT_NE(static_cast<HGDIOBJ>(other), static_cast<HGDIOBJ>(red));
    EXPECT_EQ(SelectObject(dc, red), nullptr);
    const RECT rect{0, 2, 6, 3};
    EXPECT_EQ(FillRect(dc, &rect, reinterpret_cast<HBRUSH>(other)), 0);  // a pen is no brush
    EXPECT_EQ(picture(surface, {{kBlack, '.'}, {0xFF0000, 'r'}, {kWhite, 'W'}}),
              "rrr...\nWWW...\n......\n");
}

TEST_F(GdiTest, NullPenMovesWithoutDrawing) {
    open(6, 3, kGrey);
    SelectObject(dc, GetStockObject(NULL_PEN));
    MoveToEx(dc, 0, 1, nullptr);
    EXPECT_TRUE(LineTo(dc, 5, 1));
    POINT position{};
    MoveToEx(dc, 0, 0, &position);
    EXPECT_EQ(std::tuple(position.x, position.y), std::tuple(5, 1));
    EXPECT_EQ(surface.pixels, std::vector<Pixel>(18, kGrey));
}

TEST_F(GdiTest, ClosedDcIsRefused) {
    Surface other;
    other.resize(2, 2, kBlack);
    const HDC closed = simdesk::openDeviceContext(other, POINT{0, 0}, RECT{0, 0, 2, 2}, nullptr);
    simdesk::closeDeviceContext(closed);
    EXPECT_FALSE(MoveToEx(closed, 1, 1, nullptr));
    EXPECT_FALSE(LineTo(closed, 0, 0));
    EXPECT_EQ(SelectObject(closed, GetStockObject(WHITE_PEN)), nullptr);
    EXPECT_EQ(other.pixels, std::vector<Pixel>(4, kBlack));
}

// ---- What is not implemented stops loudly, naming the call ----

struct RefusedCase {
    const char* call;
    std::function<void(HDC)> attempt;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.call;
}

class GdiRefusedTest : public GdiTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(GdiRefusedTest, StopsWithAnErrorNamingTheCall) {
    open(4, 4);
    try {
        GetParam().attempt(dc);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        const std::string expected =
            std::string("simdesk: ") + GetParam().call + " is not implemented: ";
        EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
    }
}

const RefusedCase kRefusedCases[] = {
    {"GetStockObject", [](HDC) { GetStockObject(10); }},              // OEM_FIXED_FONT
    {"GetDeviceCaps", [](HDC dc) { GetDeviceCaps(dc, 8); }},          // HORZRES
    {"CreatePen", [](HDC) { CreatePen(7, 1, 0); }},                   // PS_USERSTYLE
    {"CreateSolidBrush", [](HDC) { CreateSolidBrush(0x01000003); }},  // PALETTEINDEX(3)
    {"CreateFontIndirectA",
     [](HDC) {
         LOGFONTA italic = logFont("MS Sans Serif", -13);
         italic.lfItalic = TRUE;
         CreateFontIndirectA(&italic);
     }},
    {"DrawTextA",
     [](HDC dc) {
         RECT rect{0, 0, 4, 4};
         DrawTextA(dc, "word wrap", -1, &rect, DT_WORDBREAK);
     }},
};

INSTANTIATE_TEST_SUITE_P(Gdi, GdiRefusedTest, testing::ValuesIn(kRefusedCases),
                         [](const auto& test) { return std::string(test.param.call); });

}  // namespace
