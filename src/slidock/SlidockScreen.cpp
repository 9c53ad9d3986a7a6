// What changes under a docked bar: the screen's size or the arrangement of the monitors
// (WM_DISPLAYCHANGE) and the shell, which
// forgets every desktop toolbar when it starts again and says so with the registered message
// "TaskbarCreated". An edge bar docks afresh on the screen as it now is, staying open or hidden
// as it was; a floating bar is only kept on the screen. A drag under way is called off first.
#include "slidock/Slidock.h"

// A bar not yet shown docks on the new screen at its first show. An edge bar whose monitor
// has gone takes the same edge of the primary; one whose monitor was moved or resized docks
// on it as it now stands.
void TSlidock::OwnerDisplayChanged() {
    if (!MonitorPresent()) FMonitorDevice.clear();
    CheckWindowDpi();
    if (!FSideApplied) return;
    CancelDrag();
    if (FScreenSide == ssOnDesktop) {
        KeepOnScreen();
        return;
    }
    ReleaseSide();
    RedockKeepingState();
}

// The shell that started again knows nothing of the old registration, so there is nothing to
// remove: the bar registers and claims its side as on a first show. A desktop bar has no
// registration to renew.
void TSlidock::ShellRestarted() {
    if (!FSideApplied || FScreenSide == ssOnDesktop) return;
    CancelDrag();
    FSideApplied = false;
    RedockKeepingState();
}

// The timers keep running as they were and no side is reported: the side has not changed.
void TSlidock::RedockKeepingState() {
    // Open, or on its way open: an auto-hiding bar stays so.
    const bool open = FOpening;
    DockOnEdge();
    if (!FAutoHide) {
        Restack(FAppBarData.hWnd, HWND_TOPMOST);
    } else if (open) {
        StandOpen();
    } else {
        SinkIfHidden();
    }
}

void TSlidock::StandOpen() {
    FOpening = true;
    if (FScreenSide == ssLeft || FScreenSide == ssRight) {
        MoveWindow(FForm->Handle(), FOpenLeft, FForm->Top(), FForm->Width(), FForm->Height(), TRUE);
    } else {
        MoveWindow(FForm->Handle(), FForm->Left(), FOpenTop, FForm->Width(), FForm->Height(), TRUE);
    }
    Restack(FAppBarData.hWnd, HWND_TOPMOST);
    PaintOwner();
}
