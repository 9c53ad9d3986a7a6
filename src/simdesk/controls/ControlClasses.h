// The standard classes' registrations, one per class, made by registerStandardControls.
#pragma once

#include "platform/winapi.h"

namespace simdesk::controls {

void registerButtonClass();
void registerEditClass();
void registerMenuClass();

// A class with room for the control's state in its extra bytes and a system-colour
// background. Throws when the window manager refuses the class.
void registerControlClass(LPCSTR name, WNDPROC procedure, UINT style, int backgroundColor);

}  // namespace simdesk::controls
