// The standard window classes of the simulated desktop: "BUTTON", "EDIT" and the pop-up
// menu's "#32768". They are written against the boundary only, as any Win32 program writes a
// control; each desktop registers them when it is made.
#pragma once

namespace simdesk {

void registerStandardControls();

}  // namespace simdesk
