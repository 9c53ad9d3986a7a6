// The demonstration program's main block: makes the application, creates the bar form, the
// Monitor window and the Options window from their stored designs, in that order, and runs
// the message loop until "Exit". Each call starts afresh and ends with every form destroyed,
// so a host may run it more than once in one process.
#pragma once

int DemoMain();
