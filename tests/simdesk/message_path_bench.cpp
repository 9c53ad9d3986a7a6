// What the layers above pay for the desktop's message path: one SendMessageA to a plain
// window and through a subclassed window procedure, one simulated minute with a 10 ms and a
// 500 ms timer, and a virtual second of 1, 10, 100 and 1000 bars' windows and timers.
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

// What a bar is to the desktop, as the class library makes one: its form (a top-level window
// with three buttons) and its two timers' hidden windows, the 500 ms one running.
void barsWindowsAndTimers(int bars) {
    for (int i = 0; i < bars; ++i) {
        const HWND form = makeWindow();
        for (int button = 0; button < 3; ++button) {
            CreateWindowExA(0, "Bench", "", WS_CHILD | WS_VISIBLE, 0, button * 20, 40, 20, form,
                            nullptr, nullptr, nullptr);
        }
        const HWND watch = CreateWindowExA(0, "Bench", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                           nullptr, nullptr);
        CreateWindowExA(0, "Bench", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        SetTimer(watch, 1, 500, nullptr);
    }
}

void barsVirtualSecond(benchmark::State& state) {
    const int bars = static_cast<int>(state.range(0));
    simdesk::Desktop desktop;
    barsWindowsAndTimers(bars);
    desktop.advance(1000);  // the first paints
    for (auto _ : state) desktop.advance(1000);
    state.counters["bars"] = bars;
    // Seconds of wall time per bar and virtual second.
    state.counters["per_bar"] = benchmark::Counter(
        bars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(barsVirtualSecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
