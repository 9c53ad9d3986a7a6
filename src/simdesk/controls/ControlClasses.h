// The standard classes' registrations, one per class, made by registerStandardControls.
#pragma once

#include "platform/winapi.h"

namespace simdesk::controls {

void registerButtonClass();
void registerEditClass();
void registerMenuClass();

// A class with `slots` LONG_PTR slots of extra bytes for the control's state and a
// system-colour background. Throws when the window manager refuses the class.
void registerControlClass(LPCSTR name, WNDPROC procedure, UINT style, int backgroundColor,
                          int slots, LPCSTR cursor = IDC_ARROW);

}  // namespace simdesk::controls
