// What a screen reader is told of windows that say nothing of themselves: the standard proxy's
// role and name for the client area of a plain window, a push button and a check box
// (AccessibleObjectFromWindow, OBJID_CLIENT), and what a window's own answer to WM_GETOBJECT
// gives in its place, with COM on the thread and without.
#include "AccessibleAnswer.h"
#include "ProbeLog.h"

namespace {

WNDPROC previous = nullptr;
HWND stand = nullptr;  // the window whose standard proxy A answers with

// A answers for its client area with the standard proxy of `stand`, and logs what making the
// reference gave.
LRESULT CALLBACK answeringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
        return CallWindowProcA(previous, window, message, wParam, lParam);
    IAccessible* object = nullptr;
    const HRESULT made = CreateStdAccessibleObject(stand, OBJID_CLIENT, IID_IAccessible,
                                                   reinterpret_cast<void**>(&object));
    if (FAILED(made)) {
        probe::log("%s answers WM_GETOBJECT: no proxy, 0x%08lx", probe::nameOf(window).c_str(),
                   static_cast<unsigned long>(made));
        return 0;
    }
    const LRESULT reference = LresultFromObject(IID_IAccessible, wParam, object);
    object->Release();
    if (reference > 0) {
        probe::log("%s answers WM_GETOBJECT: a reference", probe::nameOf(window).c_str());
    } else {
        probe::log("%s answers WM_GETOBJECT: LresultFromObject failed 0x%08lx",
                   probe::nameOf(window).c_str(),
                   static_cast<unsigned long>(static_cast<DWORD>(reference)));
    }
    return reference > 0 ? reference : 0;
}

void logClient(HWND window) {
    const AccessibleAnswer answer = AskAccessible(window);
    if (FAILED(answer.found)) {
        probe::log("%s: no object, 0x%08lx", probe::nameOf(window).c_str(),
                   static_cast<unsigned long>(answer.found));
        return;
    }
    probe::log("%s: role 0x%lx (0x%08lx), name \"%s\" (0x%08lx)", probe::nameOf(window).c_str(),
               static_cast<long>(answer.role), static_cast<unsigned long>(answer.roleResult),
               answer.name.c_str(), static_cast<unsigned long>(answer.nameResult));
}

HWND makeControl(const char* name, const char* text, DWORD style, HWND parent, int y) {
    const HWND control = CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, y,
                                         80, 24, parent, nullptr, nullptr, nullptr);
    probe::name(control, name);
    return control;
}

}  // namespace

void runProbe() {
    const HWND a = probe::makeWindow("A", 0, WS_POPUP | WS_VISIBLE, 10, 10, 200, 200);
    SetWindowTextA(a, "Bar");
    const HWND b = makeControl("B", "Mon&itor", BS_PUSHBUTTON, a, 10);
    const HWND c = makeControl("C", "AutoHide", BS_AUTOCHECKBOX, a, 40);
    probe::pump();
    probe::setQuiet(true);
    probe::log("-- the standard proxy");
    logClient(a);
    logClient(b);
    logClient(c);

    stand = b;
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(answeringProc)));
    probe::log("-- A's own answer, without COM");
    logClient(a);
    probe::log("-- A's own answer, with COM");
    probe::log("CoInitializeEx 0x%08lx",
               static_cast<unsigned long>(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    logClient(a);
    CoUninitialize();
    SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    probe::setQuiet(false);
    DestroyWindow(a);
}
