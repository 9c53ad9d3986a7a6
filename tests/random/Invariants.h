// What must hold of a bar once a session has settled (buttons up, the pointer away from the
// bar, the clock moved on until the slides have ended), and after its form is gone.
#pragma once

#include <string>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

class TSlidock;

namespace randomsession {

struct Violation {
    std::string kind;    // which rule; a shrunk session must still break the same one
    std::string detail;  // what was seen
};
using Violations = std::vector<Violation>;

// The bar as a session sees it.
struct Subject {
    const simdesk::Desktop* desktop = nullptr;
    const TSlidock* bar = nullptr;  // null once the component is freed
    HWND window = nullptr;          // the bar form's window; null once the form is gone
    HWND formerWindow = nullptr;    // the window the form had, also after it is gone
    bool fullScreenOpen = false;    // another program's full-screen window stops the watch
};

// The slide timer is running (for the settling, which waits until it stops).
bool Sliding(const TSlidock& bar);

// No drag with the button up, no slide running, no capture held; registered with the shell
// exactly while docked on an edge, claiming and standing where the shell's room and the bar's
// sizes put it (hidden when it auto-hides, is not active and no full-screen window has
// stopped its watch), the shell's auto-hide bar of its edge exactly when it auto-hides; on the
// desktop at its desktop size and not wholly off the screen; once the form or the component is
// gone, no registration and no auto-hide place left.
Violations CheckSettled(const Subject& subject);

}  // namespace randomsession
