// Script commands that find their way by what the screen shows: clicks on a control by its
// text, waits until a text or a window shows, and the controls that `dump` lists; played on
// the demonstration.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>

#include "RunCapture.h"
#include "Script.h"
#include "ScriptDriver.h"

namespace simdesk_run_test {
namespace {

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of the first dump, controls included.
std::vector<std::string> firstDump(const std::string& out) {
    std::vector<std::string> result;
    bool inDump = false;
    for (const std::string& line : lines(out)) {
        if (line.rfind("# dump at ", 0) == 0) {
            if (inDump) break;
            inDump = true;
        } else if (inDump) {
            result.push_back(line);
        }
    }
    return result;
}

// The milliseconds of the first dump's heading.
uint64_t firstDumpTime(const std::string& out) {
    const size_t at = out.find("# dump at ");
    return at == std::string::npos ? 0 : std::stoull(out.substr(at + 10));
}

// The demonstration played under a script from a file of that name.
Captured play(const std::string& name, const std::string& script) {
    return runDemo({"--script", writeScript(name, script)});
}

TEST(ScriptCommands, WaitUntilATextShowsLetsTheVirtualClockRun) {
    const Captured run = play("wait.script",
                              "wait 100\nclick \"Monitor\"\nwait until window \"Monitor\"\n"
                              "move 500 600\nwait until \"Close\"\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    // The bar hid once the pointer had left it with the Monitor window active; the wait
    // lasted until the Monitor window's state label said so.
    EXPECT_TRUE(
        holds(firstDump(run.out),
              "\"Monitor\" (165, 87, 545, 185) topmost active \"State:\" \"Right\" \"Close\""))
        << run.out;
    EXPECT_GT(firstDumpTime(run.out), 0u);
    EXPECT_LT(firstDumpTime(run.out), simdesk_run::kDefaultUntilMs);
}

TEST(ScriptCommands, ClickByTextAndDumpTheControls) {
    const Captured run = play("controls.script",
                              "wait 100\nclick \"Options\" in \"Bar\"\n"
                              "wait until window \"Options\"\n"
                              "click \"AutoHide\" in \"Options\"\ndump\n");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto dump = firstDump(run.out);
    for (const char* control : {
             "    BUTTON \"AutoHide\" (478, 438, 559, 455) unchecked",
             "    BUTTON \"Moveable\" (598, 438, 695, 455) checked",
             "    BUTTON \"Apply\" (518, 382, 593, 407)",
             "    EDIT \"14\" (630, 262, 751, 288)",
             "    BUTTON \"Monitor\" (978, 56, 1024, 76)",
         })
        EXPECT_TRUE(holds(dump, control)) << control << " is not in\n" << run.out;
}

// As the accessibility settings switch it, at once, the windows told and repainted.
TEST(ScriptCommands, ContrastSwitchesTheUsersSetting) {
    simdesk::Desktop desktop;
    std::ostringstream dumps;
    simdesk_run::ScriptDriver driver(
        simdesk_run::parseScript("contrast black\ncontrast off\n", "contrast.script", 1024, 768),
        "contrast.script", "Bar", dumps, "");
    ASSERT_TRUE(driver.feed(desktop));
    EXPECT_EQ(desktop.highContrast(), simdesk::HighContrastScheme::black);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    ASSERT_TRUE(driver.feed(desktop));
    EXPECT_EQ(desktop.highContrast(), std::nullopt);
}

struct Unplayable {
    const char* name;
    const char* script;
    std::string message;  // after "simdesk-run: SCRIPT:"
};

void PrintTo(const Unplayable& c, std::ostream* os) {
    *os << c.name;
}

class UnplayableCommands : public testing::TestWithParam<Unplayable> {};

TEST_P(UnplayableCommands, EndTheRunNamingTheLineAndWhatIsMissing) {
    const std::string script = writeScript("unplayable.script", GetParam().script);
    const Captured run = runDemo({"--script", script});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "simdesk-run: " + script + ":" + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Script, UnplayableCommands,
    testing::Values(Unplayable{"no_such_control", "wait 100\nclick \"Quit\"\n",
                               "2: no visible control shows \"Quit\""},
                    Unplayable{"window_not_shown", "click \"Apply\" in \"Options\"\n",
                               "1: no visible window \"Options\""},
                    Unplayable{"not_in_that_window",
                               "wait 100\nclick \"Monitor\"\nwait until window \"Monitor\"\n"
                               "click \"Buy\" in \"Monitor\"\n",
                               "4: no visible control shows \"Buy\" in \"Monitor\""},
                    Unplayable{"several_controls",
                               "wait 100\nclick \"Options\"\nwait until window \"Options\"\n"
                               "click \"50\" in \"Options\"\n",
                               "4: 2 visible controls show \"50\" in \"Options\""},
                    Unplayable{"control_off_the_screen",
                               "wait 100\nclick \"Monitor\"\nmove 500 600\nwait until \"Close\"\n"
                               "click \"Buy\"\n",
                               "5: the middle of the control \"Buy\" (1039, 26) is off the screen"},
                    Unplayable{"text_never_shown", "wait until \"Sold\" 200\n",
                               "1: \"Sold\" did not show within 200 ms"},
                    Unplayable{"window_never_shown", "wait 50\nwait until window \"Monitor\" 0\n",
                               "2: no window \"Monitor\" showed within 0 ms"}),
    [](const testing::TestParamInfo<Unplayable>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace simdesk_run_test
