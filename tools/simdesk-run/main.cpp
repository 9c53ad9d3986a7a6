// simdesk-run: runs the demonstration program on a simulated desktop, from an input script or
// live in a window of the host.
#include <cstdlib>
#include <iostream>

#include "Options.h"
#include "Run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const char* display = std::getenv("DISPLAY");
    try {
        const auto options = simdesk_run::parseOptions(arguments, display != nullptr && *display);
        return simdesk_run::run(options, simdesk_run::demoProgram(), std::cout, std::cerr);
    } catch (const simdesk_run::OptionError& error) {
        std::cerr << "simdesk-run: " << error.what() << "\n";
        return 2;
    }
}
