// What a message costs through the component's hook, against the same message sent to a bare
// form of the same kind, on the simulated desktop.
#include <benchmark/benchmark.h>

#include "SlidockRig.h"

namespace {

// A mouse move over an open bar whose pointer stay has begun: routed to the hover, which has
// nothing more to do.
void HookedMouseMove(benchmark::State& state) {
    slidocktest::RigOptions options;
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    slidocktest::BarRig rig(options);
    rig.show();
    rig.desktop.movePointer(1000, 400);
    const HWND window = rig.window();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(26, 400)));
    }
}
BENCHMARK(HookedMouseMove);

void BareMouseMove(benchmark::State& state) {
    simdesk::Desktop desktop;
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(974, 0, 50, 768);
    form.Show();
    const HWND window = form.Handle();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(26, 400)));
    }
}
BENCHMARK(BareMouseMove);

}  // namespace
