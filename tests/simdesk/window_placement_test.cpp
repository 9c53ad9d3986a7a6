// Moving, sizing and showing: WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED on every call, a
// move made inside the notification nesting as on Windows, WM_MOVE and WM_SIZE only for what
// changed, ShowWindow's message order, and frames, client areas and coordinates.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class WindowPlacementTest : public DesktopTest {
  protected:
    WindowPlacementTest() { window = topLevel(recorder, RECT{0, 0, 100, 50}); }

    Recorder recorder;
    HWND window = nullptr;
};

// The handler moves the window again from inside WM_WINDOWPOSCHANGED; the inner move runs to
// its end before the outer call returns, and the window ends where the inner one put it.
TEST_F(WindowPlacementTest, AMoveInsideTheNotificationNests) {
    std::vector<std::string> events;
    recorder.answer = [&](HWND hwnd, UINT message, WPARAM,
                          LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_WINDOWPOSCHANGED && message != WM_WINDOWPOSCHANGING) return std::nullopt;
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        events.push_back((message == WM_WINDOWPOSCHANGING ? "changing x=" : "changed x=") +
                         std::to_string(pos->x));
        if (message == WM_WINDOWPOSCHANGED && pos->x == 10) {
            MoveWindow(hwnd, 20, 0, 100, 50, TRUE);
            RECT now{};
            GetWindowRect(hwnd, &now);
            events.push_back("inner returned at x=" + std::to_string(now.left));
        }
        return std::nullopt;
    };
    MoveWindow(window, 10, 0, 100, 50, TRUE);
    events.push_back("outer returned");
    const std::vector<std::string> expected{"changing x=10",          "changed x=10",
                                            "changing x=20",          "changed x=20",
                                            "inner returned at x=20", "outer returned"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(windowRect(window), (RECT{20, 0, 120, 50}));
}

// WM_WINDOWPOSCHANGING carries the caller's values; a call that changes nothing sends no
// WM_WINDOWPOSCHANGED (nor WM_MOVE or WM_SIZE), and one that changes something settles the
// flags of WM_WINDOWPOSCHANGED to say what stayed.
TEST_F(WindowPlacementTest, ChangingHoldsTheCallersValuesAndChangedOnlyWhatChanged) {
    std::vector<WINDOWPOS> changing, changed;
    recorder.answer = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // Only these two carry a WINDOWPOS (WM_MOVE's lParam, for one, is a packed point).
        if (message == WM_WINDOWPOSCHANGING)
            changing.push_back(*reinterpret_cast<WINDOWPOS*>(lParam));
        if (message == WM_WINDOWPOSCHANGED)
            changed.push_back(*reinterpret_cast<WINDOWPOS*>(lParam));
        return std::nullopt;
    };
    recorder.log.clear();
    MoveWindow(window, 0, 0, 100, 50, TRUE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(recorder.names({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGING}));

    changing.clear();
    SetWindowPos(window, nullptr, 7, 8, 1, 1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(changing.size(), 1u);
    EXPECT_EQ((RECT{changing[0].x, changing[0].y, changing[0].cx, changing[0].cy}),
              (RECT{7, 8, 1, 1}));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ((RECT{changed[0].x, changed[0].y, changed[0].cx, changed[0].cy}),
              (RECT{7, 8, 100, 50}));
    EXPECT_EQ(changed[0].flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER),
              static_cast<UINT>(SWP_NOSIZE | SWP_NOZORDER));
}

TEST_F(WindowPlacementTest, MoveAndSizeFollowWhatChanged) {
    struct Case {
        RECT to;
        std::vector<UINT> seen;
    };
    const Case cases[] = {
        {{5, 0, 105, 50}, {WM_MOVE}},
        {{5, 0, 105, 60}, {WM_SIZE}},
        {{0, 1, 90, 50}, {WM_MOVE, WM_SIZE}},
    };
    for (const Case& c : cases) {
        recorder.log.clear();
        MoveWindow(window, c.to.left, c.to.top, c.to.right - c.to.left, c.to.bottom - c.to.top,
                   TRUE);
        EXPECT_EQ(recorder.names({WM_MOVE, WM_SIZE}), c.seen);
        EXPECT_EQ(windowRect(window), c.to);
    }
}

TEST_F(WindowPlacementTest, WmWindowPosChangingMayAlterTheChange) {
    recorder.answer = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lParam)->cx = 30;
        return std::nullopt;
    };
    SetWindowPos(window, nullptr, 7, 8, 200, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(windowRect(window), (RECT{7, 8, 37, 208}));
}

TEST_F(WindowPlacementTest, ShowWindowOrderForShowingAndHiding) {
    Recorder other;
    const HWND hidden = topLevel(other, RECT{0, 0, 10, 10}, WS_POPUP);
    const std::initializer_list<UINT> kinds{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                            WM_WINDOWPOSCHANGED, WM_ACTIVATE};
    other.log.clear();
    EXPECT_FALSE(ShowWindow(hidden, SW_SHOW));
    EXPECT_EQ(other.names(kinds), (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                                     WM_ACTIVATE, WM_WINDOWPOSCHANGED}));
    EXPECT_EQ(other.only({WM_SHOWWINDOW}).front().wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(GetActiveWindow(), hidden);

    other.log.clear();
    EXPECT_TRUE(ShowWindow(hidden, SW_HIDE));
    EXPECT_EQ(other.names(kinds), (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                                     WM_WINDOWPOSCHANGED, WM_ACTIVATE}));
    EXPECT_EQ(other.only({WM_SHOWWINDOW}).front().wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(LOWORD(other.only({WM_ACTIVATE}).front().wParam), WA_INACTIVE);
    EXPECT_EQ(GetActiveWindow(), window) << "hiding the active window activates the next";
    EXPECT_FALSE(IsWindowVisible(hidden));

    other.log.clear();
    EXPECT_FALSE(ShowWindow(hidden, SW_HIDE));
    EXPECT_TRUE(other.log.empty()) << "hiding a hidden window sends nothing";
}

TEST_F(WindowPlacementTest, ShowingWithoutActivation) {
    struct Case {
        int command;
        DWORD exStyle;
    };
    // WS_EX_NOACTIVATE does not keep SW_SHOW from activating: only clicks and hand-overs.
    const Case cases[] = {{SW_SHOWNA, 0}, {SW_SHOWNOACTIVATE, 0}, {SW_SHOWNA, WS_EX_NOACTIVATE}};
    for (const Case& c : cases) {
        Recorder other;
        const HWND shown = topLevel(other, RECT{0, 0, 10, 10}, WS_POPUP, c.exStyle);
        ShowWindow(shown, c.command);
        EXPECT_TRUE(IsWindowVisible(shown)) << c.command;
        EXPECT_EQ(GetActiveWindow(), window) << c.command;
        EXPECT_TRUE(other.only({WM_ACTIVATE}).empty()) << c.command;
        DestroyWindow(shown);
    }
}

TEST_F(WindowPlacementTest, FramesOfTheClassicLook) {
    struct Case {
        DWORD style;
        DWORD exStyle;
        RECT client;  // of a window at (0, 0, 100, 100)
    };
    const Case cases[] = {
        {WS_POPUP, 0, {0, 0, 100, 100}},
        {WS_POPUP | WS_BORDER, 0, {1, 1, 99, 99}},
        {WS_POPUP | WS_CAPTION, 0, {3, 21, 97, 97}},
        {WS_OVERLAPPEDWINDOW, 0, {4, 22, 96, 96}},
        {WS_POPUP | WS_DLGFRAME, WS_EX_CLIENTEDGE, {5, 5, 95, 95}},
    };
    for (const Case& c : cases) {
        Recorder scratch;
        const HWND framed = topLevel(scratch, RECT{0, 0, 100, 100}, c.style, c.exStyle);
        EXPECT_EQ(desktop.info(framed)->clientRect, c.client) << std::hex << c.style;
        RECT adjusted{c.client};
        AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
        EXPECT_EQ(adjusted, (RECT{0, 0, 100, 100})) << std::hex << c.style;
        DestroyWindow(framed);
    }
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 18);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
}

TEST_F(WindowPlacementTest, ChildrenLiveInTheirParentsClientCoordinates) {
    Recorder parentRec, childRec;
    const HWND parent =
        topLevel(parentRec, RECT{100, 200, 300, 400}, WS_POPUP | WS_BORDER | WS_VISIBLE);
    const HWND inner = child(childRec, parent, RECT{10, 20, 60, 40});
    EXPECT_EQ(windowRect(inner), (RECT{111, 221, 161, 241}));
    POINT point{0, 0};
    ClientToScreen(inner, &point);
    EXPECT_EQ(point, (POINT{111, 221}));
    ScreenToClient(parent, &point);
    EXPECT_EQ(point, (POINT{10, 20}));
    MoveWindow(parent, 0, 0, 200, 200, TRUE);
    EXPECT_EQ(windowRect(inner), (RECT{11, 21, 61, 41})) << "children move with their parent";
    EXPECT_EQ(GetParent(inner), parent);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), inner);
}

}  // namespace
