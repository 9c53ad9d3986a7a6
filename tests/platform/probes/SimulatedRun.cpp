// A probe on the simulated desktop, as a CTest test: runs it on a fresh 1024 by 768 desktop
// without a taskbar (beside it a second monitor, (1024, 0, 2304, 1024), for the monitors
// probes) and compares its log with the Wine recording, the written exceptions
// applied.
//   probe-NAME RECORDING EXCEPTIONS NAME   compare (exit 1 on a difference)
//   probe-NAME --print                     only print the log
#include <cstdio>
#include <cstring>
#include <exception>

#include "ProbeLog.h"
#include "Recording.h"
#include "simdesk/Desktop.h"

int main(int argc, char** argv) {
    {
        simdesk::DesktopConfig config;
#ifdef PROBE_ON_TWO_MONITORS
        config.moreMonitors.push_back(simdesk::Monitor{RECT{1024, 0, 2304, 1024}});
#endif
        simdesk::Desktop desktop(config);
        runProbe();
        probe::log("end");
    }
    const probe::Lines& actual = probe::lines();
    if (argc == 2 && std::strcmp(argv[1], "--print") == 0) {
        for (const std::string& line : actual) std::printf("%s\n", line.c_str());
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RECORDING EXCEPTIONS NAME | --print\n", argv[0]);
        return 2;
    }
    try {
        const probe::Lines expected =
            probe::expectedLog(probe::readLines(argv[1]), probe::readExceptions(argv[2]), argv[3]);
        const std::string differences = probe::differences(expected, actual);
        if (differences.empty()) return 0;
        std::printf(
            "The simulated desktop (+) differs from Wine's recording (-) as the written "
            "exceptions leave it:\n%s",
            differences.c_str());
    } catch (const std::exception& error) {
        std::printf("%s\n", error.what());
    }
    return 1;
}
