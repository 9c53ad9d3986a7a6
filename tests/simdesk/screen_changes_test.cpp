// A change of the screen's size and a restart of the shell, as a running program sees them:
// WM_DISPLAYCHANGE sent with the new size, the metrics, the taskbar and the shell's rooms
// following; the shell's registrations dropped and "TaskbarCreated" posted to every top-level
// window; and the registered message numbers behind it.
#include <gtest/gtest.h>

#include "DesktopFixture.h"

namespace simdesk_test {
namespace {

class ScreenChangesTest : public DesktopTest {
  protected:
    ScreenChangesTest() : DesktopTest(withTaskbar()) {}
    static simdesk::DesktopConfig withTaskbar() {
        simdesk::DesktopConfig config;
        config.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
        return config;
    }

    // Registers `window` with the shell and claims a strip of the right edge.
    static void dockRight(HWND window, int thickness) {
        APPBARDATA data{};
        data.cbSize = sizeof(APPBARDATA);
        data.hWnd = window;
        data.uCallbackMessage = WM_USER + 10;
        data.uEdge = ABE_RIGHT;
        SHAppBarMessage(ABM_NEW, &data);
        data.rc = RECT{GetSystemMetrics(SM_CXSCREEN) - thickness, 0, GetSystemMetrics(SM_CXSCREEN),
                       GetSystemMetrics(SM_CYSCREEN)};
        SHAppBarMessage(ABM_SETPOS, &data);
        SHAppBarMessage(ABM_SETAUTOHIDEBAR, (data.lParam = 1, &data));
    }
};

TEST_F(ScreenChangesTest, ANewScreenSizeIsSentToEveryTopLevelWindowAfterEverythingFollowedIt) {
    Recorder shown;
    Recorder hidden;
    Recorder inner;
    const HWND top = topLevel(shown, RECT{10, 10, 110, 110});
    topLevel(hidden, RECT{20, 20, 120, 120}, WS_POPUP);
    child(inner, top, RECT{0, 0, 10, 10});
    RECT seenWorkArea{};
    int seenWidth = 0;
    shown.answer = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_DISPLAYCHANGE) return std::nullopt;
        seenWidth = GetSystemMetrics(SM_CXSCREEN);
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &seenWorkArea, 0);
        return 0;
    };
    desktop.movePointer(1000, 700);

    desktop.setScreenSize(800, 600);

    const Message expected{top, WM_DISPLAYCHANGE, 32, MAKELPARAM(800, 600)};
    EXPECT_EQ(shown.only({WM_DISPLAYCHANGE}), std::vector<Message>{expected});
    EXPECT_EQ(hidden.only({WM_DISPLAYCHANGE}).size(), 1u);
    EXPECT_TRUE(inner.only({WM_DISPLAYCHANGE}).empty());  // top-level windows only
    EXPECT_EQ(seenWidth, 800);
    EXPECT_EQ(seenWorkArea, (RECT{0, 0, 800, 570}));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    EXPECT_EQ(desktop.info(desktop.shell().taskbar()->window)->rect, (RECT{0, 570, 800, 600}));
    EXPECT_EQ(desktop.pointer(), (POINT{799, 599}));
    EXPECT_EQ(desktop.renderScreen().width, 800);
}

TEST_F(ScreenChangesTest, BarsHearOfTheTaskbarsNewRoomAndKeepTheirClaimsUntilTheyClaimAgain) {
    Recorder bar;
    const HWND window = topLevel(bar, RECT{974, 0, 1024, 738});
    dockRight(window, 50);
    desktop.runUntilIdle();
    bar.log.clear();

    desktop.setScreenSize(800, 600);

    EXPECT_EQ(bar.only({WM_USER + 10}),
              std::vector<Message>{(Message{window, WM_USER + 10, ABN_POSCHANGED, 0})});
    ASSERT_EQ(desktop.shell().bars().size(), 1u);
    EXPECT_EQ(desktop.shell().bars()[0].claim, (RECT{974, 0, 1024, 738}));
}

TEST_F(ScreenChangesTest, ARestartedShellForgetsEveryBarAndPostsTaskbarCreatedToEveryTopLevel) {
    Recorder bar;
    Recorder other;
    Recorder inner;
    const HWND window = topLevel(bar, RECT{974, 0, 1024, 738});
    const HWND hidden = topLevel(other, RECT{0, 0, 10, 10}, WS_POPUP);
    child(inner, window, RECT{0, 0, 10, 10});
    dockRight(window, 50);
    desktop.runUntilIdle();
    bar.log.clear();
    ASSERT_EQ(desktop.workArea(), (RECT{0, 0, 974, 738}));

    desktop.restartShell();

    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    EXPECT_TRUE(desktop.shell().bars().empty());
    EXPECT_EQ(desktop.shell().autoHideBar(ABE_RIGHT), nullptr);
    EXPECT_EQ(desktop.workArea(), (RECT{0, 0, 1024, 738}));  // the taskbar is the shell's own
    EXPECT_EQ(bar.log, std::vector<Message>{(Message{window, taskbarCreated, 0, 0})});
    EXPECT_EQ(other.only({taskbarCreated}),
              std::vector<Message>{(Message{hidden, taskbarCreated, 0, 0})});
    EXPECT_TRUE(inner.only({taskbarCreated}).empty());
    // The forgotten window may register again.
    dockRight(window, 60);
    EXPECT_EQ(desktop.workArea(), (RECT{0, 0, 964, 738}));
}

TEST(RegisteredMessages, OneNumberPerNameWhateverItsCaseNoneForNoName) {
    simdesk::Desktop desktop;
    const UINT first = RegisterWindowMessageA("TaskbarCreated");
    const UINT second = RegisterWindowMessageA("SomethingElse");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_NE(first, second);
    EXPECT_EQ(RegisterWindowMessageA("taskbarcreated"), first);
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

}  // namespace
}  // namespace simdesk_test
