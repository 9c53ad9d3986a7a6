// The queue and the message loop: posted messages in order and WM_QUIT after them,
// GetMessageA waiting on the virtual clock for the next timer, the driver asked for input,
// and the error when nothing can ever wake the program.
#include <stdexcept>

#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Message;
using simdesk_test::Recorder;

class MessageLoopTest : public DesktopTest {
  protected:
    MessageLoopTest() {
        window = topLevel(recorder, RECT{0, 0, 100, 100});
        desktop.runUntilIdle();
        recorder.log.clear();
    }

    // GetMessageA, TranslateMessage and DispatchMessageA until WM_QUIT; the exit code.
    WPARAM runLoop() {
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        return message.wParam;
    }

    Recorder recorder;
    HWND window = nullptr;
};

TEST_F(MessageLoopTest, PostedMessagesComeInOrderAndWmQuitAfterThem) {
    PostMessageA(window, WM_USER + 1, 1, 0);
    PostQuitMessage(7);
    PostMessageA(window, WM_USER + 2, 2, 0);
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x7777), WM_USER, 0, 0));
    desktop.runUntilIdle();
    EXPECT_EQ(recorder.names({WM_USER + 1, WM_USER + 2}),
              (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_TRUE(desktop.quitPosted()) << "runUntilIdle leaves WM_QUIT for the loop";
    EXPECT_EQ(runLoop(), 7u);
    EXPECT_FALSE(desktop.quitPosted());
}

TEST_F(MessageLoopTest, FilteredRetrievalLeavesTheRestQueued) {
    Recorder otherRec;
    const HWND other = topLevel(otherRec, RECT{0, 0, 10, 10});
    PostMessageA(window, WM_USER + 1, 0, 0);
    PostMessageA(other, WM_USER + 2, 0, 0);
    PostMessageA(window, WM_USER + 3, 0, 0);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, other, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 2));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 3));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_USER + 1));
}

TEST_F(MessageLoopTest, GetMessageWaitsOnTheClockForTheNextTimer) {
    int ticks = 0;
    recorder.answer = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER && ++ticks == 3) {
            KillTimer(hwnd, 1);
            PostQuitMessage(0);
        }
        return std::nullopt;
    };
    SetTimer(window, 1, 500, nullptr);
    runLoop();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(desktop.now(), 1500u);
}

TEST_F(MessageLoopTest, NothingThatCanWakeTheProgramIsAnError) {
    MSG message{};
    try {
        GetMessageA(&message, nullptr, 0, 0);
        FAIL() << "GetMessageA returned";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nothing can ever wake the program"),
                  std::string::npos)
            << error.what();
    }
}

// A driver's input is only posted; the waiting loop dispatches it. A wait it asks for lets the
// timers fire at their own times.
class ScriptDriver : public simdesk::Driver {
  public:
    bool feed(simdesk::Desktop& desktop) override {
        switch (step_++) {
            case 0:
                desktop.click(50, 50);
                return true;
            case 1:
                desktop.advance(35);
                return true;
            default:
                return false;
        }
    }

  private:
    int step_ = 0;
};

TEST_F(MessageLoopTest, TheDriverFeedsInputAndWaitsWhenNothingIsQueued) {
    std::vector<std::pair<uint64_t, UINT>> seen;
    recorder.answer = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_TIMER)
            seen.emplace_back(desktop.now(), message);
        if (message == WM_TIMER && desktop.now() >= 40) {
            KillTimer(hwnd, 1);
            PostQuitMessage(0);
        }
        return std::nullopt;
    };
    ScriptDriver driver;
    desktop.setDriver(&driver);
    SetTimer(window, 1, 10, nullptr);
    runLoop();
    desktop.setDriver(nullptr);
    const std::vector<std::pair<uint64_t, UINT>> expected{{0, WM_LBUTTONDOWN}, {0, WM_LBUTTONUP},
                                                          {10, WM_TIMER},      {20, WM_TIMER},
                                                          {30, WM_TIMER},      {40, WM_TIMER}};
    EXPECT_EQ(seen, expected);
}

TEST_F(MessageLoopTest, PaintComesWhenNothingElseIsQueuedAndOncePerInvalidation) {
    InvalidateRect(window, nullptr, TRUE);
    PostMessageA(window, WM_USER, 0, 0);
    InvalidateRect(window, nullptr, FALSE);
    desktop.runUntilIdle();
    EXPECT_EQ(recorder.names({WM_USER, WM_PAINT, WM_ERASEBKGND}),
              (std::vector<UINT>{WM_USER, WM_PAINT, WM_ERASEBKGND}));
}

}  // namespace
