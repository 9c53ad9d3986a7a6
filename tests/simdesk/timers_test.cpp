// Timers on the virtual clock: due order and intervals, one pending WM_TIMER per timer
// however late the program is, KillTimer taking back a due tick, the 10 ms minimum, restarts,
// TIMERPROC callbacks and timers without a window.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

struct Tick {
    uint64_t time;
    UINT_PTR id;
    bool operator==(const Tick&) const = default;
};
void PrintTo(const Tick& t, std::ostream* os) {
    *os << "{" << t.time << " ms, id " << t.id << "}";
}

std::vector<Tick>* procTicks = nullptr;

void CALLBACK recordTick(HWND, UINT, UINT_PTR id, DWORD time) {
    procTicks->push_back({time, id});
}

class TimersTest : public DesktopTest {
  protected:
    TimersTest() {
        recorder.answer = [this](HWND, UINT message, WPARAM wParam,
                                 LPARAM) -> std::optional<LRESULT> {
            if (message == WM_TIMER) ticks.push_back({desktop.now(), wParam});
            return std::nullopt;
        };
        window = topLevel(recorder, RECT{0, 0, 10, 10});
        desktop.runUntilIdle();
        procTicks = &ticks;
    }

    Recorder recorder;
    HWND window = nullptr;
    std::vector<Tick> ticks;
};

TEST_F(TimersTest, TimersFireInDueOrderAtTheirIntervals) {
    SetTimer(window, 1, 30, nullptr);
    SetTimer(window, 2, 20, nullptr);
    SetTimer(window, 3, 3, nullptr);  // under the minimum: 10 ms
    desktop.advance(60);
    const std::vector<Tick> expected{{10, 3}, {20, 2}, {20, 3}, {30, 1}, {30, 3}, {40, 2},
                                     {40, 3}, {50, 3}, {60, 1}, {60, 2}, {60, 3}};
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(desktop.now(), 60u);
}

// Once WM_QUIT is posted nothing is dispatched any more while the clock runs on; what is left
// for whoever takes messages after the quit is one tick per timer, not one per interval.
TEST_F(TimersTest, ALateTakerGetsOneTickPerTimerNotTheMissedOnes) {
    SetTimer(window, 1, 10, nullptr);
    PostQuitMessage(3);
    desktop.advance(95);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(desktop.quitPosted());
    MSG message{};
    EXPECT_FALSE(GetMessageA(&message, nullptr, 0, 0));
    EXPECT_EQ(message.wParam, 3u);
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    desktop.advance(10);
    EXPECT_EQ(ticks, (std::vector<Tick>{{105, 1}}));
}

TEST_F(TimersTest, KillTimerTakesBackADueTick) {
    SetTimer(window, 1, 10, nullptr);
    PostQuitMessage(0);
    desktop.advance(10);
    MSG message{};
    ASSERT_FALSE(GetMessageA(&message, nullptr, 0, 0));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_EQ(message.message, static_cast<UINT>(WM_TIMER));
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(KillTimer(window, 1));
    desktop.advance(100);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimersTest, SettingATimerAgainRestartsItWithTheNewInterval) {
    SetTimer(window, 1, 50, nullptr);
    desktop.advance(40);
    SetTimer(window, 1, 30, nullptr);
    desktop.advance(70);
    EXPECT_EQ(ticks, (std::vector<Tick>{{70, 1}, {100, 1}}));
}

TEST_F(TimersTest, TimerProcsAndWindowlessTimers) {
    SetTimer(window, 7, 10, recordTick);
    const UINT_PTR first = SetTimer(nullptr, 0, 25, recordTick);
    const UINT_PTR second = SetTimer(nullptr, 0, 25, recordTick);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    desktop.advance(25);
    EXPECT_EQ(ticks, (std::vector<Tick>{{10, 7}, {20, 7}, {25, first}, {25, second}}));
    EXPECT_TRUE(recorder.only({WM_TIMER}).empty()) << "a TIMERPROC is called instead";
    EXPECT_TRUE(KillTimer(nullptr, first));
}

// A tick that posts and invalidates makes the next due timer wait for both.
TEST_F(TimersTest, TimersWaitForPostedMessagesAndPaints) {
    desktop.runUntilIdle();
    std::vector<std::string> order;
    recorder.answer = [&](HWND hwnd, UINT message, WPARAM wParam,
                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            order.push_back("timer " + std::to_string(wParam));
            if (wParam == 1) {
                PostMessageA(hwnd, WM_USER, 0, 0);
                InvalidateRect(hwnd, nullptr, TRUE);
            }
        }
        if (message == WM_USER) order.push_back("posted");
        if (message == WM_PAINT) order.push_back("paint");
        return std::nullopt;
    };
    SetTimer(window, 1, 10, nullptr);
    SetTimer(window, 2, 10, nullptr);
    desktop.advance(10);
    EXPECT_EQ(order, (std::vector<std::string>{"timer 1", "posted", "paint", "timer 2"}));
}

}  // namespace
