// Window messages as records, and window procedures bound to methods of objects.
// MakeObjectInstance hands out one of a pool of compiled window procedures (no executable
// memory is written), each of which calls the method bound to its slot.
#pragma once

#include "forms/Classes.h"
#include "platform/winapi.h"

struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

using TWndMethod = TEvent<TMessage&>;

// The class library's own messages. CM_DIALOGKEY (wParam the virtual key) goes to a form's
// window for Return and Escape pressed anywhere in it, before the focused control sees them; a
// non-zero result means the form used the key.
inline constexpr UINT CM_BASE = 0xB000;
inline constexpr UINT CM_DIALOGKEY = CM_BASE + 5;

// The number of window procedures that can be in use at once: far beyond any real program
// (a form with its controls and timers takes a few) and beyond a simulated desktop of a
// thousand bars of four each. Their slots are taken in blocks as they are needed.
inline constexpr int ObjectInstanceCount = 8192;
inline constexpr int ObjectInstanceBlock = 256;

// A window procedure that fills a TMessage (Result 0), calls `method` with it and returns its
// Result. Throws std::runtime_error when all instances are in use, or for an unassigned method.
WNDPROC MakeObjectInstance(TWndMethod method);
// Gives the instance back; nullptr is ignored. Messages that still reach a given-back
// instance go to DefWindowProcA.
void FreeObjectInstance(WNDPROC instance);
// How many instances are in use (for leak checks).
int ObjectInstancesInUse();

// A hidden top-level window whose messages go to `method`, as AllocateHWnd makes for
// components that need a window of their own (timers, menus, the application).
HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND window);
