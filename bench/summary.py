#!/usr/bin/env python3
"""Summarises one run of bench/run: reads its raw measurements, prints the table (Markdown)
with medians and ranges, and writes the same figures as JSON.

    summary.py RAW_FOLDER JSON_FILE
"""
import json
import statistics
import sys
from pathlib import Path

# The goals the figures are read against.
HOOK_GOAL = 1.3  # a mouse move through the hook, over one to a bare form
IDLE_GOAL = 1.5  # voluntary context switches a second, hidden over open
UNIT_SUITE_GOAL = 2.0  # seconds of wall time, ctest -j8

# The host benchmarks shown: executable, benchmark, what it measures, unit, nanoseconds a unit.
HOST_ROWS = [
    ("slidock_bench", "HookedMouseMove", "mouse move, hooked form", "ns", 1),
    ("slidock_bench", "BareMouseMove", "mouse move, bare form", "ns", 1),
    ("simdesk_bench", "sendToPlainWindow", "SendMessageA, plain window", "ns", 1),
    ("simdesk_bench", "sendThroughSubclass", "SendMessageA, subclassed", "ns", 1),
    ("simdesk_bench", "simulatedMinuteWithTwoTimers", "one simulated minute, two timers", "ms",
     1e6),
]


def numbers(path):
    if not path.exists():
        return []
    return [float(line) for line in path.read_text().split() if line.strip()]


def spread(values, scale=1.0):
    values = [v * scale for v in values]
    if not values:
        return None
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "n": len(values)}


def key_values(line):
    fields = {}
    for part in line.split():
        if "=" in part:
            key, value = part.split("=", 1)
            fields[key] = value
    return fields


def host_results(raw, name, pin):
    """Median and range of each benchmark's repetitions, and the library's build type."""
    path = raw / f"{name}-pin{pin}.json"
    if not path.exists():
        return None
    data = json.loads(path.read_text())
    times = {}
    for run in data["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        unit = run["time_unit"]
        factor = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[unit]
        times.setdefault(run["run_name"], []).append(run["real_time"] * factor)
    return {
        "library_build_type": data["context"].get("library_build_type", "unknown"),
        "benchmarks_ns": {bench: spread(values) for bench, values in times.items()},
    }


def scale_results(raw, name):
    """Per count of bars: the median over the repetitions of the wall time per bar and virtual
    second (ns); and the counters of single runs (the day with ten bars)."""
    path = raw / f"{name}.json"
    if not path.exists():
        return None
    data = json.loads(path.read_text())
    per_bar, logged, counters = {}, {}, {}
    for run in data["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        if "per_bar" in run:
            per_bar.setdefault(int(run["bars"]), []).append(run["per_bar"] * 1e9)
            if "log_entries" in run:
                logged.setdefault(int(run["bars"]), []).append(run["log_entries"])
        elif "rss_end_mib" in run:
            counters.setdefault(run["run_name"], {k: run[k] for k in run
                                                  if k.startswith(("rss_", "log_entries"))})
    return {"per_bar_ns": {bars: spread(v) for bars, v in sorted(per_bar.items())},
            "log_entries_per_virtual_second": {bars: statistics.median(v)
                                               for bars, v in sorted(logged.items())},
            "single_runs": counters}


def ci_times(raw):
    """The wall time and CPU time of each part of scripts/test, in seconds, in the order they
    ended ("all" has its wall time alone)."""
    path = raw / "ci_times.txt"
    if not path.exists():
        return None
    parts = {}
    for line in path.read_text().splitlines():
        name, wall, *cpu = line.split()
        parts[name] = {"wall_s": float(wall), "cpu_s": float(cpu[0]) if cpu else None}
    return parts


def ratio(results, numerator, denominator):
    if results is None:
        return None
    b = results["benchmarks_ns"]
    if numerator not in b or denominator not in b:
        return None
    return b[numerator]["median"] / b[denominator]["median"]


def idle_results(raw):
    path = raw / "idle.txt"
    states = {}
    if not path.exists():
        return states
    for line in path.read_text().splitlines():
        name, rest = line.split(" ", 1)
        f = key_values(rest)
        seconds = int(f["seconds_us"]) / 1e6
        states[name] = {
            "seconds": seconds,
            "voluntary_switches_per_s": int(f["voluntary"]) / seconds,
            "involuntary_switches_per_s": int(f["involuntary"]) / seconds,
            "cpu_ms_per_s": int(f["ticks"]) * 1000 / int(f["clk_tck"]) / seconds,
            "load": rest.split("load=", 1)[1],
        }
    return states


def instruction_results(raw):
    """Instructions per operation of each host benchmark (bench/instructions.py's lines)."""
    path = raw / "instructions.txt"
    results = {}
    if not path.exists():
        return results
    for line in path.read_text().splitlines():
        exe, bench, callee, calls, each = line.split()
        if int(calls) > 0:
            results.setdefault(exe, {})[bench] = {"operation": callee, "calls": int(calls),
                                                  "instructions": float(each)}
    return results


def instruction_rows(table, instructions):
    for bench, name, what, _unit, _per_unit in HOST_ROWS:
        found = instructions.get(bench, {}).get(name)
        if found:
            table.append(f"| {what}: instructions per operation (callgrind) | "
                         f"{found['instructions']:.0f} | | {found['calls']} calls |")


def instruction_ratio(instructions, bench, numerator, denominator):
    b = instructions.get(bench, {})
    if numerator not in b or denominator not in b:
        return None
    return b[numerator]["instructions"] / b[denominator]["instructions"]


def fmt(value, digits=1):
    return "–" if value is None else f"{value:.{digits}f}"


def row(table, what, s, unit, digits=1):
    if s is None:
        return
    table.append(f"| {what} | {fmt(s['median'], digits)} {unit} | "
                 f"{fmt(s['min'], digits)} – {fmt(s['max'], digits)} | {s['n']} |")


def main():
    raw, out = Path(sys.argv[1]), Path(sys.argv[2])
    machine = dict(line.split("=", 1) for line in (raw / "machine.txt").read_text().splitlines())
    host = {f"{name}_{'pinned' if pin else 'unpinned'}": host_results(raw, name, pin)
            for name in ("slidock_bench", "simdesk_bench") for pin in (0, 1)}
    idle = idle_results(raw)
    instructions = instruction_results(raw)
    rss = numbers(raw / "rss_kb.txt")
    unit_suite = spread(numbers(raw / "unit_suite_us.txt"), 1e-6)
    wine = {
        "touch_to_open_ms": spread(numbers(raw / "open_us.txt"), 1e-3),
        "leave_to_hidden_ms": spread(numbers(raw / "hidden_us.txt"), 1e-3),
        "startup_to_first_open_frame_ms": spread(numbers(raw / "startup_ms.txt")),
        "idle": idle,
        "resident_memory_mib": rss[0] / 1024 if rss else None,
    }
    scale = {"bars": scale_results(raw, "scale_bars"),
             "windows_and_timers": scale_results(raw, "scale_windows"),
             "day": scale_results(raw, "scale_day")}
    ci = ci_times(raw)
    ratios = {
        "hook_over_bare_unpinned": ratio(host["slidock_bench_unpinned"], "HookedMouseMove",
                                         "BareMouseMove"),
        "hook_over_bare_pinned": ratio(host["slidock_bench_pinned"], "HookedMouseMove",
                                       "BareMouseMove"),
        "subclass_over_plain_unpinned": ratio(host["simdesk_bench_unpinned"],
                                              "sendThroughSubclass", "sendToPlainWindow"),
        "subclass_over_plain_pinned": ratio(host["simdesk_bench_pinned"], "sendThroughSubclass",
                                            "sendToPlainWindow"),
    }
    ratios["hook_over_bare_instructions"] = instruction_ratio(
        instructions, "slidock_bench", "HookedMouseMove", "BareMouseMove")
    ratios["subclass_over_plain_instructions"] = instruction_ratio(
        instructions, "simdesk_bench", "sendThroughSubclass", "sendToPlainWindow")
    if "hidden" in idle and "open" in idle and idle["open"]["voluntary_switches_per_s"] > 0:
        ratios["idle_switches_hidden_over_open"] = (idle["hidden"]["voluntary_switches_per_s"] /
                                                    idle["open"]["voluntary_switches_per_s"])

    table = ["| measure | median | range | runs |", "| --- | --- | --- | --- |"]
    row(table, "unit suite, ctest -j8 without e2e and random", unit_suite, "s", 2)
    row(table, "touch to fully open (Wine)", wine["touch_to_open_ms"], "ms")
    row(table, "leave to fully hidden (Wine)", wine["leave_to_hidden_ms"], "ms")
    row(table, "start-up to the first open frame (Wine)", wine["startup_to_first_open_frame_ms"],
        "ms", 0)
    for name in ("hidden", "open"):
        if name in idle:
            s = idle[name]
            table.append(f"| idle {name}, {s['seconds']:.0f} s: voluntary / involuntary "
                         f"context switches a second, CPU | "
                         f"{s['voluntary_switches_per_s']:.1f} / "
                         f"{s['involuntary_switches_per_s']:.1f}, "
                         f"{s['cpu_ms_per_s']:.2f} ms/s | | 1 |")
    if wine["resident_memory_mib"] is not None:
        table.append(f"| resident memory, open | {wine['resident_memory_mib']:.1f} MiB | | 1 |")
    for bench, name, what, unit, per_unit in HOST_ROWS:
        for key in ("unpinned", "pinned"):
            results = host[f"{bench}_{key}"]
            if results and name in results["benchmarks_ns"]:
                s = results["benchmarks_ns"][name]
                scaled = {k: (v if k == "n" else v / per_unit) for k, v in s.items()}
                row(table, f"{what} ({key})", scaled, unit, 2 if unit == "ns" else 3)

    instruction_rows(table, instructions)

    bars, windows = scale["bars"], scale["windows_and_timers"]
    if bars or windows:
        counts = sorted(set((bars or {}).get("per_bar_ns", {})) |
                        set((windows or {}).get("per_bar_ns", {})))
        table += ["", "| bars | idle bars: per bar and virtual second | range | "
                  "their moves a virtual second | "
                  "their windows and timers alone: per bar and virtual second | range |",
                  "| --- | --- | --- | --- | --- | --- |"]
        for n in counts:
            moves = (bars or {}).get("log_entries_per_virtual_second", {}).get(n)
            cells = []
            for results in (bars, windows):
                s = (results or {}).get("per_bar_ns", {}).get(n)
                cells += (["–", ""] if s is None else
                          [f"{s['median']:.0f} ns", f"{s['min']:.0f} – {s['max']:.0f}"])
            cells.insert(2, "–" if moves is None else f"{moves:.0f}")
            table.append(f"| {n} | " + " | ".join(cells) + " |")
        day = (scale["day"] or {}).get("single_runs", {})
        for name, c in day.items():
            table += ["", f"Ten bars for 24 virtual hours ({name}, in a process of its own): resident "
                      f"memory {c['rss_start_mib']:.1f} MiB at the start, "
                      f"{c['rss_hour_mib']:.1f} MiB after the first hour, "
                      f"{c['rss_end_mib']:.1f} MiB at the end; "
                      f"{c['log_entries_made']:.0f} log entries made, "
                      f"{c['log_entries_kept']:.0f} kept."]
            break
    if ci:
        table += ["", "| part of scripts/test (fresh clone) | wall time | CPU time |",
                  "| --- | --- | --- |"]
        for name, t in ci.items():
            cpu = f"{t['cpu_s']:.1f} s" if t["cpu_s"] is not None else ""
            table.append(f"| {name} | {t['wall_s']:.1f} s | {cpu} |")

    goals = [("hook over bare, unpinned", ratios["hook_over_bare_unpinned"], HOOK_GOAL),
             ("hook over bare, pinned", ratios["hook_over_bare_pinned"], HOOK_GOAL),
             ("hook over bare, instructions (callgrind)", ratios["hook_over_bare_instructions"],
              HOOK_GOAL),
             ("idle context switches, hidden over open",
              ratios.get("idle_switches_hidden_over_open"), IDLE_GOAL),
             ("unit suite's wall time, seconds (not a ratio)",
              unit_suite["median"] if unit_suite else None, UNIT_SUITE_GOAL),
             ("subclassed over plain SendMessageA, unpinned",
              ratios["subclass_over_plain_unpinned"], None),
             ("subclassed over plain SendMessageA, pinned",
              ratios["subclass_over_plain_pinned"], None),
             ("subclassed over plain SendMessageA, instructions (callgrind)",
              ratios["subclass_over_plain_instructions"], None)]
    table += ["", "| ratio (same run) | value | goal |", "| --- | --- | --- |"]
    for what, value, goal in goals:
        if value is not None:
            verdict = "" if goal is None else f"at most {goal} ({'met' if value <= goal else 'NOT met'})"
            table.append(f"| {what} | {value:.2f} | {verdict} |")
    build_types = {r["library_build_type"] for r in host.values() if r}
    table += ["", f"Machine: {machine.get('cores')} cores, {machine.get('cpu_model')}; "
              f"{machine.get('wine')}; load average {machine.get('load_start')} at the start, "
              f"{machine.get('load_end')} at the end. Google Benchmark "
              f"{machine.get('benchmark_library')} reports its build as "
              f"{', '.join(sorted(build_types)) or 'unknown'}."]
    print("\n".join(table))

    out.write_text(json.dumps({"machine": machine, "unit_suite_s": unit_suite, "wine": wine,
                               "host": host, "instructions": instructions, "scale": scale,
                               "scripts_test_s": ci, "ratios": ratios},
                              indent=2) + "\n")
    print(f"\nwritten to {out}", file=sys.stderr)


if __name__ == "__main__":
    main()
