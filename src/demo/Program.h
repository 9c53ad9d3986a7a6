// The demonstration program's main block: makes the application, creates the bar form, the
// Monitor window and the Options window from their stored designs, in that order, and runs
// the message loop until "Exit". Each call starts afresh and ends with every form destroyed,
// so a host may run it more than once in one process.
#pragma once

// By default the program keeps nothing between runs: every value starts from the stored
// designs. Asked to remember (`/remember` on Windows), it restores the bar's settings before
// the bar is first shown, shows them in the Options window and writes them as they change.
int DemoMain(bool RememberSettings = false);

// Whether a Windows command line (the part after the program's name) holds `/remember`, as a
// word of its own in any case, quoted or not.
bool RememberAsked(const char* CommandLine);
