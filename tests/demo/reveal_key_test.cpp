// The key that reveals the bar: Win+Shift+B from the start, taken from anywhere on the desktop;
// it opens the hidden bar on "Buy", Tab walks the buttons and Escape sends the user back. The
// Options window renames it, says when another program holds it, and sets the open delay.
#include "DemoTest.h"

#include <optional>
#include <string>
#include <vector>

#include "demo/BarSettings.h"
#include "demo/SettingsFile.h"

namespace demotest {
namespace {

const RECT OpenRight = At(974, 0, 50, 768);
const RECT HiddenRight = At(1022, 0, 50, 768);

class RevealKeyTest : public DemoTest {
  protected:
    // Another program's window active, the pointer away: the bar hides.
    void WorkElsewhere() {
        Wait(100);
        Then([this] {
            editor = desktop.openOtherWindow("Editor", RECT{100, 100, 600, 500});
            desktop.movePointer(350, 300);
        });
        Wait(1000);
        Then([this] { ASSERT_EQ(BarRect(), HiddenRight); });
    }
    // The modifiers held, the key pressed, all let go.
    void PressKeys(std::vector<UINT> modifiers, UINT key) {
        Then([this, modifiers, key] {
            for (UINT modifier : modifiers) desktop.keyDown(modifier);
            desktop.key(key);
            for (UINT modifier : modifiers) desktop.keyUp(modifier);
        });
    }
    void PressWinShiftB() { PressKeys({VK_LWIN, VK_SHIFT}, 'B'); }
    void ExpectRevealed() {
        Wait(100);
        Then([this] {
            EXPECT_EQ(BarRect(), OpenRight);
            EXPECT_EQ(desktop.activeWindow(), Form1->Handle());
            EXPECT_EQ(desktop.focus(), Form1->Button1->Handle());
        });
    }
    void ApplyOptions() {
        ClickOn([] { return Form3->Button1; });
    }
    // The hot keys this program holds, as the desktop keeps them.
    std::vector<std::string> OurKeys() const {
        std::vector<std::string> keys;
        for (const simdesk::HotKeyInfo& key : desktop.hotKeys()) {
            if (!key.otherProgram && key.window == Form1->Handle())
                keys.push_back(RevealKeyText(TRevealKey{key.modifiers, key.key}));
        }
        return keys;
    }

    HWND editor = nullptr;
};

TEST_F(RevealKeyTest, WinShiftBRevealsTheBarTabWalksItsButtonsAndEscapeSendsTheUserBack) {
    WorkElsewhere();
    Then([this] { EXPECT_EQ(OurKeys(), std::vector<std::string>{"Win+Shift+B"}); });
    PressWinShiftB();
    ExpectRevealed();
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        Key(VK_TAB);
        Then([this, &visited] { visited.push_back(desktop.focus()); });
    }
    Then([this] { desktop.keyDown(VK_SHIFT); });
    Key(VK_TAB);
    Then([this, &visited] {
        desktop.keyUp(VK_SHIFT);
        visited.push_back(desktop.focus());
    });
    Then([&visited] {
        const std::vector<HWND> expected{Form1->Button2->Handle(), Form1->Button3->Handle(),
                                         Form1->Button1->Handle(), Form1->Button3->Handle()};
        EXPECT_EQ(visited, expected);
    });
    Key(VK_ESCAPE);
    Wait(300);
    Then([this] {
        EXPECT_EQ(desktop.activeWindow(), editor);
        EXPECT_EQ(BarRect(), HiddenRight);
        EXPECT_FALSE(Visible(Form3)) << "Escape was the bar's, no other window's";
    });
    // Again, and Return on the focused button does what a click does.
    PressWinShiftB();
    ExpectRevealed();
    Key(VK_TAB);
    Key(VK_TAB);
    Key(VK_RETURN);
    Then([this] { EXPECT_TRUE(Visible(Form3)); });
    RunProgram();
    EXPECT_TRUE(desktop.hotKeys().empty()) << "given back at the end";
}

// Another program took Win+Shift+B first: Options says so, the key stays the other program's,
// and everything else works as before.
TEST_F(RevealKeyTest, AKeyTakenByAnotherProgramIsToldInOptionsAndTheProgramGoesOn) {
    desktop.holdHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B');
    WorkElsewhere();
    Then([this] { EXPECT_TRUE(OurKeys().empty()); });
    PressWinShiftB();
    Wait(300);
    Then([this] {
        EXPECT_EQ(BarRect(), HiddenRight);
        EXPECT_EQ(desktop.activeWindow(), editor);
    });
    MoveTo(1023, 400);
    Wait(100);
    Then([this] { EXPECT_EQ(BarRect(), OpenRight); });
    ShowOptions();
    Then([this] {
        EXPECT_EQ(Form3->Label10->Caption(), "The key Win+Shift+B is taken by another program.");
        EXPECT_TRUE(Shows(Form3, "The key Win+Shift+B is taken by another program."));
        EXPECT_EQ(Form3->Edit1->Text(), "Win+Shift+B");
    });
    // Once the other program lets it go, "Apply" takes it.
    Then([this] { desktop.releaseHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B'); });
    ApplyOptions();
    Then([this] {
        EXPECT_EQ(OurKeys(), std::vector<std::string>{"Win+Shift+B"});
        EXPECT_EQ(Form3->Label10->Caption(), "");
    });
    RunProgram();
}

TEST_F(RevealKeyTest, ANewKeyInOptionsReplacesTheOld) {
    ShowOptions();
    Then([] { EXPECT_EQ(Form3->Edit1->Text(), "Win+Shift+B"); });
    Retype([] { return Form3->Edit1; }, "ctrl + alt + r");
    ApplyOptions();
    Then([this] {
        EXPECT_EQ(OurKeys(), std::vector<std::string>{"Ctrl+Alt+R"});
        EXPECT_EQ(Form3->Edit1->Text(), "Ctrl+Alt+R");
        // The old one is free again for anyone.
        desktop.holdHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B');
        desktop.releaseHotKeyElsewhere(MOD_WIN | MOD_SHIFT, 'B');
    });
    WorkElsewhere();
    PressWinShiftB();
    Wait(300);
    Then([this] { EXPECT_EQ(BarRect(), HiddenRight); });
    PressKeys({VK_CONTROL, VK_MENU}, 'R');
    ExpectRevealed();
    RunProgram();
}

struct BadKeyCase {
    const char* Name;
    const char* Text;
    const char* Told;
};

void PrintTo(const BadKeyCase& c, std::ostream* os) {
    *os << c.Name;
}

class RevealKeyNamed : public RevealKeyTest, public ::testing::WithParamInterface<BadKeyCase> {};

// A name that is no key leaves the key in use as it was; no name at all gives it up.
TEST_P(RevealKeyNamed, OptionsTellsWhatBecameOfTheKey) {
    const BadKeyCase& c = GetParam();
    ShowOptions();
    Retype([] { return Form3->Edit1; }, c.Text);
    ApplyOptions();
    Then([this, &c] {
        EXPECT_EQ(Form3->Label10->Caption(), c.Told);
        EXPECT_EQ(OurKeys().empty(), std::string(c.Text).empty());
    });
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RevealKeyNamed,
    ::testing::Values(BadKeyCase{"NoKeyAtAll", "", ""},
                      BadKeyCase{"ALetterAlone", "B",
                                 "\"B\" is not a key: write one such as Win+Shift+B."},
                      BadKeyCase{"ShiftAndALetter", "Shift+B",
                                 "\"Shift+B\" is not a key: write one such as Win+Shift+B."},
                      BadKeyCase{"AnUnknownModifier", "Hyper+B",
                                 "\"Hyper+B\" is not a key: write one such as Win+Shift+B."}),
    [](const ::testing::TestParamInfo<BadKeyCase>& param) {
        return std::string(param.param.Name);
    });

TEST_F(RevealKeyTest, TheOpenDelayIsSetBesideTheSpeeds) {
    ShowOptions();
    Then([] { EXPECT_EQ(Form3->SpinEdit8->Value(), 0); });
    Retype(&TForm3::SpinEdit8, "400");
    ApplyOptions();
    Then([] { EXPECT_EQ(Form1->Slidock1->OpenDelay(), 400); });
    WorkElsewhere();
    MoveTo(1023, 400);
    Wait(390);
    Then([this] { EXPECT_EQ(BarRect(), HiddenRight); });
    Wait(150);
    Then([this] { EXPECT_EQ(BarRect(), OpenRight); });
    RunProgram();
}

// Remembering, the key and the delay come back with the bar's other settings.
TEST_F(RevealKeyTest, TheKeyAndTheDelayAreRemembered) {
    rememberSettings = true;
    ShowOptions();
    Retype([] { return Form3->Edit1; }, "Alt+F9");
    Retype(&TForm3::SpinEdit8, "250");
    ApplyOptions();
    RunProgram();
    const std::optional<TBarSettings> saved = TSettingsFile::UserFile().Read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->RevealKey, std::optional<TRevealKey>(TRevealKey{MOD_ALT, VK_F1 + 8}));
    EXPECT_EQ(saved->OpenDelay, std::optional<uint16_t>(250));

    Wait(100);
    Then([this] {
        EXPECT_EQ(OurKeys(), std::vector<std::string>{"Alt+F9"});
        EXPECT_EQ(Form1->Slidock1->OpenDelay(), 250);
        EXPECT_EQ(Form3->Edit1->Text(), "Alt+F9");
        EXPECT_EQ(Form3->SpinEdit8->Value(), 250);
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
