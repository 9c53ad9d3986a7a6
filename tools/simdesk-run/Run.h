// One run of simdesk-run: a simulated desktop made current, the hosted program's main block
// run on it under the script's or the live window's driver, and what the run keeps.
#pragma once

#include <ostream>
#include <stdexcept>

#include "Options.h"
#include "Program.h"

namespace simdesk_run {

// No display for the live window: like a command line that cannot be run, the run does not
// start (code 2).
class NoDisplay : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Returns the process's exit code: the program's own, or 2 for a command line or script that
// cannot be run, 1 when the run failed. Dumps, shots and the trace go to `out`, problems to
// `err`.
int run(const Options& options, const Program& program, std::ostream& out, std::ostream& err);

// Whether this build has the live window (it needs SDL2).
bool liveWindowBuilt();

}  // namespace simdesk_run
