// What the tests share to run simdesk-run in-process: one run of the demonstration with its
// output caught, and the output cut into its dumps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Options.h"
#include "Run.h"
#include "demo/Program.h"

namespace simdesk_run_test {

struct Captured {
    int code = -1;
    std::string out;
    std::string err;
};

inline simdesk_run::Program demoProgram() {
    return {"simdesk-run", [] { return DemoMain(); }, "Bar", {}};
}

inline Captured runDemo(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const auto options = simdesk_run::parseOptions(arguments, false);
    Captured captured;
    captured.code = simdesk_run::run(options, demoProgram(), out, err);
    captured.out = out.str();
    captured.err = err.str();
    return captured;
}

// A path in the temporary directory of this test process alone: CTest runs each test in a
// process of its own, several at once.
inline std::string scratch(const std::string& name) {
    return testing::TempDir() + "simdesk-run-" + std::to_string(getpid()) + "-" + name;
}

inline std::string writeScript(const std::string& name, const std::string& text) {
    const std::string path = scratch(name);
    std::ofstream(path) << text;
    return path;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

// The window lines of each dump, in order (without the controls listed under them).
inline std::vector<std::vector<std::string>> dumps(const std::string& out) {
    std::vector<std::vector<std::string>> result;
    bool inDump = false;
    for (const std::string& line : lines(out)) {
        if (line.rfind("# dump at ", 0) == 0) {
            result.emplace_back();
            inDump = true;
        } else if (line.rfind("#", 0) == 0) {
            inDump = false;
        } else if (inDump && line.rfind("    ", 0) != 0) {
            result.back().push_back(line);
        }
    }
    return result;
}

}  // namespace simdesk_run_test
