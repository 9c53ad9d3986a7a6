// Running a program on the simulated desktop with simdesk-run's command line: the screen and
// its taskbar, an input script, screenshots, a trace and the live window. A program's own
// host build calls it from main:
//
//     int main(int argc, char** argv) {
//         return simdesk_run::runMain({"my-bar", MyMain, "My bar"}, argc, argv);
//     }
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace simdesk_run {

// An option of the program's own (`--remember`), taken on the host's command line beside the
// host's options and listed by --help.
struct ProgramOption {
    std::string name;
    std::string help;             // one line
    std::function<void()> given;  // called before the main block when the option is given
};

struct Program {
    std::string name;           // the command's name, in --help and in its messages
    std::function<int()> main;  // the main block; returns when the program ends
    // Closing this window ends the program (it is the main form); the hosts find it among the
    // program's own top-level windows by its caption.
    std::string mainCaption;
    std::vector<ProgramOption> options = {};  // defaulted, so that {name, main, caption} still fits
};

// Reads the options from argv[1] on (see --help) and runs the program's main block on a fresh
// simulated desktop: under the input script, or live in a window when a display is present
// and no script is given. With neither it says so and returns without starting the program.
// Returns the exit code: the program's own, 2 for a command line or a script that cannot be
// run, 1 when the run failed.
int runMain(const Program& program, int argc, char** argv);

}  // namespace simdesk_run
