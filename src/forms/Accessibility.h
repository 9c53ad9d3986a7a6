// A window's client area for assistive technology: Windows' standard accessible proxy, with a
// role of the window's own. The proxy reads a window of a class it does not know as a plain
// client area; a window that is, say, a toolbar answers WM_GETOBJECT with this and keeps
// everything else of the proxy (its name from the window's text, children, states, places).
#pragma once

#include "platform/winapi.h"

// The answer to WM_GETOBJECT (its wParam and lParam) of a window whose client area has the
// role Role (ROLE_SYSTEM_x): for OBJID_CLIENT the reference that LresultFromObject gives;
// 0 for any other object, or when no proxy can be had, which leaves the question to the
// default handling.
LRESULT AccessibleClientWithRole(HWND Window, WPARAM WParam, LPARAM LParam, LONG Role);
