// The screen as composed for pictures: the desktop colour, windows from the bottom up with
// their classic frames and caption bars (active and inactive), client framebuffers where
// their client areas are, children on their parents, the taskbar, and the PNG file.
#include <cstdio>
#include <fstream>

#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

constexpr simdesk::Pixel kDesktop = 0x3A6EA5;
constexpr simdesk::Pixel kActiveCaption = 0x0A246A;
constexpr simdesk::Pixel kInactiveCaption = 0x808080;
constexpr simdesk::Pixel kButtonFace = 0xD4D0C8;

void fill(HWND window, COLORREF color) {
    const HDC dc = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

simdesk::DesktopConfig withTaskbar() {
    simdesk::DesktopConfig config;
    config.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true};
    return config;
}

class RenderingTest : public DesktopTest {
  protected:
    RenderingTest() : DesktopTest(withTaskbar()) {
        framed = topLevel(framedRec, RECT{100, 100, 300, 200}, WS_POPUP | WS_CAPTION | WS_VISIBLE,
                          0, "Framed");
        inner = child(innerRec, framed, RECT{10, 10, 30, 30});
        desktop.runUntilIdle();
        fill(framed, RGB(0, 255, 0));
        fill(inner, RGB(255, 0, 0));
    }

    Recorder framedRec, innerRec;
    HWND framed = nullptr, inner = nullptr;
};

TEST_F(RenderingTest, WindowsFramesCaptionsClientsAndChildrenWhereTheyAre) {
    const simdesk::Surface screen = desktop.renderScreen();
    struct Case {
        POINT at;
        simdesk::Pixel expected;
        const char* what;
    };
    // Frame 3, caption 18: the client area starts at (103, 121).
    const Case cases[] = {{{50, 50}, kDesktop, "bare desktop"},
                          {{103, 105}, kActiveCaption, "caption of the active window"},
                          {{101, 150}, 0xFFFFFF, "inner light edge of the frame"},
                          {{103, 121}, 0x00FF00, "client area"},
                          {{113, 131}, 0xFF0000, "child on its parent"},
                          {{133, 151}, 0x00FF00, "client past the child"},
                          {{500, 750}, kButtonFace, "taskbar"}};
    for (const Case& c : cases) EXPECT_EQ(screen.at(c.at.x, c.at.y), c.expected) << c.what;
    EXPECT_EQ(desktop.screenPixel(103, 121), 0x00FF00u);
}

TEST_F(RenderingTest, TheWindowAboveCoversAndTheCaptionShowsActivation) {
    Recorder coverRec;
    const HWND cover = topLevel(coverRec, RECT{200, 100, 400, 300});
    desktop.runUntilIdle();
    fill(cover, RGB(0, 0, 255));
    const simdesk::Surface screen = desktop.renderScreen();
    EXPECT_EQ(screen.at(250, 150), 0x0000FFu);
    EXPECT_EQ(screen.at(103, 105), kInactiveCaption);
    ShowWindow(cover, SW_HIDE);
    EXPECT_EQ(desktop.screenPixel(250, 150), 0x00FF00u);
    EXPECT_EQ(desktop.screenPixel(103, 105), kActiveCaption);
}

TEST_F(RenderingTest, CaptionTextIsDrawnInTheCaptionBar) {
    const simdesk::Surface screen = desktop.renderScreen();
    int textPixels = 0;
    for (int x = 103; x < 180; ++x) {
        for (int y = 103; y < 120; ++y) {
            if (screen.at(x, y) == 0xFFFFFF) ++textPixels;
        }
    }
    EXPECT_GT(textPixels, 20) << "white caption text on the caption bar";
}

TEST_F(RenderingTest, ScreenshotWritesAPng) {
    const std::string path = ::testing::TempDir() + "simdesk_rendering_test.png";
    desktop.screenshot(path);
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
}

}  // namespace

// The region is in window coordinates: the window stands at (100, 100), so (0, 0, 50, 100)
// keeps the screen's (100, 100, 150, 200) of it. What it leaves out shows and takes the
// pointer as the window beneath, here the bare desktop.
TEST_F(RenderingTest, AWindowRegionClipsDrawingAndThePointer) {
    const HRGN region = CreateRectRgn(50, 100, 0, 0);
    ASSERT_EQ(SetWindowRgn(framed, region, TRUE), 1);
    EXPECT_EQ(DeleteObject(region), FALSE) << "the window owns the region";
    EXPECT_EQ(desktop.info(framed)->region, (RECT{0, 0, 50, 100}));
    const simdesk::Surface screen = desktop.renderScreen();
    EXPECT_EQ(screen.at(113, 131), 0xFF0000u) << "the child inside the region";
    EXPECT_EQ(screen.at(140, 150), 0x00FF00u) << "the client inside the region";
    EXPECT_EQ(screen.at(160, 150), kDesktop) << "the client past the region";
    desktop.click(140, 150);
    EXPECT_EQ(desktop.activeWindow(), framed);
    desktop.click(160, 150);
    EXPECT_EQ(desktop.activeWindow(), desktop.shellWindow());
    ASSERT_EQ(SetWindowRgn(framed, nullptr, TRUE), 1);
    EXPECT_FALSE(desktop.info(framed)->region.has_value());
    EXPECT_EQ(desktop.screenPixel(160, 150), 0x00FF00u) << "whole again";
    EXPECT_EQ(SetWindowRgn(nullptr, nullptr, TRUE), 0);
}
