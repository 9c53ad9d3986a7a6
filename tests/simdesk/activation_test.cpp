// Activation and focus: WM_ACTIVATE with WA_ACTIVE, WA_CLICKACTIVE and WA_INACTIVE, the
// program losing the activation to another program's window (GetActiveWindow then gives
// none, but not yet inside the loser's WA_INACTIVE), clicks on the bare desktop, focus following
// activation with WM_KILLFOCUS and WM_SETFOCUS.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class ActivationTest : public DesktopTest {
  protected:
    ActivationTest() {
        form = topLevel(formRec, RECT{100, 100, 300, 300}, WS_POPUP | WS_VISIBLE, 0, "Form");
    }

    Recorder formRec;
    HWND form = nullptr;
};

TEST_F(ActivationTest, AnotherProgramsWindowTakesTheActivationFromThisProgram) {
    ASSERT_EQ(GetActiveWindow(), form);
    ASSERT_EQ(GetFocus(), form);
    formRec.log.clear();
    std::optional<HWND> activeWhileDeactivated;
    formRec.answer = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE)
            activeWhileDeactivated = GetActiveWindow();
        return std::nullopt;
    };
    const HWND other = desktop.openOtherWindow("Editor", RECT{400, 100, 600, 300});
    // The loser hears it while it still is the active window; the winner, another program's
    // window, is not named to it.
    EXPECT_EQ(activeWhileDeactivated, std::optional<HWND>(form));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), other);
    EXPECT_EQ(desktop.activeWindow(), other);
    EXPECT_EQ(GetFocus(), nullptr);
    const std::vector<Message> expected{{form, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0},
                                        {form, WM_ACTIVATEAPP, FALSE, 0},
                                        {form, WM_KILLFOCUS, 0, 0}};
    EXPECT_EQ(formRec.only({WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS}), expected);

    // A click on the form brings the activation back, as a click activation.
    formRec.log.clear();
    desktop.click(150, 150);
    EXPECT_EQ(GetActiveWindow(), form);
    EXPECT_EQ(
        formRec.names({WM_MOUSEACTIVATE, WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN}),
        (std::vector<UINT>{WM_MOUSEACTIVATE, WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS,
                           WM_LBUTTONDOWN}));
    EXPECT_EQ(LOWORD(formRec.only({WM_ACTIVATE}).front().wParam), WA_CLICKACTIVE);
}

TEST_F(ActivationTest, ClicksOnOtherWindowsAndTheBareDesktopActivateThem) {
    const HWND other = desktop.openOtherWindow("Editor", RECT{400, 100, 600, 300});
    desktop.click(150, 150);
    ASSERT_EQ(GetActiveWindow(), form);
    struct Case {
        POINT at;
        HWND expected;
    };
    const Case cases[] = {{{500, 200}, other},
                          {{150, 150}, form},
                          {{800, 600}, desktop.shellWindow()},
                          {{500, 200}, other}};
    for (const Case& c : cases) {
        desktop.click(c.at.x, c.at.y);
        EXPECT_EQ(desktop.activeWindow(), c.expected) << c.at.x << "," << c.at.y;
        EXPECT_EQ(GetActiveWindow(), c.expected == form ? form : nullptr);
    }
    EXPECT_EQ(stacking().front(), other) << "the clicked window comes to the top";
}

TEST_F(ActivationTest, MouseActivateAnswersDecideActivationAndDelivery) {
    struct Case {
        LRESULT answer;
        bool activated;
        bool delivered;
    };
    const Case cases[] = {{MA_ACTIVATE, true, true},
                          {MA_ACTIVATEANDEAT, true, false},
                          {MA_NOACTIVATE, false, true},
                          {MA_NOACTIVATEANDEAT, false, false}};
    for (const Case& c : cases) {
        desktop.openOtherWindow("Editor", RECT{400, 100, 600, 300});
        desktop.advance(1000);  // not a double click
        formRec.log.clear();
        formRec.answer = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_MOUSEACTIVATE) return c.answer;
            return std::nullopt;
        };
        desktop.click(150, 150);
        EXPECT_EQ(GetActiveWindow() == form, c.activated) << c.answer;
        EXPECT_EQ(formRec.only({WM_LBUTTONDOWN}).size(), c.delivered ? 1u : 0u) << c.answer;
    }
}

// A child's WM_MOUSEACTIVATE goes to its parent through DefWindowProcA.
TEST_F(ActivationTest, ChildMouseActivateIsAskedOfTheParent) {
    Recorder childRec;
    child(childRec, form, RECT{0, 0, 50, 50});
    desktop.openOtherWindow("Editor", RECT{400, 100, 600, 300});
    formRec.log.clear();
    desktop.click(110, 110);
    ASSERT_EQ(childRec.only({WM_MOUSEACTIVATE}).size(), 1u);
    EXPECT_EQ(formRec.only({WM_MOUSEACTIVATE}).size(), 1u);
    EXPECT_EQ(childRec.only({WM_MOUSEACTIVATE}).front().wParam, reinterpret_cast<WPARAM>(form));
    EXPECT_EQ(GetActiveWindow(), form);
    EXPECT_EQ(childRec.only({WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(ActivationTest, SetActiveWindowDeactivatesThePreviousWithTheNewInLParam) {
    Recorder secondRec;
    const HWND second = topLevel(secondRec, RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), second);
    formRec.log.clear();
    secondRec.log.clear();
    EXPECT_EQ(SetActiveWindow(form), second);
    EXPECT_EQ(
        secondRec.only({WM_ACTIVATE}),
        (std::vector<Message>{{second, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(form)}}));
    EXPECT_EQ(
        formRec.only({WM_ACTIVATE}),
        (std::vector<Message>{{form, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(second)}}));
    EXPECT_TRUE(secondRec.only({WM_ACTIVATEAPP}).empty()) << "the program stayed active";
    EXPECT_EQ(stacking().front(), form);
}

TEST_F(ActivationTest, FocusMovesWithKillFocusThenSetFocus) {
    Recorder childRec;
    const HWND edit = child(childRec, form, RECT{0, 0, 50, 20});
    formRec.log.clear();
    EXPECT_EQ(SetFocus(edit), form);
    EXPECT_EQ(formRec.only({WM_KILLFOCUS}),
              (std::vector<Message>{{form, WM_KILLFOCUS, reinterpret_cast<WPARAM>(edit), 0}}));
    EXPECT_EQ(childRec.only({WM_SETFOCUS}),
              (std::vector<Message>{{edit, WM_SETFOCUS, reinterpret_cast<WPARAM>(form), 0}}));
    EXPECT_EQ(GetFocus(), edit);

    // Focusing a window of an inactive top-level window activates that window first.
    Recorder secondRec;
    const HWND second = topLevel(secondRec, RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), second);
    SetFocus(edit);
    EXPECT_EQ(GetActiveWindow(), form);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SetFocus(desktop.shellWindow()), nullptr) << "another program's window";
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(ActivationTest, DestroyingTheActiveWindowActivatesTheOneBeneath) {
    Recorder secondRec;
    const HWND second = topLevel(secondRec, RECT{0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
    DestroyWindow(second);
    EXPECT_EQ(GetActiveWindow(), form);
    DestroyWindow(form);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(desktop.activeWindow(), desktop.shellWindow());
}

}  // namespace
