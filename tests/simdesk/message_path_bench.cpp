// What the layers above pay for the desktop's message path: one SendMessageA to a plain
// window and through a subclassed window procedure, and one simulated minute with a 10 ms
// and a 500 ms timer.
#include <benchmark/benchmark.h>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace {

WNDPROC savedProc = nullptr;

LRESULT CALLBACK baseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER || message == WM_TIMER) return static_cast<LRESULT>(wParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(savedProc, window, message, wParam, lParam);
}

HWND makeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = baseProc;
    windowClass.lpszClassName = "Bench";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "Bench", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
}

void sendToPlainWindow(benchmark::State& state) {
    simdesk::Desktop desktop;
    const HWND window = makeWindow();
    WPARAM value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(window, WM_USER, ++value, 0));
}
BENCHMARK(sendToPlainWindow);

void sendThroughSubclass(benchmark::State& state) {
    simdesk::Desktop desktop;
    const HWND window = makeWindow();
    savedProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    WPARAM value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(window, WM_USER, ++value, 0));
}
BENCHMARK(sendThroughSubclass);

void simulatedMinuteWithTwoTimers(benchmark::State& state) {
    simdesk::Desktop desktop;
    const HWND window = makeWindow();
    SetTimer(window, 1, 10, nullptr);
    SetTimer(window, 2, 500, nullptr);
    for (auto _ : state) desktop.advance(60'000);
}
BENCHMARK(simulatedMinuteWithTwoTimers)->Unit(benchmark::kMillisecond);

}  // namespace
