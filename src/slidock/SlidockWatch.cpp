// The cursor watch: an auto-hiding bar opens when the pointer reaches it, and closes once the
// pointer is found beyond its inner edge (the side of the form that faces the middle of the
// screen) unless its form is the active window. No message of the form reports the pointer
// leaving it, hence the 500 ms watch timer.
#include "slidock/Slidock.h"

#include <algorithm>

void TSlidock::WatchTimerTick(TObject* /*Sender*/) {
    if (FForm == nullptr) return;
    // GetActiveWindow gives no window while another program's window is active.
    CheckPointer(GetActiveWindow() == FForm->Handle());
}

void TSlidock::CheckPointer(bool FormActive) {
    if (FForm == nullptr || FScreenSide == ssOnDesktop || Designing()) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    // Judged on the form's own bounds as they stand, in one coordinate only. On the left and
    // top the first line outside the form still counts as on the bar; on the right and bottom
    // it is already beyond.
    bool beyond = false;
    switch (FScreenSide) {
        case ssLeft:
            beyond = pointer.x > FForm->Left() + FForm->Width();
            break;
        case ssTop:
            beyond = pointer.y > FForm->Top() + FForm->Height();
            break;
        // A hidden bar with no strip (Delta 0) lies wholly past the screen's last line, which
        // the pointer can still reach: the inner edge is never judged beyond that line.
        case ssRight:
            beyond = pointer.x < std::min<int>(FForm->Left(), MonitorRect().right - 1);
            break;
        default:
            beyond = pointer.y < std::min<int>(FForm->Top(), MonitorRect().bottom - 1);
            break;
    }
    if (beyond) {
        FHoverOpened = false;
        if (!FormActive) BeginClose();
    } else {
        OwnerMouseMove();
    }
}

// One open per stay of the pointer over the bar; only a tick that finds it beyond the inner
// edge allows the next.
void TSlidock::OwnerMouseMove() {
    if (FInDrag) {
        DragTrackingStep();
        return;
    }
    if (!FHoverOpened && FAutoHide) {
        FHoverOpened = true;
        BeginOpen();
    }
}
