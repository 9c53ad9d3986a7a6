// Pointer and keyboard input: hit-testing by z-order down to the deepest visible, enabled
// child, client coordinates and MK_ flags, double clicks, WM_CONTEXTMENU in screen
// coordinates passed up from a child, keys to the focus and their characters.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class InputTest : public DesktopTest {
  protected:
    InputTest() {
        form = topLevel(formRec, RECT{100, 100, 400, 300}, WS_POPUP | WS_BORDER | WS_VISIBLE);
        panel = child(panelRec, form, RECT{10, 10, 110, 110}, 1);
        button = child(buttonRec, panel, RECT{5, 5, 45, 25}, 2);
        hiddenChild = child(hiddenRec, form, RECT{150, 10, 200, 60}, 3, WS_CHILD);
        disabledChild = child(disabledRec, form, RECT{210, 10, 260, 60}, 4,
                              WS_CHILD | WS_VISIBLE | WS_DISABLED);
    }

    // Which window hears a press at a screen point, and where in its client area.
    std::optional<Message> pressAt(int x, int y) {
        for (Recorder* r : {&formRec, &panelRec, &buttonRec, &hiddenRec, &disabledRec})
            r->log.clear();
        desktop.click(x, y);
        for (Recorder* r : {&formRec, &panelRec, &buttonRec, &hiddenRec, &disabledRec}) {
            const auto downs = r->only({WM_LBUTTONDOWN});
            if (!downs.empty()) return downs.front();
        }
        return std::nullopt;
    }

  public:  // the cases below name the windows by member pointer
    Recorder formRec, panelRec, buttonRec, hiddenRec, disabledRec;
    HWND form = nullptr, panel = nullptr, button = nullptr, hiddenChild = nullptr,
         disabledChild = nullptr;
};

TEST_F(InputTest, PressesGoToTheDeepestVisibleEnabledChildUnderThePointer) {
    struct Case {
        POINT at;
        HWND InputTest::*window;
        POINT client;
    };
    // The form's client area starts at (101, 101) inside its border.
    const Case cases[] = {
        {{117, 117}, &InputTest::button, {1, 1}},
        {{160, 150}, &InputTest::panel, {49, 39}},
        {{260, 120}, &InputTest::form, {159, 19}},  // the hidden child is not hit
        {{320, 120}, &InputTest::form, {219, 19}},  // nor is the disabled one
        {{100, 100}, nullptr, {}},                  // the border is not the client area
    };
    for (const Case& c : cases) {
        const std::optional<Message> heard = pressAt(c.at.x, c.at.y);
        if (c.window == nullptr) {
            EXPECT_FALSE(heard.has_value()) << c.at.x << "," << c.at.y;
            continue;
        }
        ASSERT_TRUE(heard.has_value()) << c.at.x << "," << c.at.y;
        EXPECT_EQ(heard->window, this->*c.window) << c.at.x << "," << c.at.y;
        EXPECT_EQ((POINT{GET_X_LPARAM(heard->lParam), GET_Y_LPARAM(heard->lParam)}), c.client);
    }
}

TEST_F(InputTest, AWindowAboveHidesTheOneBeneath) {
    Recorder coverRec;
    const HWND cover = topLevel(coverRec, RECT{100, 100, 130, 130});
    const std::optional<Message> heard = pressAt(117, 117);
    EXPECT_FALSE(heard.has_value());
    EXPECT_EQ(coverRec.only({WM_LBUTTONDOWN}).size(), 1u);
    ShowWindow(cover, SW_HIDE);
    ASSERT_TRUE(pressAt(117, 117).has_value());
}

TEST_F(InputTest, ContextMenuComesInScreenCoordinatesToTheParentFromAChild) {
    desktop.click(117, 117, simdesk::MouseButton::right);
    const std::vector<Message> expected{
        {button, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(button), MAKELPARAM(117, 117)}};
    EXPECT_EQ(buttonRec.only({WM_CONTEXTMENU}), expected);
    EXPECT_EQ(panelRec.only({WM_CONTEXTMENU}),
              (std::vector<Message>{{panel, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(button),
                                     MAKELPARAM(117, 117)}}));
    EXPECT_EQ(formRec.only({WM_CONTEXTMENU}).size(), 1u);
    EXPECT_EQ(buttonRec.names({WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}),
              (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}));
}

TEST_F(InputTest, MovesCarryTheButtonsAndModifiersHeld) {
    desktop.movePointer(300, 200);
    desktop.keyDown(VK_SHIFT);
    desktop.press(simdesk::MouseButton::right);
    formRec.log.clear();
    desktop.movePointer(301, 200);
    EXPECT_EQ(formRec.only({WM_MOUSEMOVE}).front().wParam,
              static_cast<WPARAM>(MK_RBUTTON | MK_SHIFT));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_RBUTTON), 0);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    desktop.release(simdesk::MouseButton::right);
    desktop.keyUp(VK_SHIFT);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 1) << "up, toggled by the press";
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, (POINT{301, 200}));
    desktop.movePointer(5000, -3);
    EXPECT_EQ(desktop.pointer(), (POINT{1023, 0})) << "the pointer stays on the screen";
}

TEST_F(InputTest, ASecondQuickPressIsADoubleClick) {
    desktop.click(300, 200);
    desktop.advance(100);
    desktop.click(301, 201);
    desktop.advance(600);
    desktop.click(301, 201);
    EXPECT_EQ(formRec.names({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
    SetFocus(button);
    struct Case {
        std::vector<UINT> held;
        UINT key;
        std::optional<char> typed;
        LPARAM data;  // the scan code of a US keyboard, extended for the cursor block
    };
    const Case cases[] = {{{}, 'A', 'a', 0x001E0001},
                          {{VK_SHIFT}, 'A', 'A', 0x001E0001},
                          {{}, '7', '7', 0x00080001},
                          {{VK_SHIFT}, '7', '&', 0x00080001},
                          {{VK_CONTROL}, 'C', '\x03', 0x002E0001},
                          {{}, VK_RETURN, '\r', 0x001C0001},
                          {{}, VK_BACK, '\b', 0x000E0001},
                          {{}, VK_ESCAPE, '\x1b', 0x00010001},
                          {{}, VK_SPACE, ' ', 0x00390001},
                          {{}, VK_LEFT, std::nullopt, 0x014B0001}};
    for (const Case& c : cases) {
        for (UINT held : c.held) desktop.keyDown(held);
        buttonRec.log.clear();
        desktop.key(c.key);
        for (UINT held : c.held) desktop.keyUp(held);
        const auto keys = buttonRec.only({WM_KEYDOWN, WM_KEYUP});
        ASSERT_GE(keys.size(), 2u) << c.key;
        EXPECT_EQ(keys[0], (Message{button, WM_KEYDOWN, c.key, c.data}));
        EXPECT_EQ(keys[1].message, static_cast<UINT>(WM_KEYUP));
        EXPECT_EQ(keys[1].wParam, c.key);
        const auto chars = buttonRec.only({WM_CHAR});
        if (c.typed) {
            ASSERT_EQ(chars.size(), 1u) << c.key;
            EXPECT_EQ(chars[0].wParam, static_cast<unsigned char>(*c.typed)) << c.key;
        } else {
            EXPECT_TRUE(chars.empty()) << c.key;
        }
    }
    EXPECT_TRUE(formRec.only({WM_KEYDOWN, WM_CHAR}).empty());
    buttonRec.log.clear();
    desktop.type("ok");
    EXPECT_EQ(buttonRec.only({WM_CHAR}),
              (std::vector<Message>{{button, WM_CHAR, 'o', 1}, {button, WM_CHAR, 'k', 1}}));
}

TEST_F(InputTest, AGlideMovesInTimedStepsWhileTimersRun) {
    std::vector<std::pair<uint64_t, int>> seen;
    formRec.answer = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_MOUSEMOVE) seen.emplace_back(desktop.now(), GET_X_LPARAM(lParam));
        if (message == WM_TIMER) seen.emplace_back(desktop.now(), -1);
        return std::nullopt;
    };
    desktop.movePointer(200, 250);  // over the form, clear of its children
    seen.clear();
    SetTimer(form, 1, 15, nullptr);
    desktop.movePointer(240, 250, 40);
    const std::vector<std::pair<uint64_t, int>> expected{{10, 109}, {15, -1},  {20, 119},
                                                         {30, -1},  {30, 129}, {40, 139}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
