// The demonstration program's entry: WinMain on Windows, where `/remember` keeps the bar's
// settings between runs; on the simulated desktop, main with simdesk-run's command line (a
// script, or the live window), since nothing else could drive it, and `--remember`.
#include "demo/Program.h"
#include "platform/winapi.h"

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int) {
    return DemoMain(RememberAsked(CommandLine));
}
#else
#include "simdesk-run/Host.h"

int main(int argc, char** argv) {
    bool remember = false;
    return simdesk_run::runMain({"slidock-demo",
                                 [&remember] { return DemoMain(remember); },
                                 "Bar",
                                 {{"--remember", "keep the bar's settings between runs",
                                   [&remember] { remember = true; }}}},
                                argc, argv);
}
#endif
