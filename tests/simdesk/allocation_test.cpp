// Once warm, the message path allocates nothing, so that what the layers above allocate can
// be counted on this desktop: sending a message, posting and dispatching one, a timer firing.
#include <functional>

#include "AllocationCounter.h"
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;

LRESULT CALLBACK quietProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER || message >= WM_USER) return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

class AllocationTest : public DesktopTest {
  protected:
    AllocationTest() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = quietProc;
        windowClass.lpszClassName = "Quiet";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "Quiet", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
        SetTimer(window, 1, 10, nullptr);
        desktop.advance(100);  // warm
    }

    long allocationsDuring(const std::function<void()>& work) {
        test_support::CountedAllocations counted;
        work();
        return counted.Count();
    }

    HWND window = nullptr;
};

TEST_F(AllocationTest, TheMessagePathAllocatesNothingOnceWarm) {
    EXPECT_EQ(allocationsDuring([&] { SendMessageA(window, WM_USER, 1, 2); }), 0);
    EXPECT_EQ(allocationsDuring([&] {
                  for (int i = 0; i < 100; ++i) PostMessageA(window, WM_USER, 0, 0);
                  desktop.runUntilIdle();
              }),
              0);
    EXPECT_EQ(allocationsDuring([&] { desktop.advance(1000); }), 0) << "100 timer ticks";
}

// The counter itself counts: the test above cannot pass by counting nothing.
TEST_F(AllocationTest, TheCounterSeesAnAllocation) {
    // Through a volatile pointer, so that the optimizer cannot drop the pair.
    static void* volatile block = nullptr;
    EXPECT_GE(allocationsDuring([] {
                  block = ::operator new(16);
                  ::operator delete(block);
              }),
              1);
}

}  // namespace
