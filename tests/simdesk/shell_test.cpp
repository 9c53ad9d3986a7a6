// The shell as a program meets it, end to end through SHAppBarMessage on a desktop with a
// 30-pixel taskbar at the bottom: the answers, the work area that other windows are laid out
// in, notifications reaching the bar's window, the taskbar's own window, the log, and
// ShellExecuteA.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

constexpr UINT kCallback = WM_USER + 10;

simdesk::DesktopConfig withTaskbar() {
    simdesk::DesktopConfig config;
    config.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true};
    return config;
}

class ShellTest : public DesktopTest {
  protected:
    ShellTest() : DesktopTest(withTaskbar()) {
        bar = topLevel(barRec, RECT{0, 0, 50, 768}, WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW, "Bar");
        data = APPBARDATA{sizeof(APPBARDATA), bar, kCallback, ABE_RIGHT, {}, 0};
    }

    UINT_PTR send(DWORD message) { return SHAppBarMessage(message, &data); }

    Recorder barRec;
    HWND bar = nullptr;
    APPBARDATA data{};
};

TEST_F(ShellTest, ARightBarsQueryOfTheFullScreenStopsAtTheTaskbar) {
    ASSERT_TRUE(send(ABM_NEW));
    data.rc = RECT{0, 0, 1024, 768};
    ASSERT_TRUE(send(ABM_QUERYPOS));
    EXPECT_EQ(data.rc, (RECT{0, 0, 1024, 738}));
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_EQ(area, (RECT{0, 0, 1024, 738}));
    EXPECT_EQ(send(ABM_GETSTATE), static_cast<UINT_PTR>(ABS_ALWAYSONTOP));
}

TEST_F(ShellTest, AMaximizedWindowFillsTheWorkAreaAndFollowsANewClaim) {
    const HWND other =
        desktop.openOtherWindow("Browser", RECT{}, simdesk::OtherWindowKind::maximized);
    EXPECT_EQ(desktop.info(other)->rect, (RECT{0, 0, 1024, 738}));
    send(ABM_NEW);
    data.rc = RECT{974, 0, 1024, 738};
    send(ABM_SETPOS);
    EXPECT_EQ(desktop.info(other)->rect, (RECT{0, 0, 974, 738}));
    EXPECT_EQ(desktop.workArea(), (RECT{0, 0, 974, 738}));
    send(ABM_REMOVE);
    EXPECT_EQ(desktop.info(other)->rect, (RECT{0, 0, 1024, 738}));
}

TEST_F(ShellTest, NotificationsArriveAsTheBarsCallbackMessage) {
    send(ABM_NEW);
    desktop.runUntilIdle();
    barRec.log.clear();
    desktop.setTaskbar(simdesk::Taskbar{ABE_BOTTOM, 30, false, false});
    const std::vector<Message> expected{{bar, kCallback, ABN_STATECHANGE, 0}};
    EXPECT_EQ(barRec.only({kCallback}), expected);
    EXPECT_EQ(send(ABM_GETSTATE), 0u);

    barRec.log.clear();
    const HWND game = desktop.openOtherWindow("Game", RECT{}, simdesk::OtherWindowKind::fullScreen);
    desktop.closeOtherWindow(game);
    EXPECT_EQ(barRec.only({kCallback}),
              (std::vector<Message>{{bar, kCallback, ABN_FULLSCREENAPP, 1},
                                    {bar, kCallback, ABN_FULLSCREENAPP, 0}}));
}

TEST_F(ShellTest, TheTaskbarIsAnotherProgramsTopmostWindowAtItsRoom) {
    const HWND taskbar = desktop.shell().taskbar()->window;
    const std::optional<simdesk::WindowInfo> info = desktop.info(taskbar);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->rect, (RECT{0, 738, 1024, 768}));
    EXPECT_TRUE(info->otherProgram);
    EXPECT_TRUE(info->topmost);
    EXPECT_TRUE(info->visible);
    desktop.setTaskbar(simdesk::Taskbar{ABE_TOP, 40, false, false});
    EXPECT_EQ(desktop.shell().taskbar()->window, taskbar);
    EXPECT_EQ(desktop.info(taskbar)->rect, (RECT{0, 0, 1024, 40}));
    EXPECT_FALSE(desktop.info(taskbar)->topmost);
    desktop.setTaskbar(std::nullopt);
    EXPECT_FALSE(IsWindow(taskbar));
    EXPECT_EQ(desktop.workArea(), (RECT{0, 0, 1024, 768}));
}

TEST_F(ShellTest, EveryShellCallIsLoggedWithTheRecordBeforeAndAfter) {
    desktop.clearTrace();
    send(ABM_NEW);
    data.rc = RECT{0, 0, 1024, 768};
    send(ABM_QUERYPOS);
    ASSERT_EQ(desktop.trace().size(), 2u);
    const simdesk::TraceEntry& query = desktop.trace()[1];
    EXPECT_EQ(query.kind, simdesk::TraceEntry::Kind::shellCall);
    EXPECT_EQ(query.shell.message, static_cast<DWORD>(ABM_QUERYPOS));
    EXPECT_EQ(query.shell.before.rc, (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(query.shell.after.rc, (RECT{0, 0, 1024, 738}));
    EXPECT_EQ(query.text(),
              "0 ms SHAppBarMessage(ABM_QUERYPOS) \"Bar\" edge right rc (0,0,1024,768) -> 1, rc "
              "(0,0,1024,738)");
    EXPECT_EQ(desktop.trace()[0].text(), "0 ms SHAppBarMessage(ABM_NEW) \"Bar\" callback 1034");
}

TEST_F(ShellTest, ShellExecuteIsRecordedAndNeverRun) {
    std::vector<std::string> live;
    desktop.onTrace([&](const simdesk::TraceEntry& entry) { live.push_back(entry.text()); });
    const HINSTANCE result =
        ShellExecuteA(bar, "open", "http://example.com/buy", nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(result), 42u);
    ASSERT_EQ(desktop.shellExecuted().size(), 1u);
    const simdesk::ShellExecution& call = desktop.shellExecuted()[0];
    EXPECT_EQ(call.owner, bar);
    EXPECT_EQ(call.operation, "open");
    EXPECT_EQ(call.file, "http://example.com/buy");
    EXPECT_EQ(call.parameters, std::nullopt);
    EXPECT_EQ(call.directory, std::nullopt);
    EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    EXPECT_EQ(live, (std::vector<std::string>{"0 ms ShellExecuteA \"http://example.com/buy\""}));
}

TEST_F(ShellTest, TaskbarButtonsAreForUnownedVisibleWindowsThatAreNotToolWindows) {
    Recorder mainRec, ownedRec, appRec;
    const HWND main =
        topLevel(mainRec, RECT{0, 0, 10, 10}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, "Main");
    topLevel(ownedRec, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, 0, "Owned", main);
    const HWND app =
        topLevel(appRec, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, WS_EX_APPWINDOW, "App", main);
    EXPECT_EQ(desktop.taskbarButtons(), (std::vector<HWND>{app, main}));
}

}  // namespace
