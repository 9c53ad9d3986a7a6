// Following the owner form: its window procedure is subclassed and its OnMouseDown chained, so
// that every message of the form's window passes the component after the form's own handling.
// The routed messages report moves and activation to the shell, dock the bar when the form is
// shown, answer the shell's notices, take a new DPI, drive the hover and the drag, and tell
// assistive technology that the form is a toolbar.
#include "forms/Accessibility.h"
#include "slidock/Slidock.h"

void TSlidock::HookOwner() {
    if (Owner() == nullptr) return;
    HWND window = FForm->Handle();
    FPrevWndProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    FWndProcInstance = MakeObjectInstance(TWndMethod(this, &TSlidock::OwnerWndProc));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FWndProcInstance));
    FPrevMouseDown = FForm->OnMouseDown();
    FForm->SetOnMouseDown(TMouseEvent(this, &TSlidock::OwnerMouseDown));
}

// A component destroyed with its form has been taken out of the form's list first (no owner),
// after the form's window has gone: nothing is written back to the window, but the instance is
// released and the form gets its OnMouseDown back all the same. A component destroyed alone
// gives the living form back its window procedure too.
void TSlidock::UnhookOwner() {
    if (Owner() != nullptr && FPrevWndProc != nullptr) {
        // Written back blindly, whatever the window holds now.
        SetWindowLongPtrA(FForm->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevWndProc));
    }
    // Only after the window has its old procedure back, so that it never holds a released one.
    if (FWndProcInstance != nullptr) FreeObjectInstance(FWndProcInstance);
    if (FForm != nullptr) FForm->SetOnMouseDown(FPrevMouseDown);
    FPrevMouseDown = TMouseEvent();
    FWndProcInstance = nullptr;
    FPrevWndProc = nullptr;
}

// Keeps no state between calls: the moves and restackings that its actions make come back
// into it, nested, before they return.
void TSlidock::OwnerWndProc(TMessage& Message) {
    if (Owner() == nullptr) return;
    // Read once: no action changes the message number, and the record may be written through.
    const UINT msg = Message.Msg;
    // The shell registration goes while the window still exists, before the form's own
    // handling of its end.
    if (msg == WM_DESTROY) [[unlikely]]
        ReleaseSide();
    if (msg == WM_DPICHANGED) [[unlikely]] {
        // Told while the bar passes another monitor on its way to its place: neither the form
        // nor the bar scales for it (DockOnEdge looks at the DPI once placed).
        if (FPlacing) {
            Message.Result = 0;
            return;
        }
        // The form's own scaling moves it; those moves are not a DPI change of their own.
        FWindowDpi = WindowDpi(FForm->Handle());
    }
    Message.Result =
        CallWindowProcA(FPrevWndProc, FForm->Handle(), msg, Message.WParam, Message.LParam);
    // A form on its way out (its window deactivated, hidden and destroyed inside its
    // destructor) gets no slide step, paint, event or timer start from the bar: its derived
    // part, and what its handlers reach, may be gone already.
    if (FForm->ComponentState().Contains(csDestroying)) return;
    // The result stays what the form's own procedure returned.
    switch (msg) {
        case WM_WINDOWPOSCHANGED:
            OwnerPosChanged();
            break;
        case WM_ACTIVATE:
            OwnerActivate(Message);
            break;
        case AppBarCallbackMessage:
            AppBarCallback(Message);
            break;
        case WM_MOUSEMOVE:
            OwnerMouseMove();
            break;
        case WM_SHOWWINDOW:  // shown or hidden alike; an applied edge side ignores it
            ApplySide();
            break;
        case WM_LBUTTONUP:
            OwnerLButtonUp();
            break;
        case WM_CAPTURECHANGED:
            // After the form's own handling like every other message: the class library
            // releases the capture itself inside its handling of WM_LBUTTONUP (the taker is
            // then 0), and that release must be left to OwnerLButtonUp, which runs once the
            // button message returns; any other loss of the capture ends the drag here.
            OwnerCaptureChanged(Message);
            break;
        case WM_DISPLAYCHANGE:
            OwnerDisplayChanged();
            break;
        case WM_DPICHANGED:
            OwnerDpiChanged(Message);
            break;
        case WM_GETOBJECT:
            // The standard proxy takes the form for a plain client area; a desktop toolbar
            // reads as a toolbar. A form that answers for itself keeps its answer.
            if (Message.Result == 0)
                Message.Result = AccessibleClientWithRole(FForm->Handle(), Message.WParam,
                                                          Message.LParam, ROLE_SYSTEM_TOOLBAR);
            break;
        case WM_KEYDOWN:     // the form itself has the focus
        case CM_DIALOGKEY:   // one of its controls has it
        case WM_SYSKEYDOWN:  // nothing has it: Windows gives keys to the active window so
            if (Message.WParam != VK_ESCAPE) break;
            if (FInDrag) {
                EscapeDrag();
            } else if (EscapeReveal() && msg == CM_DIALOGKEY) {
                Message.Result = 1;  // used: it goes no further
            }
            break;
        default:
            // A registered message has no fixed number.
            if (msg == FTaskbarCreatedMessage && FTaskbarCreatedMessage != 0) ShellRestarted();
            break;
    }
}

void TSlidock::OwnerActivate(TMessage& Message) {
    // Left for another window, the bar is no longer the keyboard's to hide.
    if (LOWORD(Message.WParam) == WA_INACTIVE) FRevealed = false;
    if (FScreenSide == ssOnDesktop) return;
    if (FAutoHide) {
        // The high word (minimised) does not matter.
        if (LOWORD(Message.WParam) != WA_INACTIVE) {
            BeginOpen();
        } else {
            // Inside its WA_INACTIVE the form still is the active window (GetActiveWindow
            // gives it until the message returns), so the check is told that it no longer is.
            CheckPointer(false);
        }
    }
    SHAppBarMessage(ABM_ACTIVATE, &FAppBarData);
}

void TSlidock::AppBarCallback(TMessage& Message) {
    // The shell speaks to the bars registered on its edges. A notice queued before the bar
    // left its edge, or one for a bar never docked, would reshape or restack a form that
    // holds no place there.
    if (!FSideApplied || FScreenSide == ssOnDesktop) return;
    switch (Message.WParam) {
        case ABN_STATECHANGE:
            // The bar makes way for an always-on-top taskbar.
            if ((SHAppBarMessage(ABM_GETSTATE, &FAppBarData) & ABS_ALWAYSONTOP) != 0) {
                Restack(FForm->Handle(), HWND_BOTTOM);
            } else {
                Restack(FForm->Handle(), HWND_TOPMOST);
            }
            break;
        case ABN_POSCHANGED:
            PlaceOnEdge();
            break;
        case ABN_FULLSCREENAPP:
            if (Message.LParam != 0) {
                Restack(FForm->Handle(), HWND_BOTTOM);
                FWatchTimer->SetEnabled(false);
            } else {
                Restack(FForm->Handle(), HWND_TOPMOST);
                FWatchTimer->SetEnabled(true);
            }
            break;
        default:  // ABN_WINDOWARRANGE and anything newer
            break;
    }
}

// Every move, resize or restacking, the component's own included; a drag keeps the shell out
// of it until the drop, and a desktop bar is not the shell's concern. A move may have taken
// the window to a monitor of another DPI.
void TSlidock::OwnerPosChanged() {
    ClipToMonitor();
    if (FInDrag) return;
    if (!FPlacing) CheckWindowDpi();
    if (FScreenSide == ssOnDesktop) return;
    SHAppBarMessage(ABM_WINDOWPOSCHANGED, &FAppBarData);
}
