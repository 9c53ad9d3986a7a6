// The trace of a start-up: the shell's calls of docking the bar on the right edge, in order and
// with their arguments, as --trace prints them while they happen.
#include <gtest/gtest.h>

#include <ostream>

#include "RunCapture.h"

namespace simdesk_run_test {
namespace {

struct Start {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> calls;  // the trace's lines of the shell's calls, in order
};

void PrintTo(const Start& c, std::ostream* os) {
    *os << c.name;
}

// The calls that ask something of the shell; ABM_WINDOWPOSCHANGED and ABM_ACTIVATE, which the
// bar sends whenever its window moves or is activated, are left out.
std::vector<std::string> dockingCalls(const std::string& out) {
    std::vector<std::string> calls;
    for (const std::string& line : lines(out)) {
        if (line.find("SHAppBarMessage(") == std::string::npos ||
            line.find("ABM_WINDOWPOSCHANGED") != std::string::npos ||
            line.find("ABM_ACTIVATE") != std::string::npos)
            continue;
        calls.push_back(line);
    }
    return calls;
}

class StartupTrace : public testing::TestWithParam<Start> {};

// The first show docks the bar: no other auto-hide bar on the right, registration, the room
// on the right edge, the claim of the 2-pixel strip and the edge's auto-hide place. Then the
// form stands at the claim, 50 wide, its strip on the screen.
TEST_P(StartupTrace, HoldsTheShellCallsOfDockingInOrder) {
    const Start& start = GetParam();
    std::vector<std::string> arguments = start.options;
    for (const char* argument : {"--trace", "--script"}) arguments.push_back(argument);
    arguments.push_back(writeScript(std::string(start.name) + ".script", "wait 100\n"));

    const Captured run = runDemo(arguments);

    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> calls = dockingCalls(run.out);
    ASSERT_GE(calls.size(), start.calls.size()) << run.out;
    calls.resize(start.calls.size());
    EXPECT_EQ(calls, start.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Simdesk, StartupTrace,
    testing::Values(
        Start{"bare_screen",
              {},
              {"0 ms SHAppBarMessage(ABM_GETAUTOHIDEBAR) no window edge right -> 0",
               "0 ms SHAppBarMessage(ABM_NEW) \"Bar\" callback 1034",
               "0 ms SHAppBarMessage(ABM_QUERYPOS) \"Bar\" edge right rc (0,0,1024,768) -> 1, rc "
               "(0,0,1024,768)",
               "0 ms SHAppBarMessage(ABM_SETPOS) \"Bar\" edge right rc (1022,0,1024,768) -> 1, rc "
               "(1022,0,1024,768)",
               "0 ms SHAppBarMessage(ABM_SETAUTOHIDEBAR) \"Bar\" edge right lParam 1 -> 1"}},
        // A taskbar on the same edge narrows the room: the strip is claimed beside it.
        Start{"taskbar_on_the_right",
              {"--screen", "800x600", "--taskbar", "right:40"},
              {"0 ms SHAppBarMessage(ABM_GETAUTOHIDEBAR) no window edge right -> 0",
               "0 ms SHAppBarMessage(ABM_NEW) \"Bar\" callback 1034",
               "0 ms SHAppBarMessage(ABM_QUERYPOS) \"Bar\" edge right rc (0,0,800,600) -> 1, rc "
               "(0,0,760,600)",
               "0 ms SHAppBarMessage(ABM_SETPOS) \"Bar\" edge right rc (758,0,760,600) -> 1, rc "
               "(758,0,760,600)",
               "0 ms SHAppBarMessage(ABM_SETAUTOHIDEBAR) \"Bar\" edge right lParam 1 -> 1"}}),
    [](const testing::TestParamInfo<Start>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace simdesk_run_test
