// Closing the hosted program as its user would.
#pragma once

#include <string>

#include "simdesk-run/Host.h"
#include "simdesk/Desktop.h"

namespace simdesk_run {

// Closes the program as its own "Exit" does: WM_CLOSE posted to its main form, which ends the
// message loop. Throws, naming the caption, when no such window is left.
void closeProgram(simdesk::Desktop& desktop, const std::string& mainCaption);

}  // namespace simdesk_run
