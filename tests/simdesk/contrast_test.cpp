// The user's high-contrast setting: what SPI_GETHIGHCONTRAST and the system colours answer for
// it, what the windows are told when it changes, and the repaint in the new colours.
#include "DesktopFixture.h"

namespace simdesk_test {
namespace {

using simdesk::HighContrastScheme;

class ContrastTest : public DesktopTest {};

DWORD contrastFlags() {
    HIGHCONTRASTA setting{};
    setting.cbSize = sizeof(setting);
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0));
    return setting.dwFlags;
}

TEST_F(ContrastTest, TheSettingChoosesTheSchemeOfTheSystemColours) {
    const struct {
        std::optional<HighContrastScheme> scheme;
        DWORD flags;
        COLORREF face, buttonText, window, windowText;
    } cases[] = {
        {HighContrastScheme::black, HCF_HIGHCONTRASTON, RGB(0, 0, 0), RGB(255, 255, 255),
         RGB(0, 0, 0), RGB(255, 255, 255)},
        {HighContrastScheme::white, HCF_HIGHCONTRASTON, RGB(255, 255, 255), RGB(0, 0, 0),
         RGB(255, 255, 255), RGB(0, 0, 0)},
        {std::nullopt, 0, RGB(212, 208, 200), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)},
    };
    EXPECT_EQ(contrastFlags(), 0u);  // off at first
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme ? static_cast<int>(*c.scheme) : -1);
        desktop.setHighContrast(c.scheme);
        EXPECT_EQ(desktop.highContrast(), c.scheme);
        EXPECT_EQ(contrastFlags(), c.flags);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), c.face);
        EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), c.buttonText);
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), c.window);
        EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), c.windowText);
    }
}

TEST_F(ContrastTest, ARecordOfAnotherSizeIsRefused) {
    HIGHCONTRASTA setting{};
    setting.cbSize = sizeof(setting) - 1;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0));
    setting.cbSize = sizeof(setting);
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETHIGHCONTRAST, 0, &setting, 0));
}

TEST_F(ContrastTest, EveryTopLevelWindowIsToldOfTheColoursAndThenOfTheSetting) {
    Recorder shown, hidden, inner;
    const HWND visible = topLevel(shown, {0, 0, 100, 100});
    topLevel(hidden, {0, 0, 100, 100}, WS_POPUP);
    child(inner, visible, {0, 0, 10, 10});
    desktop.setHighContrast(HighContrastScheme::black);
    for (Recorder* recorder : {&shown, &hidden}) {
        const std::vector<Message> told = recorder->only({WM_SYSCOLORCHANGE, WM_SETTINGCHANGE});
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[0].message, static_cast<UINT>(WM_SYSCOLORCHANGE));
        EXPECT_EQ(told[1].message, static_cast<UINT>(WM_SETTINGCHANGE));
        EXPECT_EQ(told[1].wParam, static_cast<WPARAM>(SPI_SETHIGHCONTRAST));
    }
    EXPECT_TRUE(inner.only({WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}).empty());
    // The same setting again changes nothing and tells nobody.
    shown.log.clear();
    desktop.setHighContrast(HighContrastScheme::black);
    EXPECT_TRUE(shown.only({WM_SYSCOLORCHANGE, WM_SETTINGCHANGE}).empty());
}

TEST_F(ContrastTest, WindowsAreRepaintedWithTheSystemBrushesInTheirNewColours) {
    Recorder faced;
    topLevel(faced, {50, 50, 150, 150});  // its class erases with COLOR_BTNFACE + 1
    desktop.runUntilIdle();
    const auto faceAt = [this] { return desktop.renderScreen().at(100, 100); };
    EXPECT_EQ(faceAt(), simdesk::pixelFromColorref(RGB(212, 208, 200)));
    desktop.setHighContrast(HighContrastScheme::white);
    desktop.runUntilIdle();
    EXPECT_EQ(faceAt(), simdesk::pixelFromColorref(RGB(255, 255, 255)));
    // GetSysColorBrush's brush is the same object with the new colour.
    HDC dc = GetDC(faced.log.front().window);
    RECT corner{0, 0, 10, 10};
    desktop.setHighContrast(HighContrastScheme::black);
    FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    ReleaseDC(faced.log.front().window, dc);
    EXPECT_EQ(desktop.renderScreen().at(55, 55), simdesk::pixelFromColorref(RGB(0, 0, 0)));
}

TEST(ContrastOfANewDesktop, IsOffWhateverTheDesktopBeforeLeft) {
    {
        simdesk::Desktop before;
        before.setHighContrast(HighContrastScheme::black);
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    }
    simdesk::Desktop after;
    EXPECT_EQ(after.highContrast(), std::nullopt);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    // And so are the brushes, which outlive a desktop as GDI's objects do.
    const HWND window = CreateWindowExA(0, "BUTTON", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20,
                                        nullptr, nullptr, nullptr, nullptr);
    HDC dc = GetDC(window);
    RECT corner{0, 0, 1, 1};
    FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    ReleaseDC(window, dc);
    EXPECT_EQ(after.renderScreen().at(0, 0), simdesk::pixelFromColorref(RGB(212, 208, 200)));
}

}  // namespace
}  // namespace simdesk_test
