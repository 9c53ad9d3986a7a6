// The demonstration program's entry: WinMain on Windows; on the simulated desktop, main with
// simdesk-run's command line (a script, or the live window), since nothing else could drive it.
#include "demo/Program.h"
#include "platform/winapi.h"

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return DemoMain();
}
#else
#include "simdesk-run/Host.h"

int main(int argc, char** argv) {
    return simdesk_run::runMain({"slidock-demo", DemoMain, "Bar"}, argc, argv);
}
#endif
