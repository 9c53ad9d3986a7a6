// Creating and destroying windows: the messages and their order, refusals by WM_NCCREATE and
// WM_CREATE, children and owned windows going with their parent or owner, and what a
// destroyed window leaves behind (no timers, capture or focus; its shell registration stays).
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class WindowLifecycleTest : public DesktopTest {};

TEST_F(WindowLifecycleTest, CreationSendsNcCreateCreateSizeMoveThenShows) {
    Recorder recorder;
    const HWND window =
        CreateWindowExA(0, simdesk_test::kRecordingClass, "Caption", WS_OVERLAPPED | WS_VISIBLE, 10,
                        20, 200, 100, nullptr, nullptr, nullptr, &recorder);
    ASSERT_NE(window, nullptr);
    // The show activates between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED.
    const std::vector<UINT> expected{WM_NCCREATE,    WM_CREATE,     WM_SIZE,
                                     WM_MOVE,        WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                     WM_ACTIVATEAPP, WM_ACTIVATE,   WM_WINDOWPOSCHANGED};
    EXPECT_EQ(
        recorder.names({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                        WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_ACTIVATEAPP, WM_ACTIVATE}),
        expected);
    // An overlapped window gets a caption; WM_SIZE and WM_MOVE give its client area.
    const RECT client{10 + 3, 20 + 3 + 18, 10 + 200 - 3, 20 + 100 - 3};
    EXPECT_EQ(desktop.info(window)->clientRect, client);
    EXPECT_EQ(recorder.only({WM_SIZE}).front().lParam, MAKELPARAM(194, 76));
    EXPECT_EQ(recorder.only({WM_MOVE}).front().lParam, MAKELPARAM(13, 41));
    char text[16];
    EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 7);
    EXPECT_STREQ(text, "Caption");
}

TEST_F(WindowLifecycleTest, RefusalsGiveNoWindowAndTheMessagesWindowsSends) {
    struct Case {
        UINT refusing;
        LRESULT answer;
        std::vector<UINT> seen;
    };
    const Case cases[] = {
        {WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.answer = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == c.refusing) return c.answer;
            return std::nullopt;
        };
        EXPECT_EQ(topLevel(recorder, RECT{0, 0, 10, 10}), nullptr);
        EXPECT_EQ(recorder.names({WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}), c.seen);
        ASSERT_FALSE(recorder.log.empty());
        EXPECT_FALSE(IsWindow(recorder.log.front().window));
    }
}

// Windows sends WM_DESTROY parents first and WM_NCDESTROY children first; owned windows go
// before their owner.
TEST_F(WindowLifecycleTest, DestructionOrderOverOwnedWindowsAndChildren) {
    std::vector<std::pair<std::string, UINT>> order;
    Recorder ownerRec, ownedRec, childRec, grandRec;
    const auto note = [&](std::string name) {
        return [&order, name](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_DESTROY || message == WM_NCDESTROY) order.emplace_back(name, message);
            return std::nullopt;
        };
    };
    ownerRec.answer = note("owner");
    ownedRec.answer = note("owned");
    childRec.answer = note("child");
    grandRec.answer = note("grandchild");
    const HWND owner = topLevel(ownerRec, RECT{0, 0, 100, 100});
    topLevel(ownedRec, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, 0, "", owner);
    const HWND inner = child(childRec, owner, RECT{0, 0, 50, 50});
    child(grandRec, inner, RECT{0, 0, 5, 5});

    EXPECT_TRUE(DestroyWindow(owner));
    const std::vector<std::pair<std::string, UINT>> expected{
        {"owned", WM_DESTROY},   {"owned", WM_NCDESTROY},    {"owner", WM_DESTROY},
        {"child", WM_DESTROY},   {"grandchild", WM_DESTROY}, {"grandchild", WM_NCDESTROY},
        {"child", WM_NCDESTROY}, {"owner", WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_FALSE(DestroyWindow(owner));
}

// Its registration with the shell stays, as the shell keeps a bar that never sent ABM_REMOVE.
TEST_F(WindowLifecycleTest, ADestroyedWindowLeavesNoTimerCaptureOrFocusButItsShellRegistration) {
    Recorder recorder;
    const HWND window = topLevel(recorder, RECT{0, 0, 100, 100});
    SetTimer(window, 1, 10, nullptr);
    SetCapture(window);
    SetFocus(window);
    APPBARDATA bar{sizeof(APPBARDATA), window, WM_USER + 10, ABE_LEFT, {}, 0};
    ASSERT_TRUE(SHAppBarMessage(ABM_NEW, &bar));
    ASSERT_EQ(desktop.shell().bars().size(), 1u);

    DestroyWindow(window);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(desktop.shell().bars().size(), 1u);
    const size_t seen = recorder.log.size();
    desktop.advance(100);
    EXPECT_EQ(recorder.log.size(), seen) << "no WM_TIMER after destruction";
    // The capture went with the window, without WM_CAPTURECHANGED.
    EXPECT_EQ(recorder.names({WM_CAPTURECHANGED, WM_DESTROY}), (std::vector<UINT>{WM_DESTROY}));
}

TEST_F(WindowLifecycleTest, WmCloseDestroysThroughDefWindowProc) {
    Recorder recorder;
    const HWND window = topLevel(recorder, RECT{0, 0, 10, 10});
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowLifecycleTest, CreationFailsWithoutAClassOrAParentForAChild) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
    EXPECT_EQ(CreateWindowExA(0, simdesk_test::kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, nullptr,
                              nullptr, nullptr, nullptr),
              nullptr);
    WNDCLASSA again{};
    again.lpfnWndProc = DefWindowProcA;
    again.lpszClassName = simdesk_test::kRecordingClass;
    EXPECT_EQ(RegisterClassA(&again), 0) << "a class registers once";
}

}  // namespace
