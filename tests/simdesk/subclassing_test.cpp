// Window procedures and their chaining: a subclass sees each message first, chains to the
// saved procedure with CallWindowProcA and passes its result back; restoring the saved one
// takes the subclass out again. And the other window longs the class library relies on.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

constexpr UINT kAsk = WM_USER + 1;

WNDPROC savedProc = nullptr;
std::vector<UINT> subclassSaw;

// Answers kAsk with what the original answered plus 1000.
LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    subclassSaw.push_back(message);
    const LRESULT original = CallWindowProcA(savedProc, window, message, wParam, lParam);
    return message == kAsk ? original + 1000 : original;
}

class SubclassingTest : public DesktopTest {
  protected:
    SubclassingTest() {
        recorder.answer = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (message == kAsk) return static_cast<LRESULT>(wParam * 2);
            return std::nullopt;
        };
        window = topLevel(recorder, RECT{0, 0, 100, 100});
        subclassSaw.clear();
    }

    Recorder recorder;
    HWND window = nullptr;
};

TEST_F(SubclassingTest, SubclassChainsAndPassesResultsBackThenRestoringRemovesIt) {
    savedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    EXPECT_EQ(savedProc, &simdesk_test::recordingProc);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(subclassProc));

    EXPECT_EQ(SendMessageA(window, kAsk, 21, 0), 1042);
    EXPECT_EQ(subclassSaw, std::vector<UINT>{kAsk});
    EXPECT_EQ(recorder.only({kAsk}).size(), 1u);  // the original still saw it, once

    const LONG_PTR previous =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc));
    EXPECT_EQ(previous, reinterpret_cast<LONG_PTR>(subclassProc));
    EXPECT_EQ(SendMessageA(window, kAsk, 21, 0), 42);
    EXPECT_EQ(subclassSaw.size(), 1u);
}

// A move made by the subclass's own handler comes back through the subclass, nested.
TEST_F(SubclassingTest, SubclassSeesTheMessagesOfItsOwnMovesNested) {
    savedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    MoveWindow(window, 5, 5, 50, 50, TRUE);
    // A resize that repaints draws the frame inside the call (the redraw probe).
    const std::vector<UINT> expected{WM_WINDOWPOSCHANGING, WM_NCPAINT, WM_WINDOWPOSCHANGED, WM_MOVE,
                                     WM_SIZE};
    EXPECT_EQ(subclassSaw, expected);
}

TEST_F(SubclassingTest, LongsReadBackWhatWasSetAndSetReturnsThePrevious) {
    struct Case {
        int index;
        LONG_PTR value;
    };
    const Case cases[] = {{GWLP_USERDATA, 0x1234}, {GWLP_ID, 77}, {GWLP_HINSTANCE, 0x400000}};
    for (const Case& c : cases) {
        const LONG_PTR before = GetWindowLongPtrA(window, c.index);
        EXPECT_EQ(SetWindowLongPtrA(window, c.index, c.value), before) << "index " << c.index;
        EXPECT_EQ(GetWindowLongPtrA(window, c.index), c.value) << "index " << c.index;
    }
}

TEST_F(SubclassingTest, WindowExtraBytesHoldALongEachAndRefuseOutOfRange) {
    WNDCLASSA withExtra{};
    withExtra.lpfnWndProc = DefWindowProcA;
    withExtra.cbWndExtra = static_cast<int>(2 * sizeof(LONG_PTR));
    withExtra.lpszClassName = "WithExtra";
    ASSERT_NE(RegisterClassA(&withExtra), 0);
    const HWND extra = CreateWindowExA(0, "withextra", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(extra, nullptr) << "class names compare without case";
    const int second = static_cast<int>(sizeof(LONG_PTR));
    EXPECT_EQ(GetWindowLongPtrA(extra, second), 0);
    SetWindowLongPtrA(extra, second, 99);
    EXPECT_EQ(GetWindowLongPtrA(extra, second), 99);
    EXPECT_EQ(GetWindowLongPtrA(extra, 0), 0);
    EXPECT_EQ(SetWindowLongPtrA(extra, 2 * second, 5), 0);
    EXPECT_EQ(GetWindowLongPtrA(extra, 2 * second), 0);
}

// The owner is GWLP_HWNDPARENT of a top-level window; WS_EX_TOPMOST is SetWindowPos's to change.
TEST_F(SubclassingTest, OwnerAndStylesThroughTheLongs) {
    Recorder ownedRecorder;
    const HWND owned = topLevel(ownedRecorder, RECT{0, 0, 10, 10}, WS_POPUP, 0, "", window);
    EXPECT_EQ(GetWindowLongPtrA(owned, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(window));
    EXPECT_EQ(GetWindow(owned, GW_OWNER), window);
    EXPECT_EQ(GetParent(owned), window) << "a pop-up's parent is its owner";
    SetWindowLongPtrA(owned, GWLP_HWNDPARENT, 0);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), nullptr);

    SetWindowLongPtrA(window, GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_EXSTYLE), WS_EX_TOOLWINDOW);
}

TEST_F(SubclassingTest, StaleHandlesAreRecognisedEvenWhenTheirSlotIsReused) {
    std::vector<HWND> gone;
    for (int i = 0; i < 100; ++i) {
        Recorder scratch;
        const HWND made = topLevel(scratch, RECT{0, 0, 10, 10}, WS_POPUP);
        DestroyWindow(made);
        gone.push_back(made);
    }
    Recorder fresh;
    const HWND live = topLevel(fresh, RECT{0, 0, 10, 10}, WS_POPUP);
    for (HWND stale : gone) {
        ASSERT_NE(stale, live);
        EXPECT_FALSE(IsWindow(stale));
        EXPECT_EQ(SendMessageA(stale, kAsk, 1, 0), 0);
    }
    EXPECT_TRUE(IsWindow(live));
}

}  // namespace
