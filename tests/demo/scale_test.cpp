// The demonstration at 100, 125, 150 and 200 %: the bar is its thickness in pixels of the scale,
// and no button runs outside the bar or off the screen, at start-up and on every side it is
// dragged to.
#include "DemoTest.h"

#include <string>

namespace demotest {
namespace {

struct Scale {
    int dpi;
    int thickness;      // 50 units
    int desktopWidth;   // 80 units
    int desktopHeight;  // 160 units
    SIZE monitor;       // the "Monitor" button, scaled with the font's text height
};

void PrintTo(const Scale& s, std::ostream* os) {
    *os << s.dpi << " DPI";
}

class ScaledDemoTest : public DemoTest, public ::testing::WithParamInterface<Scale> {
  protected:
    ScaledDemoTest() : DemoTest(AtDpi(GetParam().dpi)) {}
    static simdesk::DesktopConfig AtDpi(int dpi) {
        simdesk::DesktopConfig config;
        config.dpi = dpi;
        return config;
    }

    // The bar's thickness (or desktop size) on `side`, and every button wholly inside the bar
    // and the screen.
    void ExpectFitting(TScreenSide side, const char* where) {
        Then([this, side, where] {
            SCOPED_TRACE(where);
            const Scale& s = GetParam();
            const RECT bar = BarRect();
            if (side == ssLeft || side == ssRight) {
                EXPECT_EQ(bar.right - bar.left, s.thickness);
            }
            if (side == ssTop || side == ssBottom) {
                EXPECT_EQ(bar.bottom - bar.top, s.thickness);
            }
            if (side == ssOnDesktop) {
                EXPECT_EQ(bar.right - bar.left, s.desktopWidth);
                EXPECT_EQ(bar.bottom - bar.top, s.desktopHeight);
            }
            for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3}) {
                const RECT r = WindowRect(button);
                EXPECT_TRUE(r.left >= bar.left && r.top >= bar.top && r.right <= bar.right &&
                            r.bottom <= bar.bottom)
                    << button->Caption() << " " << ::testing::PrintToString(r) << " outside "
                    << ::testing::PrintToString(bar);
                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 768)
                    << button->Caption() << " off the screen";
            }
        });
    }
};

TEST_P(ScaledDemoTest, NoButtonRunsOutsideTheBarOnAnySide) {
    Wait(100);
    // As Wine draws it at 96, 120 and 144 with its fonts; at 192 no larger strike of the 120-DPI
    // "MS Sans Serif" fits the 21-pixel font, so the text, and the buttons, stay as at 144.
    Then([this] {
        const RECT r = WindowRect(Form1->Button2);
        EXPECT_EQ(r.right - r.left, GetParam().monitor.cx);
        EXPECT_EQ(r.bottom - r.top, GetParam().monitor.cy);
    });
    ExpectFitting(ssRight, "at start-up");
    // Each drag starts at a point of the bar clear of its buttons.
    Drag({1019, 700}, {512, 4});
    Wait(300);
    ExpectFitting(ssTop, "on the top edge");
    Drag({1000, 4}, {4, 400});
    Wait(300);
    ExpectFitting(ssLeft, "on the left edge");
    Drag({4, 700}, {512, 764});
    Wait(300);
    ExpectFitting(ssBottom, "on the bottom edge");
    Drag({1000, 764}, {1020, 400});
    Wait(300);
    ExpectFitting(ssRight, "back on the right edge");
    Drag({1019, 700}, {500, 300});
    Wait(300);
    ExpectFitting(ssOnDesktop, "floating");
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledDemoTest,
    ::testing::Values(Scale{96, 50, 80, 160, {46, 20}}, Scale{120, 63, 100, 200, {57, 25}},
                      Scale{144, 75, 120, 240, {71, 31}}, Scale{192, 100, 160, 320, {71, 31}}),
    [](const ::testing::TestParamInfo<Scale>& scale) { return std::to_string(scale.param.dpi); });

}  // namespace
}  // namespace demotest
