// Following the owner window: what the hooked procedure passes back, the end of the window,
// activation, the shell's notices, and the notices of moves that the shell is (not) given.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;

// The form's own window procedure as the component finds it: it answers chosen messages with
// chosen results and notes where the log stood when the window's end reached it.
struct FormProcedure : TObject {
    WNDPROC previous = nullptr;
    WNDPROC instance = nullptr;
    HWND window = nullptr;
    const simdesk::Desktop* desktop = nullptr;
    std::map<UINT, LRESULT> answers;
    size_t traceAtDestroy = 0;

    void Install(TForm& form) {
        desktop = &simdesk::Desktop::current();
        window = form.Handle();
        instance = MakeObjectInstance(TWndMethod(this, &FormProcedure::Handle));
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(instance)));
    }
    ~FormProcedure() override { FreeObjectInstance(instance); }

    void Handle(TMessage& message) {
        if (message.Msg == WM_DESTROY) traceAtDestroy = desktop->trace().size();
        message.Result =
            CallWindowProcA(previous, window, message.Msg, message.WParam, message.LParam);
        auto answer = answers.find(message.Msg);
        if (answer != answers.end()) message.Result = answer->second;
    }
};

// Shown, then left alone until it has retreated to its strip.
void HideBar(BarRig& rig) {
    rig.show();
    rig.desktop.movePointer(512, 384);
    rig.deactivate();
    rig.desktop.advance(600);
    rig.desktop.clearTrace();
}

int Count(const Calls& calls, const std::string& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

}  // namespace

TEST(SlidockHook, EveryMessageReturnsWhatTheFormsOwnProcedureReturned) {
    FormProcedure procedure;
    RigOptions options = OnSide(ssRight);
    options.beforeBar = [&](TForm& form) { procedure.Install(form); };
    BarRig rig(options);
    rig.show();
    const UINT messages[] = {WM_ACTIVATE,  TSlidock::AppBarCallbackMessage,
                             WM_MOUSEMOVE, WM_SHOWWINDOW,
                             WM_LBUTTONUP, WM_CAPTURECHANGED,
                             WM_NULL};
    for (UINT message : messages) procedure.answers[message] = 42;
    for (UINT message : messages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(SendMessageA(rig.window(), message, WA_ACTIVE, 0), 42);
    }
    // Handled all the same: the activation was told to the shell.
    EXPECT_GE(Count(rig.shellCalls(true), "ABM_ACTIVATE"), 1);
}

TEST(SlidockHook, TheWindowsEndWithdrawsTheRegistrationBeforeTheFormsOwnHandling) {
    FormProcedure procedure;
    RigOptions options = OnSide(ssTop);
    options.beforeBar = [&](TForm& form) { procedure.Install(form); };
    BarRig rig(options);
    rig.show();
    rig.desktop.clearTrace();
    rig.form.reset();
    ASSERT_GT(procedure.traceAtDestroy, 0u);
    std::vector<DWORD> before;
    const auto& trace = rig.desktop.trace();
    for (size_t i = 0; i < procedure.traceAtDestroy; ++i) {
        // Without the notices: the window's end also deactivates it.
        if (trace[i].kind == simdesk::TraceEntry::Kind::shellCall &&
            trace[i].shell.message != ABM_WINDOWPOSCHANGED &&
            trace[i].shell.message != ABM_ACTIVATE) {
            before.push_back(trace[i].shell.message);
        }
    }
    EXPECT_EQ(before, (std::vector<DWORD>{ABM_SETAUTOHIDEBAR, ABM_REMOVE}));
    EXPECT_EQ(rig.shellCalls(), (Calls{"ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE"}));
}

TEST(SlidockHook, HidingTheWindowAppliesTheSideAsShowingDoes) {
    BarRig rig(OnSide(ssBottom, false));
    SendMessageA(rig.window(), WM_SHOWWINDOW, FALSE, 0);
    EXPECT_EQ(rig.shellCalls(), (Calls{"ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_EQ(rig.rect(), At(0, 718, 1024, 50));
}

// ---- Activation ----

namespace {

struct ActivateCase {
    const char* name;
    TScreenSide side;
    bool autoHide;
    WPARAM wParam;
    bool opens;        // an auto-hidden bar starts sliding out
    bool toldToShell;  // ABM_ACTIVATE
};

void PrintTo(const ActivateCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockActivate : public ::testing::TestWithParam<ActivateCase> {};

}  // namespace

TEST_P(SlidockActivate, OpensAHiddenBarAndTellsTheShellOnAnEdge) {
    const ActivateCase& c = GetParam();
    BarRig rig(OnSide(c.side, c.autoHide));
    HideBar(rig);
    const RECT hidden = rig.rect();
    SendMessageA(rig.window(), WM_ACTIVATE, c.wParam, 0);
    EXPECT_EQ(!(rig.rect() == hidden), c.opens);
    // The form's own handling of the message may activate it for real, which comes back.
    const Calls calls = rig.shellCalls(true);
    EXPECT_EQ(Count(calls, "ABM_ACTIVATE") > 0, c.toldToShell);
    EXPECT_EQ(Count(calls, "ABM_ACTIVATE") + Count(calls, "ABM_WINDOWPOSCHANGED"),
              static_cast<int>(calls.size()));
    if (!c.opens) {
        EXPECT_TRUE(rig.moves().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SlidockActivate,
    ::testing::Values(ActivateCase{"Active", ssRight, true, WA_ACTIVE, true, true},
                      ActivateCase{"ClickActive", ssRight, true, WA_CLICKACTIVE, true, true},
                      ActivateCase{"ActiveWhileMinimised", ssRight, true, MAKEWPARAM(WA_ACTIVE, 1),
                                   true, true},
                      ActivateCase{"AlwaysOpenBar", ssRight, false, WA_ACTIVE, false, true},
                      ActivateCase{"DesktopBar", ssOnDesktop, true, WA_ACTIVE, false, false}),
    slidocktest::CaseName());

TEST(SlidockActivate, OnTheDesktopActivationDoesNothingAtAll) {
    BarRig rig(OnSide(ssOnDesktop));
    rig.show();
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessageA(rig.window(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_TRUE(rig.desktop.trace().empty());
}

TEST(SlidockActivate, DeactivationChecksThePointerAtOnceInsteadOfWaitingForTheWatch) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.movePointer(512, 384);
    rig.desktop.clearTrace();
    rig.deactivate();
    // The first closing step is made inside the deactivation, long before the watch's tick.
    EXPECT_EQ(rig.moves(), std::vector<RECT>{At(979, 0, 50, 768)});
    EXPECT_EQ(Count(rig.shellCalls(true), "ABM_ACTIVATE"), 1);
}

// ---- The shell's notices ----

TEST(SlidockNotice, AFullScreenWindowSinksTheBarAndStopsTheWatchUntilItCloses) {
    for (bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide ? "auto-hiding" : "always open");
        BarRig rig(OnSide(ssRight, autoHide));
        rig.show();
        rig.desktop.clearTrace();
        HWND fullScreen = rig.desktop.openOtherWindow("Film", RECT{0, 0, 1024, 768},
                                                      simdesk::OtherWindowKind::fullScreen);
        rig.desktop.runUntilIdle();
        EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_BOTTOM});
        EXPECT_FALSE(TSlidockProbe::WatchTimer(*rig.bar)->Enabled());
        EXPECT_FALSE(rig.topmost());

        rig.desktop.closeOtherWindow(fullScreen);
        rig.desktop.runUntilIdle();
        // Directly as well, apart from the activation that the closing hands back.
        SendMessageA(rig.window(), WM_ACTIVATE, WA_INACTIVE, 0);
        rig.desktop.clearTrace();
        SendMessageA(rig.window(), TSlidock::AppBarCallbackMessage, ABN_FULLSCREENAPP, 0);
        EXPECT_EQ(rig.restacks(), std::vector<HWND>{HWND_TOPMOST});
        EXPECT_TRUE(TSlidockProbe::WatchTimer(*rig.bar)->Enabled());
        EXPECT_TRUE(rig.topmost());
    }
}

TEST(SlidockNotice, AStateChangeAsksTheShellAndMakesWayForAnAlwaysOnTopTaskbar) {
    struct Case {
        bool alwaysOnTop;
        HWND restack;
    };
    for (const Case& c : {Case{true, HWND_BOTTOM}, Case{false, HWND_TOPMOST}}) {
        SCOPED_TRACE(c.alwaysOnTop ? "always on top" : "not on top");
        RigOptions options = OnSide(ssRight);
        options.desktop.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, !c.alwaysOnTop, nullptr};
        BarRig rig(options);
        rig.show();
        rig.desktop.clearTrace();
        rig.desktop.setTaskbar(simdesk::Taskbar{ABE_BOTTOM, 30, false, c.alwaysOnTop, nullptr});
        rig.desktop.runUntilIdle();
        EXPECT_EQ(rig.shellCalls(), Calls{"ABM_GETSTATE"});
        EXPECT_EQ(rig.restacks(), std::vector<HWND>{c.restack});
    }
}

TEST(SlidockNotice, PositionsChangedPutsAnOpenAutoHidingBarBackAtItsHiddenPlace) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    ASSERT_EQ(rig.rect(), At(974, 0, 50, 768));
    rig.desktop.clearTrace();
    SendMessageA(rig.window(), TSlidock::AppBarCallbackMessage, ABN_POSCHANGED, 0);
    EXPECT_EQ(rig.shellCalls(), (Calls{"ABM_QUERYPOS", "ABM_SETPOS"}));
    EXPECT_EQ(rig.rect(), At(1022, 0, 50, 768));
}

TEST(SlidockNotice, AnotherBarClaimingItsRoomMovesTheBarAlong) {
    BarRig rig(OnSide(ssRight, false));
    rig.show();
    // A taskbar appearing on the same edge narrows the room; the shell tells the bar so.
    rig.desktop.setTaskbar(simdesk::Taskbar{ABE_RIGHT, 30, false, true, nullptr});
    rig.desktop.runUntilIdle();
    EXPECT_EQ(rig.rect(), At(944, 0, 50, 768));
    EXPECT_EQ(rig.desktop.shell().bars()[0].claim, (RECT{944, 0, 994, 768}));
}

TEST(SlidockNotice, WindowArrangeAndUnknownCodesChangeNothing) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.clearTrace();
    for (WPARAM code : {WPARAM{ABN_WINDOWARRANGE}, WPARAM{7}}) {
        SendMessageA(rig.window(), TSlidock::AppBarCallbackMessage, code, 1);
    }
    EXPECT_TRUE(rig.desktop.trace().empty());
}

// A notice queued while the bar was registered can be handled after it went to the desktop;
// one can also reach a bar that has not been shown yet. Neither holds a place on an edge.
TEST(SlidockNotice, ABarNotRegisteredOnAnEdgeIgnoresEveryNotice) {
    const std::pair<WPARAM, LPARAM> notices[] = {
        {ABN_STATECHANGE, 0}, {ABN_POSCHANGED, 0}, {ABN_FULLSCREENAPP, 1}, {ABN_FULLSCREENAPP, 0}};
    for (const auto& [code, lParam] : notices) {
        SCOPED_TRACE("notice " + std::to_string(code) + ", " + std::to_string(lParam));
        BarRig rig(OnSide(ssRight));
        rig.desktop.clearTrace();
        SendMessageA(rig.window(), TSlidock::AppBarCallbackMessage, code, lParam);
        EXPECT_TRUE(rig.journal().empty()) << "before the first show";

        rig.show();
        PostMessageA(rig.window(), TSlidock::AppBarCallbackMessage, code, lParam);
        rig.bar->SetScreenSide(ssOnDesktop);
        const RECT floating = rig.rect();
        const bool watching = TSlidockProbe::WatchTimer(*rig.bar)->Enabled();
        rig.desktop.clearTrace();
        rig.desktop.runUntilIdle();
        EXPECT_TRUE(rig.journal().empty()) << "on the desktop";
        EXPECT_EQ(rig.rect(), floating);
        EXPECT_TRUE(rig.topmost());
        EXPECT_EQ(TSlidockProbe::WatchTimer(*rig.bar)->Enabled(), watching);
    }
}

// ---- Notices of moves ----

TEST(SlidockMoveNotice, EveryMoveOfADockedBarIsToldToTheShellButNoneOnTheDesktopOrInADrag) {
    struct Case {
        const char* name;
        TScreenSide side;
        bool inDrag;
        int notices;
    };
    for (const Case& c : {Case{"docked", ssRight, false, 1}, Case{"desktop", ssOnDesktop, false, 0},
                          Case{"dragged", ssRight, true, 0}}) {
        SCOPED_TRACE(c.name);
        BarRig rig(OnSide(c.side, false));
        rig.form->SetBounds(400, 300, 100, 100);
        rig.show();
        if (c.inDrag) {
            rig.desktop.movePointer(1000, 300);
            rig.desktop.press(simdesk::MouseButton::left);
            rig.desktop.advance(10);
        }
        rig.desktop.clearTrace();
        MoveWindow(rig.window(), 600, 300, 50, 100, TRUE);
        EXPECT_EQ(Count(rig.shellCalls(true), "ABM_WINDOWPOSCHANGED"), c.notices);
    }
}
