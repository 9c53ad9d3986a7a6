// A plain Win32 program, written against the boundary alone, runs unchanged on the default
// desktop that the first call makes: 1024 by 768, no taskbar, its timers on the virtual clock.
#include <gtest/gtest.h>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace {

int ticks = 0;

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            SetTimer(window, 1, 250, nullptr);
            return 0;
        case WM_TIMER:
            if (++ticks == 4) DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            KillTimer(window, 1);
            PostQuitMessage(ticks);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

int programMain() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = mainProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "PlainMain";
    if (RegisterClassA(&windowClass) == 0) return -1;
    const HWND window = CreateWindowExA(0, "PlainMain", "Plain", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                        nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return -2;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

TEST(PlainProgramTest, RunsOnTheDefaultDesktopUntilItQuits) {
    testing::internal::CaptureStderr();
    const uint64_t start = simdesk::Desktop::current().now();
    // Made by the first call: said once, since nothing will ever drive or show it.
    simdesk::Desktop::current();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "simdesk: the program runs on a default simulated desktop that nothing drives or "
              "shows; run its main block with simdesk_run::runMain (simdesk-run/Host.h) for a "
              "script or the live window\n");
    EXPECT_EQ(programMain(), 4);
    simdesk::Desktop& made = simdesk::Desktop::current();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_FALSE(made.shell().taskbar().has_value());
    EXPECT_EQ(made.now(), start + 1000u);
}

}  // namespace
