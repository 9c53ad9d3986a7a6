// The simdesk-run executable as a person calls it: a script or a command line that cannot be
// run stops it before the program starts, with a message naming the line or the option.
#include <gtest/gtest.h>

#include <ostream>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunCapture.h"

namespace simdesk_run_test {
namespace {

struct Exited {
    int code = -1;
    std::string out;
    std::string err;
};

std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// DISPLAY is cleared, unless `environment` says otherwise, so that no run falls back to the
// live window.
Exited runExecutable(const std::string& arguments, const std::string& executable = SIMDESK_RUN_EXE,
                     const std::string& environment = "env -u DISPLAY") {
    const std::string out = scratch("out");
    const std::string err = scratch("err");
    const std::string command =
        environment + " '" + executable + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Exited exited;
    exited.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    exited.out = contents(out);
    exited.err = contents(err);
    return exited;
}

// `arguments` and `message` say SCRIPT where the path of the test's script goes.
struct Refused {
    const char* name;
    std::string arguments;
    std::string message;  // the whole of standard error
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

std::string withScript(std::string text, const std::string& script) {
    for (size_t at = text.find("SCRIPT"); at != std::string::npos;
         at = text.find("SCRIPT", at + script.size()))
        text.replace(at, 6, script);
    return text;
}

class ExecutableRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ExecutableRefuses, WithExitCodeTwoAndTheCause) {
    const std::string script =
        writeScript("bad.script", "wait 100\n# hover\nmove 1023 400 100\nhover 1023 400\n");
    const Exited exited = runExecutable(withScript(GetParam().arguments, "'" + script + "'"));
    EXPECT_EQ(exited.code, 2);
    EXPECT_EQ(exited.out, "");
    EXPECT_EQ(exited.err, withScript(GetParam().message, script));
}

INSTANTIATE_TEST_SUITE_P(
    Simdesk, ExecutableRefuses,
    testing::Values(
        Refused{"script_error", "--script SCRIPT",
                "simdesk-run: SCRIPT:4: unknown command \"hover\"\n"},
        Refused{"point_off_a_smaller_screen", "--screen 800x600 --script SCRIPT",
                "simdesk-run: SCRIPT:3: X must be a whole number from 0 to 799, not \"1023\"\n"},
        Refused{"unknown_option", "--sreen 800x600",
                "simdesk-run: unknown option \"--sreen\" (see --help)\n"},
        Refused{"missing_script", "--script /nonexistent/tour.script",
                "simdesk-run: /nonexistent/tour.script: cannot be read: No such file or "
                "directory\n"},
        Refused{"directory_as_script", "--script /",
                "simdesk-run: /: is a directory, not a script\n"},
        Refused{"nothing_to_drive_it", "",
                "simdesk-run: nothing would drive the program: give --script FILE, or --live "
                "with a display (DISPLAY is not set)\n"}),
    [](const testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// The demonstration's own host build takes the same command line, so it too says what is
// missing instead of running unseen forever.
TEST(DemoExecutable, WithNothingToDriveItSaysSoUnderItsOwnName) {
    const Exited exited = runExecutable("", SLIDOCK_DEMO_EXE);
    EXPECT_EQ(exited.code, 2);
    EXPECT_EQ(exited.err,
              "slidock-demo: nothing would drive the program: give --script FILE, or --live "
              "with a display (DISPLAY is not set)\n");
    EXPECT_EQ(
        runExecutable("--help", SLIDOCK_DEMO_EXE).out.rfind("usage: slidock-demo [options]\n", 0),
        0u);
}

// A DISPLAY left over from a closed session: the program says so under its own name, as a
// command line that cannot be run, and nothing else reports on standard error.
TEST(DemoExecutable, WithADisplayThatCannotBeOpenedSaysSoUnderItsOwnName) {
    const Exited exited = runExecutable("", SLIDOCK_DEMO_EXE,
                                        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:64999");
    EXPECT_EQ(exited.code, 2);
    const std::string expected = simdesk_run::liveWindowBuilt()
                                     ? "slidock-demo: no display to show the live window on ("
                                     : "slidock-demo: this build has no live window";
    EXPECT_EQ(exited.err.rfind(expected, 0), 0u) << exited.err;
    // SDL's Wayland driver, tried after X, complained of XDG_RUNTIME_DIR on its own.
    EXPECT_EQ(exited.err.find("XDG_RUNTIME_DIR"), std::string::npos) << exited.err;
}

// A folder for the shots that cannot be made stops the run before the program starts; a shot
// whose own folder cannot be made stops it at its line, and the trace up to there is kept.
TEST(Executable, ShotsThatCannotBeWrittenAreReportedWithTheirPlaceAndKeepTheTrace) {
    const std::string script = writeScript("shot.script", "wait 100\nshot blocked/a.png\n");
    const std::string shots = scratch("shots");
    std::filesystem::create_directories(shots);
    std::ofstream(shots + "/blocked") << "a file";
    const Exited refused =
        runExecutable("--script '" + script + "' --shots '" + shots + "/blocked/x'");
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.err, "simdesk-run: --shots " + shots +
                               "/blocked/x: cannot be made a folder (Not a directory)\n");
    EXPECT_EQ(refused.out, "");

    const Exited exited = runExecutable("--script '" + script + "' --shots '" + shots + "'");
    EXPECT_EQ(exited.code, 1);
    const std::string expected =
        "simdesk-run: " + script + ":2: cannot write " + shots + "/blocked/a.png: ";
    EXPECT_EQ(exited.err.rfind(expected, 0), 0u) << exited.err;
    EXPECT_NE(contents(shots + "/trace.txt").find("ABM_NEW"), std::string::npos);
}

}  // namespace
}  // namespace simdesk_run_test
