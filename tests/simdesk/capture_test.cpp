// Mouse capture: while a window holds it every mouse message goes to that window, in its
// client coordinates, wherever the pointer is; losing it sends WM_CAPTURECHANGED with the new
// capture window (or none) in lParam.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class CaptureTest : public DesktopTest {
  protected:
    CaptureTest() {
        // Like a form of the class library: the left button captures, its release lets go.
        barRec.answer = [](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_LBUTTONDOWN) SetCapture(window);
            if (message == WM_LBUTTONUP) ReleaseCapture();
            return std::nullopt;
        };
        bar = topLevel(barRec, RECT{974, 0, 1024, 768}, WS_POPUP | WS_VISIBLE, 0, "Bar");
        below = topLevel(belowRec, RECT{0, 0, 500, 500}, WS_POPUP | WS_VISIBLE, 0, "Below");
    }

    Recorder barRec, belowRec;
    HWND bar = nullptr, below = nullptr;
};

TEST_F(CaptureTest, ADragThatLeavesTheWindowKeepsReportingToIt) {
    desktop.movePointer(1000, 100);
    desktop.press(simdesk::MouseButton::left);
    ASSERT_EQ(GetCapture(), bar);
    barRec.log.clear();
    belowRec.log.clear();
    desktop.movePointer(600, 100);  // over the bare desktop
    desktop.movePointer(100, 50);   // over another of this program's windows
    desktop.release(simdesk::MouseButton::left);

    const std::vector<Message> expected{
        {bar, WM_MOUSEMOVE, MK_LBUTTON, simdesk_test::pointParam(600 - 974, 100)},
        {bar, WM_MOUSEMOVE, MK_LBUTTON, simdesk_test::pointParam(100 - 974, 50)},
        {bar, WM_LBUTTONUP, 0, simdesk_test::pointParam(100 - 974, 50)},
        {bar, WM_CAPTURECHANGED, 0, 0}};
    EXPECT_EQ(barRec.only({WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED}), expected);
    EXPECT_EQ(GET_X_LPARAM(expected[1].lParam), -874) << "the coordinates keep their sign";
    EXPECT_TRUE(belowRec.only({WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
    EXPECT_EQ(GetCapture(), nullptr);

    // Without the capture the window under the pointer hears the moves again.
    desktop.movePointer(101, 50);
    EXPECT_EQ(belowRec.only({WM_MOUSEMOVE}).size(), 1u);
}

TEST_F(CaptureTest, LosingTheCaptureToAnotherWindowNamesIt) {
    SetCapture(bar);
    EXPECT_EQ(SetCapture(below), bar);
    EXPECT_EQ(barRec.only({WM_CAPTURECHANGED}),
              (std::vector<Message>{{bar, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(below)}}));
    EXPECT_EQ(GetCapture(), below);
    EXPECT_EQ(desktop.capture(), below);
    EXPECT_EQ(SetCapture(desktop.shellWindow()), nullptr) << "another program's window";
    EXPECT_EQ(GetCapture(), below);
}

// Microsoft's SetCapture: the capture takes the mouse over its window, or while a button
// pressed there is held; a press over another program's window goes to that window.
TEST_F(CaptureTest, APressOverAnotherProgramGoesThereDespiteTheCapture) {
    const HWND other = desktop.openOtherWindow("Editor", RECT{600, 600, 900, 700});
    SetCapture(bar);
    desktop.click(700, 650);
    EXPECT_EQ(desktop.activeWindow(), other);
    EXPECT_TRUE(barRec.only({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    EXPECT_EQ(GetCapture(), bar);
}

}  // namespace
