// The standard controls on a simulated desktop, driven by the pointer and the keyboard as a
// user drives them, observed as their parent window and the screen see them: WM_COMMAND
// notices, window texts, capture, focus and pixels.
#include <algorithm>
#include <stdexcept>

#include "ControlsFixture.h"

namespace controlstest {
namespace {

// ---- Buttons ----

TEST_F(ControlsTest, PushButtonClickNotifiesTheParentOnce) {
    const HWND button = child("BUTTON", "Buy", BS_PUSHBUTTON, 10, 7);
    clickOn(button);
    EXPECT_EQ(take(), (std::vector<Command>{{7, BN_CLICKED, asParam(button)}}));
    EXPECT_EQ(desktop.focus(), button);
    EXPECT_EQ(desktop.capture(), nullptr);
    const std::vector<std::string> texts = desktop.textsDrawn(button);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Buy"), texts.end());
}

TEST_F(ControlsTest, PressOnButtonReleasedOutsideDoesNotClick) {
    const HWND button = child("BUTTON", "Buy", BS_PUSHBUTTON, 10, 7);
    const POINT at = centre(button);
    desktop.movePointer(at.x, at.y);
    desktop.press(simdesk::MouseButton::left);
    desktop.runUntilIdle();
    EXPECT_EQ(desktop.capture(), button) << "the button holds the capture while pressed";
    // The classic look, by the two outer pixels of the top-left corner: pressed, a black
    // frame and a shadow; raised, a highlight and a light line.
    EXPECT_EQ(corner(button), (std::pair{face(COLOR_3DDKSHADOW), face(COLOR_BTNSHADOW)}));

    desktop.movePointer(at.x + 200, at.y + 100);
    desktop.runUntilIdle();
    EXPECT_EQ(corner(button), (std::pair{face(COLOR_BTNHIGHLIGHT), face(COLOR_3DLIGHT)}))
        << "the pressed look goes when the pointer leaves";
    desktop.release(simdesk::MouseButton::left);
    desktop.runUntilIdle();
    EXPECT_EQ(take(), std::vector<Command>{});
    EXPECT_EQ(desktop.capture(), nullptr);
}

TEST_F(ControlsTest, SpaceBarClicksTheFocusedButton) {
    const HWND button = child("BUTTON", "Monitor", BS_DEFPUSHBUTTON, 10, 8);
    SetFocus(button);
    desktop.key(VK_SPACE);
    desktop.runUntilIdle();
    EXPECT_EQ(take(), (std::vector<Command>{{8, BN_CLICKED, asParam(button)}}));
}

struct CheckCase {
    std::string name;
    DWORD style;
    int clicks;
    LRESULT checkAfter;
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckBoxTest : public ControlsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckBoxTest, ClicksToggleOnlyTheAutoCheckBoxAndEveryClickNotifies) {
    const CheckCase& c = GetParam();
    const HWND box = child("BUTTON", "AutoHide", c.style, 10, 9);
    for (int i = 0; i < c.clicks; ++i) clickOn(box);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), c.checkAfter);
    EXPECT_EQ(take(), std::vector<Command>(static_cast<size_t>(c.clicks),
                                           Command{9, BN_CLICKED, asParam(box)}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, CheckBoxTest,
    ::testing::Values(CheckCase{"AutoOnce", BS_AUTOCHECKBOX, 1, BST_CHECKED},
                      CheckCase{"AutoTwice", BS_AUTOCHECKBOX, 2, BST_UNCHECKED},
                      CheckCase{"PlainCheckBox", BS_CHECKBOX, 1, BST_UNCHECKED},
                      CheckCase{"PushButton", BS_PUSHBUTTON, 1, BST_UNCHECKED}),
    [](const ::testing::TestParamInfo<CheckCase>& tested) { return tested.param.name; });

TEST_F(ControlsTest, SetCheckDoesNotNotify) {
    const HWND box = child("BUTTON", "Moveable", BS_AUTOCHECKBOX, 10, 9);
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(take(), std::vector<Command>{});
    clickOn(box);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ControlsTest, GroupBoxIsAnEtchedFrameWithItsCaptionAndTakesNoInput) {
    const HWND group = child("BUTTON", "Docking", BS_GROUPBOX, 10, 13);
    const simdesk::Surface& surface = desktop.clientSurface(group);
    const int middle = surface.height / 2;
    EXPECT_EQ(
        (std::pair{surface.at(surface.width - 2, middle), surface.at(surface.width - 1, middle)}),
        (std::pair{face(COLOR_BTNSHADOW), face(COLOR_BTNHIGHLIGHT)}))
        << "the etched line runs down the right side";
    EXPECT_EQ(surface.at(surface.width - 10, surface.height - 2), face(COLOR_BTNSHADOW))
        << "and along the bottom";
    EXPECT_EQ(desktop.textsDrawn(group), std::vector<std::string>{"Docking"});
    clickOn(group);
    EXPECT_NE(desktop.focus(), group);
    EXPECT_EQ(take(), std::vector<Command>{});
}

TEST_F(ControlsTest, FontIsKeptForWmGetFont) {
    const HWND button = child("BUTTON", "Buy", BS_PUSHBUTTON, 10, 7);
    EXPECT_EQ(SendMessageA(button, WM_GETFONT, 0, 0), 0);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(button, WM_SETFONT, font, TRUE);
    EXPECT_EQ(static_cast<WPARAM>(SendMessageA(button, WM_GETFONT, 0, 0)), font);
}

TEST_F(ControlsTest, UnsupportedButtonStyleFailsLoudly) {
    constexpr DWORD kRadioButton = 0x4;  // BS_RADIOBUTTON
    try {
        CreateWindowExA(0, "BUTTON", "Left", WS_CHILD | kRadioButton, 0, 0, 50, 20, parent, nullptr,
                        GetModuleHandleA(nullptr), nullptr);
        FAIL() << "a radio button was made";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("is not implemented"), std::string::npos);
    }
}

// ---- Edit ----

struct EditStep {
    std::string typed;  // WM_CHAR for each character ('\b' is backspace)
    UINT key = 0;       // else a key stroke
};

struct EditCase {
    std::string name;
    DWORD style;
    std::vector<EditStep> steps;
    std::string text;
    size_t changes;  // EN_CHANGE notices
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditTest : public ControlsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, TypingEditsAtTheCaret) {
    const EditCase& c = GetParam();
    const HWND edit = child("EDIT", "", c.style, 10, 11, WS_EX_CLIENTEDGE);
    clickOn(edit);
    take();
    for (const EditStep& step : c.steps) {
        if (step.key != 0) {
            desktop.key(step.key);
        } else {
            desktop.type(step.typed);
        }
        desktop.runUntilIdle();
    }
    char text[64] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_EQ(std::string(text), c.text);
    EXPECT_EQ(desktop.info(edit)->text, c.text);
    EXPECT_EQ(take(), std::vector<Command>(c.changes, Command{11, EN_CHANGE, asParam(edit)}));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EditTest,
    ::testing::Values(
        EditCase{"Typed", ES_LEFT, {{"12.5"}}, "12.5", 4},
        EditCase{"Backspace", ES_LEFT, {{"abc\b"}}, "ab", 4},
        EditCase{"BackspaceAtStart", ES_LEFT, {{"x"}, {"", VK_HOME}, {"\b"}}, "x", 1},
        EditCase{"LeftThenType", ES_LEFT, {{"ac"}, {"", VK_LEFT}, {"b"}}, "abc", 3},
        EditCase{
            "HomeAndEnd", ES_LEFT, {{"bc"}, {"", VK_HOME}, {"a"}, {"", VK_END}, {"d"}}, "abcd", 4},
        EditCase{"RightStopsAtTheEnd",
                 ES_LEFT,
                 {{"ab"}, {"", VK_HOME}, {"", VK_RIGHT}, {"", VK_RIGHT}, {"", VK_RIGHT}, {"c"}},
                 "abc",
                 3},
        EditCase{"Delete", ES_LEFT, {{"abc"}, {"", VK_HOME}, {"", VK_DELETE}}, "bc", 4},
        EditCase{"ControlCharactersAreNotText", ES_LEFT, {{"a\tb\r\x1b"}}, "ab", 2},
        EditCase{"NumberOnly", ES_NUMBER, {{"1a2"}}, "12", 2}),
    [](const ::testing::TestParamInfo<EditCase>& tested) { return tested.param.name; });

TEST_F(ControlsTest, EditAnnouncesFocusAndSetText) {
    const HWND edit = child("EDIT", "50", ES_LEFT, 10, 11, WS_EX_CLIENTEDGE);
    const HWND button = child("BUTTON", "Apply", BS_PUSHBUTTON, 120, 12);
    EXPECT_EQ(desktop.info(edit)->text, "50") << "the text it was made with";
    clickOn(edit);
    EXPECT_EQ(desktop.focus(), edit);
    SetWindowTextA(edit, "300");
    desktop.type("1");  // the caret is at the start after new text
    desktop.runUntilIdle();
    clickOn(button);
    EXPECT_EQ(desktop.info(edit)->text, "1300");
    EXPECT_EQ(take(), (std::vector<Command>{{11, EN_SETFOCUS, asParam(edit)},
                                            {11, EN_CHANGE, asParam(edit)},
                                            {11, EN_CHANGE, asParam(edit)},
                                            {11, EN_KILLFOCUS, asParam(edit)},
                                            {12, BN_CLICKED, asParam(button)}}));
}

TEST_F(ControlsTest, TypingReplacesTheSelection) {
    const HWND edit = child("EDIT", "14", ES_LEFT, 10, 11, WS_EX_CLIENTEDGE);
    clickOn(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    desktop.type("987");
    EXPECT_EQ(desktop.info(edit)->text, "987");
    SendMessageA(edit, EM_SETSEL, 0, 2);
    desktop.type("\b");
    EXPECT_EQ(desktop.info(edit)->text, "7") << "backspace removes the selection";
}

}  // namespace
}  // namespace controlstest
