// The desktop's log over a long run: it keeps the newest entries within its bound, oldest
// first, and with nothing kept it still streams every entry to its listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace {

HWND plainWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "Logged";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "Logged", "W", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           nullptr);
}

// Each move goes one pixel further right, so that an entry tells which move it was.
void moveTimes(HWND window, int from, int to) {
    for (int x = from; x <= to; ++x) MoveWindow(window, x, 0, 10, 10, FALSE);
}

int movedTo(const simdesk::TraceEntry& entry) {
    return static_cast<int>(entry.change.after.left);
}

TEST(TraceTest, ALongRunKeepsTheNewestEntriesWithinTheBound) {
    simdesk::DesktopConfig config;
    config.traceKept = 5;
    simdesk::Desktop desktop(config);
    const HWND window = plainWindow();
    desktop.clearTrace();
    moveTimes(window, 1, 1000);
    const std::vector<simdesk::TraceEntry>& trace = desktop.trace();
    ASSERT_GE(trace.size(), 5u);
    EXPECT_LE(trace.size(), 10u);
    for (size_t i = 0; i < trace.size(); ++i) {
        EXPECT_EQ(movedTo(trace[i]), static_cast<int>(1000 - trace.size() + 1 + i)) << i;
    }
}

TEST(TraceTest, WithNothingKeptListenersStillSeeEveryEntry) {
    simdesk::DesktopConfig config;
    config.traceKept = 0;
    simdesk::Desktop desktop(config);
    const HWND window = plainWindow();
    std::vector<int> streamed;
    desktop.onTrace(
        [&streamed](const simdesk::TraceEntry& entry) { streamed.push_back(movedTo(entry)); });
    moveTimes(window, 1, 3);
    EXPECT_TRUE(desktop.trace().empty());
    EXPECT_EQ(streamed, (std::vector<int>{1, 2, 3}));
}

}  // namespace
