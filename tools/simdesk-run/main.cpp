// simdesk-run: runs the demonstration program on a simulated desktop, from an input script or
// live in a window of the host; `--remember` is the program's own.
#include "demo/Program.h"
#include "simdesk-run/Host.h"

int main(int argc, char** argv) {
    bool remember = false;
    return simdesk_run::runMain({"simdesk-run",
                                 [&remember] { return DemoMain(remember); },
                                 "Bar",
                                 {{"--remember", "keep the bar's settings between runs",
                                   [&remember] { remember = true; }}}},
                                argc, argv);
}
