// The program that simdesk-run hosts: its main block, and how to close it as its user would.
#pragma once

#include <functional>
#include <string>

#include "simdesk/Desktop.h"

namespace simdesk_run {

struct Program {
    std::function<int()> main;  // the main block; returns when the program ends
    // Closing this window ends the program (it is the main form); the hosts find it among the
    // program's own top-level windows by its caption.
    std::string mainCaption;
};

// The demonstration program: its main block, closed through its bar form "Bar".
Program demoProgram();

// Closes the program as its own "Exit" does: WM_CLOSE posted to its main form, which ends the
// message loop. Throws, naming the caption, when no such window is left.
void closeProgram(simdesk::Desktop& desktop, const std::string& mainCaption);

}  // namespace simdesk_run
