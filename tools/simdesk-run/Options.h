// The command line of simdesk-run: the simulated screen or monitors, its taskbar, the input script,
// where screenshots go, a live trace and the live window.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "simdesk/Desktop.h"

namespace simdesk_run {

struct Options {
    int screenWidth = 1024;
    int screenHeight = 768;
    std::vector<simdesk::Monitor> moreMonitors;  // beside the primary (--monitors)
    std::optional<simdesk::Taskbar> taskbar;     // none unless asked for
    int dpi = 96;                                // the system's and the screen's
    std::string scriptPath;                      // empty: no script
    std::string shotsDir;                        // empty: shots go where the script names them
    bool trace = false;
    bool live = false;
    bool help = false;
    std::vector<std::string> programOptions;  // the program's own options given, in order
};

// A command line that cannot be run; the message names the option and the cause.
class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `displayPresent` decides the default of --live: a person at a display who gives no script
// wants to see the program. `programOptions` names the options of the program's own.
Options parseOptions(const std::vector<std::string>& arguments, bool displayPresent,
                     const std::vector<std::string>& programOptions = {});

// The host's options, then the program's own, each as "NAME  HELP".
std::string usage(const std::string& programName,
                  const std::vector<std::pair<std::string, std::string>>& programOptions = {});

simdesk::DesktopConfig desktopConfig(const Options& options);

}  // namespace simdesk_run
