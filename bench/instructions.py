#!/usr/bin/env python3
"""Instructions per operation of the host benchmarks, from a callgrind profile of one run of a
Google Benchmark executable: a figure that holds still from run to run, where times move with
the machine's load and the CPU's clock.

    instructions.py CALLGRIND_OUT BENCHMARK...   prints "BENCHMARK CALLEE CALLS INSTRUCTIONS"

A benchmark's operation is the function its timed loop calls: of the functions the benchmark
function calls directly, the one called most often. Its inclusive cost over those calls,
divided by their number, is the figure; the loop's own few instructions are left out, and so is
everything the benchmark sets up. The profile must be written with --compress-strings=no and
--compress-pos=no, so that every name stands in full on its line.
"""
import re
import sys
from collections import defaultdict


def edges(path):
    """(caller, callee) -> [calls, inclusive instructions], summed over the call sites."""
    found = defaultdict(lambda: [0, 0])
    caller = callee = None
    pending = None  # calls of the last "calls=" line, whose cost is on the next line
    with open(path, errors="replace") as profile:
        for line in profile:
            if pending is not None:
                fields = line.split()
                found[(caller, callee)][0] += pending
                found[(caller, callee)][1] += int(fields[1]) if len(fields) > 1 else 0
                pending = None
            elif line.startswith("fn="):
                caller = line[3:].strip()
            elif line.startswith("cfn="):
                callee = line[4:].strip()
            elif line.startswith("calls="):
                pending = int(line[6:].split()[0])
    return found


def per_operation(found, benchmark):
    """The benchmark's most called callee, its calls and instructions per call; or None."""
    name = re.compile(r"(^|::)" + re.escape(benchmark) + r"\(benchmark::State&\)$")
    callees = defaultdict(lambda: [0, 0])
    for (caller, callee), (calls, cost) in found.items():
        if caller and name.search(caller):
            callees[callee][0] += calls
            callees[callee][1] += cost
    if not callees:
        return None
    callee, (calls, cost) = max(callees.items(), key=lambda item: item[1][0])
    return callee, calls, cost / calls if calls else 0.0


def main():
    found = edges(sys.argv[1])
    for benchmark in sys.argv[2:]:
        result = per_operation(found, benchmark)
        if result is None:
            print(f"{benchmark} - 0 0")
            continue
        callee, calls, each = result
        short = callee.split("(")[0]
        print(f"{benchmark} {short} {calls} {each:.1f}")


if __name__ == "__main__":
    main()
