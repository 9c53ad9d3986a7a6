// Hot keys: one combination for the whole desktop, whoever took it first; its press posts
// WM_HOTKEY to the registering window and reaches no window itself, also while another
// program is active; the modifiers must match exactly.
#include <stdexcept>

#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class HotKeyTest : public DesktopTest {
  protected:
    HotKeyTest() {
        window = topLevel(recorder, RECT{100, 100, 300, 200});
        SetForegroundWindow(window);
        SetFocus(window);
    }

    // Holds the modifiers, presses and releases the key, lets the modifiers go.
    void press(std::initializer_list<UINT> modifiers, UINT key) {
        for (UINT modifier : modifiers) desktop.keyDown(modifier);
        desktop.key(key);
        for (UINT modifier : modifiers) desktop.keyUp(modifier);
    }

    std::vector<Message> hotKeys() const { return recorder.only({WM_HOTKEY}); }

    Recorder recorder;
    HWND window = nullptr;
};

TEST_F(HotKeyTest, ThePressPostsWmHotkeyAndTheKeyGoesDownToNoWindow) {
    ASSERT_TRUE(RegisterHotKey(window, 7, MOD_WIN | MOD_SHIFT | MOD_NOREPEAT, 'B'));
    press({VK_LWIN, VK_SHIFT}, 'B');
    EXPECT_EQ(hotKeys(),
              (std::vector<Message>{{window, WM_HOTKEY, 7, MAKELPARAM(MOD_WIN | MOD_SHIFT, 'B')}}));
    // The modifiers' own keys and the key's release still reach the focus; its press does not.
    std::vector<WPARAM> downs;
    for (const Message& m : recorder.only({WM_KEYDOWN})) downs.push_back(m.wParam);
    EXPECT_EQ(downs, (std::vector<WPARAM>{VK_LWIN, VK_SHIFT}));
    const auto ups = recorder.only({WM_KEYUP});
    ASSERT_EQ(ups.size(), 3u);
    EXPECT_EQ(ups[0].wParam, WPARAM{'B'});
    EXPECT_TRUE(recorder.only({WM_CHAR}).empty());
}

// Exactly the registered modifiers, no more and no fewer; the right Windows key counts as
// the left one.
TEST_F(HotKeyTest, OnlyTheRegisteredModifiersMakeIt) {
    ASSERT_TRUE(RegisterHotKey(window, 1, MOD_WIN | MOD_SHIFT, 'B'));
    const struct {
        std::initializer_list<UINT> held;
        bool makesIt;
    } cases[] = {
        {{VK_LWIN, VK_SHIFT}, true},
        {{VK_RWIN, VK_SHIFT}, true},
        {{VK_LWIN}, false},
        {{VK_SHIFT}, false},
        {{}, false},
        {{VK_LWIN, VK_SHIFT, VK_CONTROL}, false},
        {{VK_CONTROL, VK_SHIFT}, false},
    };
    for (const auto& c : cases) {
        recorder.log.clear();
        press(c.held, 'B');
        EXPECT_EQ(hotKeys().size(), c.makesIt ? 1u : 0u) << c.held.size();
        EXPECT_EQ(recorder.only({WM_CHAR}).empty(), c.makesIt) << c.held.size();
    }
}

TEST_F(HotKeyTest, ItComesWhileAnotherProgramIsActive) {
    ASSERT_TRUE(RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT, 'K'));
    const HWND other = desktop.openOtherWindow("Editor", RECT{400, 400, 600, 500});
    desktop.activateOtherWindow(other);
    recorder.log.clear();
    press({VK_CONTROL, VK_MENU}, 'K');
    EXPECT_EQ(
        hotKeys(),
        (std::vector<Message>{{window, WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'K')}}));
    EXPECT_EQ(desktop.activeWindow(), other);
}

// A key held down repeats its press: MOD_NOREPEAT makes that one WM_HOTKEY, without it each
// press is one.
TEST_F(HotKeyTest, RepeatedPressesCountOnlyWithoutNoRepeat) {
    for (const auto& [flags, expected] : {std::pair{UINT{MOD_NOREPEAT}, 1u}, std::pair{0u, 3u}}) {
        ASSERT_TRUE(RegisterHotKey(window, 1, MOD_CONTROL | flags, VK_F1 + 2));
        recorder.log.clear();
        desktop.keyDown(VK_CONTROL);
        for (int i = 0; i < 3; ++i) desktop.keyDown(VK_F1 + 2);
        desktop.keyUp(VK_F1 + 2);
        desktop.keyUp(VK_CONTROL);
        EXPECT_EQ(hotKeys().size(), expected) << flags;
        ASSERT_TRUE(UnregisterHotKey(window, 1));
    }
}

TEST_F(HotKeyTest, AKeyTakenByAnyoneCannotBeRegisteredAgain) {
    Recorder secondRecorder;
    const HWND second = topLevel(secondRecorder, RECT{0, 0, 50, 50});
    ASSERT_TRUE(RegisterHotKey(window, 1, MOD_ALT, 'Q'));
    // The modifiers compare without MOD_NOREPEAT.
    EXPECT_FALSE(RegisterHotKey(second, 1, MOD_ALT | MOD_NOREPEAT, 'Q'));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_HOTKEY_ALREADY_REGISTERED});

    desktop.holdHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B');
    EXPECT_FALSE(RegisterHotKey(second, 2, MOD_WIN | MOD_SHIFT, 'B'));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_HOTKEY_ALREADY_REGISTERED});
    // Its press is the other program's: nothing here hears of it.
    press({VK_LWIN, VK_SHIFT}, 'B');
    EXPECT_TRUE(hotKeys().empty());
    EXPECT_TRUE(secondRecorder.only({WM_HOTKEY}).empty());

    desktop.releaseHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B');
    EXPECT_TRUE(RegisterHotKey(second, 2, MOD_WIN | MOD_SHIFT, 'B'));
}

TEST_F(HotKeyTest, UnregisteringAndDestroyingLetTheKeyGo) {
    ASSERT_TRUE(RegisterHotKey(window, 1, MOD_ALT, 'Q'));
    EXPECT_FALSE(UnregisterHotKey(window, 2));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_HOTKEY_NOT_REGISTERED});
    ASSERT_TRUE(UnregisterHotKey(window, 1));
    press({VK_MENU}, 'Q');
    EXPECT_TRUE(hotKeys().empty());

    Recorder secondRecorder;
    const HWND second = topLevel(secondRecorder, RECT{0, 0, 50, 50});
    ASSERT_TRUE(RegisterHotKey(second, 1, MOD_ALT, 'Q'));
    ASSERT_EQ(desktop.hotKeys().size(), 1u);
    DestroyWindow(second);
    EXPECT_TRUE(desktop.hotKeys().empty());
    EXPECT_TRUE(RegisterHotKey(window, 1, MOD_ALT, 'Q'));
}

TEST_F(HotKeyTest, WhatIsNotModelledFailsLoudly) {
    ASSERT_TRUE(RegisterHotKey(window, 1, MOD_ALT, 'Q'));
    const std::function<void()> calls[] = {
        [] { RegisterHotKey(nullptr, 1, MOD_ALT, 'W'); },
        [this] { RegisterHotKey(window, 1, MOD_ALT, 'W'); },  // the same id again
        [this] { RegisterHotKey(window, 2, 0x0100, 'W'); },
        [this] { RegisterHotKey(window, 2, MOD_ALT, 0); },
        [this] { RegisterHotKey(desktop.shellWindow(), 2, MOD_ALT, 'W'); },
        [] { UnregisterHotKey(nullptr, 1); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), std::logic_error);
}

}  // namespace
