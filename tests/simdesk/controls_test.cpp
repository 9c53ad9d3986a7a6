// The standard controls and pop-up menus on a simulated desktop, driven by the pointer and
// the keyboard as a user drives them, observed as their parent window and the screen see
// them: WM_COMMAND notices, window texts, capture, focus and the menu window.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace {

struct Command {
    WORD id;
    WORD code;
    LPARAM lParam;
    bool operator==(const Command&) const = default;
};
void PrintTo(const Command& c, std::ostream* os) {
    *os << "{id " << c.id << ", code " << c.code << ", lParam " << c.lParam << "}";
}

// The parent window records every WM_COMMAND it gets, in the log its user data points to.
LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        auto* log =
            reinterpret_cast<std::vector<Command>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (log != nullptr) log->push_back({LOWORD(wParam), HIWORD(wParam), lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

POINT centreOf(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = parentProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = "ControlsTestParent";
        RegisterClassA(&windowClass);
        parent = CreateWindowExA(0, "ControlsTestParent", "Parent",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&commands));
        desktop.runUntilIdle();
    }

    HWND child(const char* className, const char* text, DWORD style, int x, int id,
               DWORD exStyle = 0) {
        const HWND window = CreateWindowExA(
            exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, 10, 90, 24, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(window, nullptr) << className;
        desktop.runUntilIdle();
        return window;
    }

    POINT centre(HWND window) { return centreOf(desktop.info(window)->rect); }

    void clickOn(HWND window) {
        const POINT at = centre(window);
        desktop.click(at.x, at.y);
        desktop.runUntilIdle();
    }

    std::pair<simdesk::Pixel, simdesk::Pixel> corner(HWND window) {
        const simdesk::Surface& surface = desktop.clientSurface(window);
        return {surface.at(0, 0), surface.at(1, 1)};
    }
    static simdesk::Pixel face(int colorIndex) {
        return simdesk::pixelFromColorref(GetSysColor(colorIndex));
    }

    std::vector<Command> take() { return std::exchange(commands, {}); }

    std::vector<HWND> menuWindows() {
        std::vector<HWND> menus;
        for (const simdesk::WindowInfo& info : desktop.topLevelWindows()) {
            if (info.className == "#32768") menus.push_back(info.handle);
        }
        return menus;
    }

    simdesk::Desktop desktop;
    HWND parent = nullptr;
    std::vector<Command> commands;
};

LPARAM asParam(HWND window) {
    return reinterpret_cast<LPARAM>(window);
}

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

// ---- Pop-up menus ----

class MenuTest : public ControlsTest {
  protected:
    MenuTest() {
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 101, "Exit");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | MF_GRAYED, 102, "Grey");
        AppendMenuA(menu, MF_STRING, 103, "Last");
    }
    ~MenuTest() override { DestroyMenu(menu); }

    HWND open(int x, int y, UINT flags = TPM_LEFTALIGN) {
        EXPECT_EQ(TrackPopupMenu(menu, flags, x, y, 0, parent, nullptr), TRUE);
        desktop.runUntilIdle();
        const std::vector<HWND> menus = menuWindows();
        EXPECT_EQ(menus.size(), 1u);
        return menus.empty() ? nullptr : menus.front();
    }

    // A point on the first row, just inside the frame.
    POINT firstItem(HWND menuWindow) {
        const RECT rect = desktop.info(menuWindow)->rect;
        return POINT{rect.left + 30, rect.top + 8};
    }

    HMENU menu = nullptr;
};

TEST_F(MenuTest, OpensAsATopmostToolWindowWithTheCapture) {
    const HWND menuWindow = open(300, 200);
    ASSERT_NE(menuWindow, nullptr);
    const simdesk::WindowInfo info = *desktop.info(menuWindow);
    EXPECT_TRUE(info.visible);
    EXPECT_TRUE(info.topmost);
    EXPECT_EQ(info.owner, parent);
    EXPECT_EQ(info.rect.left, 300);
    EXPECT_EQ(info.rect.top, 200);
    EXPECT_EQ(desktop.capture(), menuWindow);
    EXPECT_EQ(desktop.activeWindow(), parent) << "a menu never takes the activation";
    EXPECT_EQ(desktop.topLevelWindows().front().handle, menuWindow);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(menuWindow, GWL_EXSTYLE));
    EXPECT_EQ(style & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE), WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    const std::vector<std::string> texts = desktop.textsDrawn(menuWindow);
    EXPECT_EQ(texts, (std::vector<std::string>{"Exit", "Grey", "Last"}));
}

TEST_F(MenuTest, ClickOnAnItemPostsItsCommandAndCloses) {
    const HWND menuWindow = open(300, 200);
    const POINT item = firstItem(menuWindow);
    desktop.click(item.x, item.y);
    desktop.runUntilIdle();
    EXPECT_EQ(take(), (std::vector<Command>{{101, 0, 0}}));
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});
    EXPECT_EQ(desktop.capture(), nullptr);
}

// A click on every pixel row of the menu, opening it again whenever a choice closed it:
// only the two plain items are ever chosen, the first above the last.
TEST_F(MenuTest, GreyItemsSeparatorsAndTheFrameChooseNothing) {
    const HWND first = open(300, 200);
    const RECT rect = desktop.info(first)->rect;
    std::vector<WORD> chosen;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        if (menuWindows().empty()) open(300, 200);
        desktop.click(rect.left + 30, y);
        desktop.runUntilIdle();
        for (const Command& command : take()) {
            if (chosen.empty() || chosen.back() != command.id) chosen.push_back(command.id);
        }
    }
    EXPECT_EQ(chosen, (std::vector<WORD>{101, 103}));
}

TEST_F(MenuTest, PressOutsideClosesWithoutCommand) {
    open(300, 200);
    desktop.click(20, 700);
    desktop.runUntilIdle();
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});
    EXPECT_EQ(take(), std::vector<Command>{});
    EXPECT_EQ(desktop.capture(), nullptr);
}

TEST_F(MenuTest, OpensUpAndLeftWhereItWouldLeaveTheScreen) {
    const HWND menuWindow = open(1020, 760);
    const RECT rect = desktop.info(menuWindow)->rect;
    EXPECT_EQ(rect.right, 1020);
    EXPECT_EQ(rect.bottom, 760);
}

TEST_F(MenuTest, HandlesAndUnsupportedFlags) {
    EXPECT_THROW(TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, parent, nullptr), std::logic_error);
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, nullptr, nullptr), FALSE) << "no owner";
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});

    open(300, 200);
    EXPECT_EQ(DestroyMenu(menu), TRUE);
    EXPECT_EQ(menuWindows(), std::vector<HWND>{}) << "the open menu goes with its handle";
    EXPECT_EQ(DestroyMenu(menu), FALSE);
    EXPECT_EQ(AppendMenuA(menu, MF_STRING, 1, "Stale"), FALSE);
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, parent, nullptr), FALSE);
    menu = CreatePopupMenu();
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, parent, nullptr), FALSE) << "an empty menu";
}

}  // namespace
