// A probe's input on the simulated desktop: the desktop's own input, left in the queue for
// the probe to take (the desktop holds what it would otherwise dispatch at once).
#include "ProbeLog.h"
#include "simdesk/Desktop.h"

namespace probe {
namespace {

simdesk::Desktop& desktop() {
    simdesk::Desktop& current = simdesk::Desktop::current();
    current.setDispatchAtOnce(false);
    return current;
}

simdesk::MouseButton mouseButton(int button) {
    return button == 3 ? simdesk::MouseButton::right : simdesk::MouseButton::left;
}

}  // namespace

void useInjector(const std::string&) {}

void moveTo(int x, int y) {
    desktop().movePointer(x, y);
}

void buttonDown(int button) {
    desktop().press(mouseButton(button));
}

void buttonUp(int button) {
    desktop().release(mouseButton(button));
}

void keyDown(UINT virtualKey) {
    desktop().keyDown(virtualKey);
}

void keyUp(UINT virtualKey) {
    desktop().keyUp(virtualKey);
}

}  // namespace probe
