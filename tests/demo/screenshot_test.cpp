// What the open bar looks like on the rendered screen: black, with a raised edge along its top
// and left (a light grey line and a white one inside it, each stopping a pixel short of its
// end), and its three buttons.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DemoTest.h"

namespace demotest {
namespace {

constexpr simdesk::Pixel Grey = 0xE0E0E0;
constexpr simdesk::Pixel White = 0xFFFFFF;
constexpr simdesk::Pixel Black = 0x000000;

// A straight run of pixels of one colour, from `from` for `length` pixels along x or y.
struct PixelRun {
    const char* Name;
    POINT From;
    bool Down;
    int Length;
    simdesk::Pixel Color;
};

// The first pixel of the run that differs, described; nothing when all match.
std::optional<std::string> Mismatch(const simdesk::Surface& screen, const PixelRun& run) {
    for (int i = 0; i < run.Length; ++i) {
        const int x = run.From.x + (run.Down ? 0 : i);
        const int y = run.From.y + (run.Down ? i : 0);
        if (screen.at(x, y) != run.Color) {
            std::ostringstream out;
            out << run.Name << ": (" << x << ", " << y << ") is " << std::hex << screen.at(x, y)
                << ", not " << run.Color;
            return out.str();
        }
    }
    return std::nullopt;
}

using ScreenshotTest = DemoTest;

TEST_F(ScreenshotTest, OpenBarShowsItsBevelAndButtons) {
    Wait(100);
    Then([this] {
        ASSERT_EQ(BarRect(), At(974, 0, 50, 768));
        const simdesk::Surface screen = desktop.renderScreen();
        desktop.screenshot(::testing::TempDir() + "demo_open_bar.png");
        const PixelRun runs[] = {
            {"outer line along the top", {974, 0}, false, 49, Grey},
            {"end of the outer top line", {1023, 0}, false, 1, Black},
            {"outer line down the left", {974, 0}, true, 767, Grey},
            {"end of the outer left line", {974, 767}, true, 1, Black},
            {"inner line along the top", {975, 1}, false, 47, White},
            {"end of the inner top line", {1022, 1}, false, 2, Black},
            {"inner line down the left", {975, 1}, true, 765, White},
            {"end of the inner left line", {975, 766}, true, 2, Black},
            // Below the "Monitor" and "Options" buttons, which reach the bar's right edge.
            {"the right edge", {1023, 116}, true, 652, Black},
            {"the bottom edge", {976, 767}, false, 48, Black},
        };
        for (const PixelRun& run : runs) EXPECT_EQ(Mismatch(screen, run), std::nullopt);

        const simdesk::Pixel face = simdesk::pixelFromColorref(GetSysColor(COLOR_BTNFACE));
        TCanvas* canvas = Form1->Canvas();
        canvas->Font()->Assign(*Form1->Font());  // the buttons' font too
        for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3}) {
            const RECT r = WindowRect(button);
            EXPECT_GE(r.left, 976) << button->Caption();
            // Scaled with the font's 13-pixel text height, the 46-pixel buttons laid out 4
            // pixels into the bar end at the screen's edge, captions and all.
            EXPECT_LE(r.right, 1024) << button->Caption();
            const int caption = canvas->TextWidth(button->Caption());
            EXPECT_GE(caption, 18) << button->Caption();  // "Buy" at 13 pixels is 18 wide
            EXPECT_LE((r.left + r.right + caption) / 2, 1024) << button->Caption();
            EXPECT_EQ(screen.at(r.left + 3, r.top + 3), face) << button->Caption();
            EXPECT_EQ(desktop.textsDrawn(button->Handle()),
                      std::vector<std::string>{button->Caption()});
        }
        EXPECT_EQ(Form1->Button1->Caption(), "Buy");
        EXPECT_EQ(Form1->Button2->Caption(), "Monitor");
        EXPECT_EQ(Form1->Button3->Caption(), "Options");
    });
    RunProgram();
}

// Made thicker from the Options window, the bar hides (the Options window is active) and
// opens again on a hover: all of it is black but its bevel and buttons, both what it showed
// before and what it grew by (as under Wine: the e2e case options-height-top).
struct ThickerCase {
    const char* Name;
    std::optional<POINT> DropAt;  // dragged there first
    TSpinEdit* TForm3::*Edit;
    const char* Thickness;
    POINT HoverAt;
    std::vector<PixelRun> Black;  // clear of the bevel and the buttons
};

void PrintTo(const ThickerCase& c, std::ostream* os) {
    *os << c.Name;
}

class ThickerBarTest : public DemoTest, public ::testing::WithParamInterface<ThickerCase> {};

TEST_P(ThickerBarTest, OpensBlackAllThrough) {
    const ThickerCase& c = GetParam();
    Wait(100);
    if (c.DropAt) Drag({1000, 700}, *c.DropAt);
    Wait(200);
    ClickOn([] { return Form1->Button3; });
    Retype(c.Edit, c.Thickness);
    ClickOn([] { return Form3->Button1; });
    Wait(1000);
    MoveTo(c.HoverAt.x, c.HoverAt.y);
    Wait(500);
    Then([this, &c] {
        const simdesk::Surface screen = desktop.renderScreen();
        for (const PixelRun& run : c.Black) EXPECT_EQ(Mismatch(screen, run), std::nullopt);
    });
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Options, ThickerBarTest,
    ::testing::Values(
        // 80 high on the top edge: its buttons end at x = 210.
        ThickerCase{"HeightOnTheTop",
                    POINT{500, 20},
                    &TForm3::SpinEdit4,
                    "80",
                    POINT{500, 0},
                    {{"a column of the old rows and the new", {300, 2}, true, 78, Black},
                     {"another", {900, 2}, true, 78, Black},
                     {"the bottom row", {2, 79}, false, 1022, Black}}},
        // 120 wide on the right edge, from x = 904: rows 200 and below are clear of buttons.
        ThickerCase{"WidthOnTheRight",
                    std::nullopt,
                    &TForm3::SpinEdit5,
                    "120",
                    POINT{1023, 700},
                    {{"a row of the old columns and the new", {906, 200}, false, 118, Black},
                     {"another", {906, 700}, false, 118, Black},
                     {"the right edge", {1023, 200}, true, 568, Black}}}),
    [](const ::testing::TestParamInfo<ThickerCase>& param) {
        return std::string(param.param.Name);
    });

}  // namespace
}  // namespace demotest
