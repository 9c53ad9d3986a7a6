// Registers the standard classes with the window manager of the current desktop.
#include "simdesk/controls/StandardControls.h"

#include <stdexcept>
#include <string>

#include "simdesk/controls/ControlClasses.h"
#include "simdesk/controls/ControlWindow.h"

namespace simdesk {

void registerStandardControls() {
    controls::registerButtonClass();
    controls::registerEditClass();
    controls::registerMenuClass();
}

namespace controls {

void registerControlClass(LPCSTR name, WNDPROC procedure, UINT style, int backgroundColor,
                          int slots, LPCSTR cursor) {
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytesFor(slots);
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColor + 1));
    windowClass.lpszClassName = name;
    windowClass.hCursor = LoadCursorA(nullptr, cursor);
    if (RegisterClassA(&windowClass) == 0) {
        throw std::runtime_error(std::string("simdesk: the standard class ") + name +
                                 " could not be registered");
    }
}

}  // namespace controls
}  // namespace simdesk
