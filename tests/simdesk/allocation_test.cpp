// Once warm, the message path allocates nothing, so that what the layers above allocate can
// be counted on this desktop: sending a message, posting and dispatching one, a timer firing.
#include <atomic>
#include <cstdlib>
#include <new>

#include "DesktopFixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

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
        allocations = 0;
        counting = true;
        work();
        counting = false;
        return allocations;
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
    EXPECT_GE(allocationsDuring([] { delete new int(1); }), 1);
}

}  // namespace
