// The bar in the user's contrast setting: black with its light bevel while high contrast is
// off, the system's button face, button text and highlight colours while it is on, open and
// hidden alike, and following the setting when it changes while the program runs.
#include <optional>

#include "DemoTest.h"

namespace demotest {
namespace {

using simdesk::HighContrastScheme;
using simdesk::Pixel;

// The bar's face and the two lines of its bevel, as the screen shows them.
struct BarLook {
    Pixel Face = 0;
    Pixel Outer = 0;
    Pixel Inner = 0;
    friend bool operator==(const BarLook&, const BarLook&) = default;
};

void PrintTo(const BarLook& look, std::ostream* os) {
    *os << std::hex << "{face " << look.Face << ", outer " << look.Outer << ", inner " << look.Inner
        << "}" << std::dec;
}

struct Setting {
    const char* name;
    std::optional<HighContrastScheme> scheme;
    BarLook look;
};

// Off: the bar as it always was. On: the face is the scheme's button face, the outer line its
// button text, the inner line its button highlight.
const Setting Off{"off", std::nullopt, {0x000000, 0xE0E0E0, 0xFFFFFF}};
const Setting OnBlack{"black", HighContrastScheme::black, {0x000000, 0xFFFFFF, 0xFFFFFF}};
const Setting OnWhite{"white", HighContrastScheme::white, {0xFFFFFF, 0x000000, 0xFFFFFF}};

class ContrastTest : public DemoTest {
  protected:
    // Row 400 of the open right bar, clear of its buttons: the outer line at x = 974, the
    // inner one at 975, the face beyond; the lines along the top alike.
    void ExpectOpen(const Setting& setting) {
        Then([this, setting] {
            ASSERT_EQ(BarRect(), At(974, 0, 50, 768)) << setting.name;
            const simdesk::Surface screen = desktop.renderScreen();
            EXPECT_EQ((BarLook{screen.at(1000, 400), screen.at(974, 400), screen.at(975, 400)}),
                      setting.look)
                << setting.name;
            EXPECT_EQ((BarLook{screen.at(1000, 700), screen.at(990, 0), screen.at(990, 1)}),
                      setting.look)
                << setting.name << ", along the top";
        });
    }
    // The hidden bar's strip: its outer and inner lines at x = 1022 and 1023.
    void ExpectHidden(const Setting& setting) {
        Then([this, setting] {
            ASSERT_EQ(BarRect(), At(1022, 0, 50, 768)) << setting.name;
            const simdesk::Surface screen = desktop.renderScreen();
            EXPECT_EQ(screen.at(1022, 400), setting.look.Outer) << setting.name;
            EXPECT_EQ(screen.at(1023, 400), setting.look.Inner) << setting.name;
        });
    }
    // A click on the bare desktop takes the activation from the bar, which then hides.
    void Hide() {
        ClickAt([] { return POINT{500, 400}; });
        Wait(200);
    }
    void Switch(const Setting& setting) {
        Then([this, setting] { desktop.setHighContrast(setting.scheme); });
        Wait(10);
    }
};

class ContrastAtStartTest : public ContrastTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(ContrastAtStartTest, TheBarIsDrawnInTheSettingOpenAndHidden) {
    desktop.setHighContrast(GetParam().scheme);
    Wait(100);
    ExpectOpen(GetParam());
    Hide();
    ExpectHidden(GetParam());
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(Settings, ContrastAtStartTest, ::testing::Values(Off, OnBlack, OnWhite),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContrastTest, TheBarFollowsTheSettingWhileItRuns) {
    Wait(100);
    ExpectOpen(Off);
    Switch(OnBlack);
    ExpectOpen(OnBlack);
    Hide();
    ExpectHidden(OnBlack);
    Switch(OnWhite);
    ExpectHidden(OnWhite);
    // Off again: exactly as before, also once the pointer has opened the bar.
    Switch(Off);
    ExpectHidden(Off);
    MoveTo(1023, 400);
    Wait(100);
    ExpectOpen(Off);
    RunProgram();
}

}  // namespace
}  // namespace demotest
