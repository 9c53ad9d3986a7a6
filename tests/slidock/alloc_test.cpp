// Counted, not timed: a message routed through the hook, a slide step and a watch tick make no
// allocation (the shared counter replaces the program's operator new).
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::RigOptions;
using test_support::CountedAllocations;

namespace {

RigOptions OnTheRight() {
    RigOptions options;
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    return options;
}

// The desktop's own log grows as it goes; running the same thing once beforehand and clearing
// the log keeps its room, so that what is counted is the component's doing.
template <class F>
long AllocationsOf(BarRig& rig, F&& run) {
    run();
    rig.desktop.clearTrace();
    CountedAllocations counted;
    run();
    return counted.Count();
}

}  // namespace

TEST(SlidockAllocations, TheCounterCountsAtAll) {
    CountedAllocations counted;
    int* volatile block = new int(1);  // kept from being elided by the optimizer
    delete block;
    EXPECT_EQ(counted.Count(), 1);
}

TEST(SlidockAllocations, AMessageThroughTheHookAllocatesNothing) {
    BarRig rig(OnTheRight());
    rig.show();
    rig.desktop.movePointer(1000, 400);  // the bar is open and the pointer's stay has begun
    struct Message {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Message messages[] = {
        {WM_NULL, 0, 0},
        {WM_MOUSEMOVE, 0, MAKELPARAM(26, 400)},
        {WM_LBUTTONUP, 0, MAKELPARAM(26, 400)},  // no drag to end
        {WM_SHOWWINDOW, TRUE, 0},                // an applied edge side
        {TSlidock::AppBarCallbackMessage, ABN_WINDOWARRANGE, 0},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.msg);
        EXPECT_EQ(
            AllocationsOf(rig, [&] { SendMessageA(rig.window(), m.msg, m.wParam, m.lParam); }), 0);
    }
}

TEST(SlidockAllocations, ASlideStepAllocatesNothing) {
    BarRig rig(OnTheRight());
    rig.show();
    rig.letItClose();
    rig.desktop.movePointer(1023, 400);  // an opening of four steps starts
    const long allocations = AllocationsOf(rig, [&] { rig.desktop.advance(10); });
    EXPECT_EQ(rig.form->Left(), 980);  // two steps were made, the second one counted
    EXPECT_EQ(allocations, 0);
}

TEST(SlidockAllocations, AWatchTickAllocatesNothing) {
    BarRig rig(OnTheRight());
    rig.show();
    rig.desktop.movePointer(1000, 400);
    const long allocations = AllocationsOf(rig, [&] { rig.untilWatchTick(); });
    EXPECT_EQ(allocations, 0);
}
