// Window longs and subclassing: what GetWindowLongPtrA and SetWindowLongPtrA answer for the
// procedure, styles, owner and user data, how a replaced procedure chains to the previous one
// with CallWindowProcA, and which styles the system keeps for itself.
#include "ProbeLog.h"

namespace {

// The procedure that subclassProc replaced. It is set from SetWindowLongPtrA's return value, used
// for every chained call, and put back by runProbe.
WNDPROC previous = nullptr;

// Alters WM_APP+1 on the way in and on the way out: a sent 7 is logged here as 7, reaches the
// previous procedure as 8, and an answer n returns to the sender as n + 100. Both changes show in
// the log, so it proves the chain was passed in each direction.
LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP + 1) {
        probe::log("%s subclass sees WM_APP+1 %lu", probe::nameOf(window).c_str(),
                   static_cast<unsigned long>(wParam));
        return CallWindowProcA(previous, window, message, wParam + 1, lParam) + 100;
    }
    // Everything else passes through unchanged. CallWindowProcA is needed instead of a direct call
    // because the stored value may be a special handle rather than a function's address.
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

const char* flag(LONG_PTR value, LONG_PTR bit) {
    return (value & bit) != 0 ? "1" : "0";
}

// Reads both style longs afresh on each call, so successive lines show what the calls between them
// changed.
void logStyles(HWND window) {
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    probe::log("%s visible=%s disabled=%s popup=%s topmost=%s toolwindow=%s",
               probe::nameOf(window).c_str(), flag(style, WS_VISIBLE), flag(style, WS_DISABLED),
               flag(style, WS_POPUP), flag(exStyle, WS_EX_TOPMOST),
               flag(exStyle, WS_EX_TOOLWINDOW));
}

}  // namespace

void runProbe() {
    probe::watch(WM_APP + 1, "WM_APP+1");
    const HWND a = probe::makeWindow("A", WS_EX_TOOLWINDOW, WS_POPUP, 10, 10, 100, 100);
    // The last argument makes A the owner of O, which the owner queries further down ask about.
    const HWND o = probe::makeWindow("O", 0, WS_POPUP, 200, 10, 100, 100, a);
    probe::setQuiet(true);
    probe::log("-- answers");
    // Sent before the subclass is in place, as the base to compare the next two answers with.
    probe::log("SendMessageA WM_APP+1 7 answered %ld",
               static_cast<long>(SendMessageA(a, WM_APP + 1, 7, 0)));
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    probe::setQuiet(false);
    probe::log("-- subclassed");
    probe::log("GWLP_WNDPROC is the subclass: %d",
               GetWindowLongPtrA(a, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(subclassProc));
    probe::log("SendMessageA WM_APP+1 7 answered %ld",
               static_cast<long>(SendMessageA(a, WM_APP + 1, 7, 0)));
    // From here messages reach the first procedure directly again, so the next send should be
    // answered as the one before subclassing was.
    SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    probe::log("-- restored");
    probe::log("SendMessageA WM_APP+1 7 answered %ld",
               static_cast<long>(SendMessageA(a, WM_APP + 1, 7, 0)));

    probe::log("-- user data and owner");
    // SetWindowLongPtrA returns the value it replaces, so this logs what was there before 42; the
    // next line reads the 42 back.
    probe::log("GWLP_USERDATA set returned %ld",
               static_cast<long>(SetWindowLongPtrA(a, GWLP_USERDATA, 42)));
    probe::log("GWLP_USERDATA %ld", static_cast<long>(GetWindowLongPtrA(a, GWLP_USERDATA)));
    // For a top-level window, GWLP_HWNDPARENT holds the owner, not a parent, so it should name the
    // same window as GW_OWNER. GetParent also gives the owner for a popup such as O.
    probe::log("O's GWLP_HWNDPARENT %s, GW_OWNER %s",
               probe::nameOf(reinterpret_cast<HWND>(GetWindowLongPtrA(o, GWLP_HWNDPARENT))).c_str(),
               probe::nameOf(GetWindow(o, GW_OWNER)).c_str());
    probe::log("O's GetParent %s", probe::nameOf(GetParent(o)).c_str());

    // Owned windows take part in their owner's stacking; here A owns none any more.
    probe::setQuiet(true);
    DestroyWindow(o);
    probe::log("-- styles");
    logStyles(a);
    // No style bit is written directly from here on. ShowWindow sets WS_VISIBLE, EnableWindow
    // switches WS_DISABLED, and SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST switches
    // WS_EX_TOPMOST. The last two calls undo the disabling and the topmost place, so only the
    // visible bit should still differ from the first line.
    ShowWindow(a, SW_SHOWNA);
    EnableWindow(a, FALSE);
    logStyles(a);
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    logStyles(a);
    EnableWindow(a, TRUE);
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    logStyles(a);
    DestroyWindow(a);
}
