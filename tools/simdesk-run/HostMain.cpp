// The command line of a hosted program, from argv to the end of its run.
#include <cstdlib>
#include <iostream>

#include "Options.h"
#include "Run.h"
#include "simdesk-run/Host.h"

namespace simdesk_run {

int runMain(const Program& program, int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const char* display = std::getenv("DISPLAY");
    const bool displayPresent = display != nullptr && *display != '\0';
    try {
        std::vector<std::string> own;
        for (const ProgramOption& option : program.options) own.push_back(option.name);
        const auto options = parseOptions(arguments, displayPresent && liveWindowBuilt(), own);
        return run(options, program, std::cout, std::cerr);
    } catch (const OptionError& error) {
        std::cerr << program.name << ": " << error.what() << "\n";
        return 2;
    }
}

}  // namespace simdesk_run
