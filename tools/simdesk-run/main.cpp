// simdesk-run: runs the demonstration program on a simulated desktop, from an input script or
// live in a window of the host.
#include "demo/Program.h"
#include "simdesk-run/Host.h"

int main(int argc, char** argv) {
    return simdesk_run::runMain({"simdesk-run", DemoMain, "Bar"}, argc, argv);
}
