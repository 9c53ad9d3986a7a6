// The input queue beyond what the probes pin down against Wine: Alt makes system keys and a
// key pressed again while down says so (Microsoft's WM_KEYDOWN and WM_SYSKEYDOWN key data), a
// window whose hit-test answers its caption is activated by a press it never hears, and
// input left in the queue for the program's own loop.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

constexpr LPARAM kAltDown = 1L << 29;
constexpr LPARAM kWasDown = 1L << 30;

class InputQueueTest : public DesktopTest {
  protected:
    InputQueueTest() {
        form = topLevel(formRec, RECT{100, 100, 400, 300}, WS_POPUP | WS_VISIBLE);
        other = topLevel(otherRec, RECT{500, 100, 700, 300}, WS_POPUP | WS_VISIBLE);
        SetActiveWindow(form);
        SetFocus(form);
    }
    Recorder formRec, otherRec;
    HWND form = nullptr, other = nullptr;
};

TEST_F(InputQueueTest, AltHeldMakesSystemKeysAndAKeyPressedAgainSaysItWasDown) {
    desktop.keyDown(VK_MENU);
    desktop.key('X');
    desktop.keyUp(VK_MENU);
    desktop.keyDown('A');
    desktop.keyDown('A');
    desktop.keyUp('A');
    const std::vector<Message> expected{{form, WM_SYSKEYDOWN, VK_MENU, 0x00380001 | kAltDown},
                                        {form, WM_SYSKEYDOWN, 'X', 0x002D0001 | kAltDown},
                                        {form, WM_SYSKEYUP, 'X', static_cast<LPARAM>(0xE02D0001u)},
                                        {form, WM_KEYUP, VK_MENU, static_cast<LPARAM>(0xC0380001u)},
                                        {form, WM_KEYDOWN, 'A', 0x001E0001},
                                        {form, WM_KEYDOWN, 'A', 0x001E0001 | kWasDown},
                                        {form, WM_KEYUP, 'A', static_cast<LPARAM>(0xC01E0001u)}};
    EXPECT_EQ(formRec.only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}), expected);
}

TEST_F(InputQueueTest, APressOnWhatAnswersCaptionActivatesWithoutAButtonMessage) {
    otherRec.answer = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCHITTEST) return HTCAPTION;
        return std::nullopt;
    };
    desktop.click(600, 200);
    EXPECT_EQ(desktop.activeWindow(), other);
    const auto activation = otherRec.only({WM_MOUSEACTIVATE});
    ASSERT_EQ(activation.size(), 1u);
    EXPECT_EQ(activation[0].lParam, MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN));
    EXPECT_TRUE(otherRec.only({WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
}

TEST_F(InputQueueTest, LeftToTheProgramInputWaitsUntilItIsTaken) {
    desktop.setDispatchAtOnce(false);
    desktop.click(600, 200);
    EXPECT_EQ(desktop.activeWindow(), form) << "not taken yet";
    EXPECT_TRUE(otherRec.only({WM_NCHITTEST, WM_MOUSEACTIVATE}).empty());
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
    EXPECT_EQ(message.hwnd, other);
    EXPECT_EQ(desktop.activeWindow(), form) << "the press still waits";
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0) << "the state of the release";
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_MOUSEMOVE));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(desktop.activeWindow(), other);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
}

}  // namespace
