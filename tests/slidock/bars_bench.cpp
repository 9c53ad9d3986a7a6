// What a virtual second costs with many bars on one simulated desktop, hidden and idle (their
// watch timers ticking), for 1, 10, 100 and 1000 bars: at most linear in the bars, so the
// cost per bar stays level. And ten bars visited over 24 virtual hours, with the process's
// resident memory read at the start, after the first hour and at the end.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "forms/Forms.h"
#include "simdesk/Desktop.h"
#include "slidock/Slidock.h"

namespace {

// One auto-hiding bar to a form, spread over the four edges.
class Bars {
  public:
    explicit Bars(int count) {
        for (int i = 0; i < count; ++i) {
            auto form = std::make_unique<TForm>(nullptr);
            form->SetBorderStyle(bsNone);
            auto* bar = new TSlidock(form.get());  // owned by the form
            bar->SetScreenSide(static_cast<TScreenSide>(i % 4));
            bar->SetAutoHide(true);
            form->Show();
            forms_.push_back(std::move(form));
        }
    }

  private:
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The pointer rests in the middle of the screen, away from every bar, until they have hidden.
void settle(simdesk::Desktop& desktop) {
    desktop.movePointer(512, 384);
    desktop.advance(10'000);
}

void IdleBarsVirtualSecond(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    simdesk::Desktop desktop;
    {
        Bars bars(count);
        settle(desktop);
        double logged = 0;
        desktop.onTrace([&logged](const simdesk::TraceEntry&) { ++logged; });
        for (auto _ : state) desktop.advance(1000);
        state.counters["bars"] = count;
        // Moves and shell calls a virtual second: idle bars make none.
        state.counters["log_entries"] =
            benchmark::Counter(logged, benchmark::Counter::kAvgIterations);
        // Seconds of wall time per bar and virtual second.
        state.counters["per_bar"] = benchmark::Counter(
            count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(IdleBarsVirtualSecond)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Every 10 virtual seconds the pointer touches one bar's edge after another, so each opens
// and closes again: moves, shell calls and log entries all day long.
void TenBarsForADay(benchmark::State& state) {
    constexpr uint64_t kHour = 3'600'000;
    static constexpr POINT kEdges[] = {{0, 384}, {512, 0}, {1023, 384}, {512, 767}};
    for (auto _ : state) {
        const double start = residentMiB();
        double afterHour = 0;
        simdesk::Desktop desktop;
        double logged = 0;
        desktop.onTrace([&logged](const simdesk::TraceEntry&) { ++logged; });
        {
            Bars bars(10);
            settle(desktop);
            int visit = 0;
            for (uint64_t elapsed = 0; elapsed < 24 * kHour; elapsed += 10'000) {
                const POINT edge = kEdges[visit++ % 4];
                desktop.movePointer(edge.x, edge.y);
                desktop.advance(2'000);
                desktop.movePointer(512, 384);
                desktop.advance(8'000);
                if (elapsed + 10'000 == kHour) afterHour = residentMiB();
            }
            state.counters["rss_start_mib"] = start;
            state.counters["rss_hour_mib"] = afterHour;
            state.counters["rss_end_mib"] = residentMiB();
            state.counters["log_entries_made"] = logged;
            state.counters["log_entries_kept"] = static_cast<double>(desktop.trace().size());
        }
    }
}
BENCHMARK(TenBarsForADay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
