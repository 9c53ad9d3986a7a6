// Watching the pointer for an auto-hiding bar: reaching the bar opens it, and being found past
// the edge that faces the screen's middle closes it, except while the user works in the form
// (it is the active window). The form hears of no pointer leaving it, so a 500 ms timer looks.
#include "slidock/Slidock.h"

#include <algorithm>

void TSlidock::WatchTimerTick(TObject* /*Sender*/) {
    if (FForm == nullptr) return;
    // GetActiveWindow gives no window while another program's window is active.
    CheckPointer(GetActiveWindow() == FForm->Handle());
}

void TSlidock::CheckPointer(bool FormActive) {
    if (FForm == nullptr || FScreenSide == ssOnDesktop || Designing()) return;
    if (PointerBeyond()) {
        FHoverOpened = false;
        if (!FormActive) BeginClose();
    } else {
        OwnerMouseMove();
    }
}

bool TSlidock::PointerBeyond() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    // The form's bounds as they stand now (mid-slide or mid-drag alike), and only the one
    // coordinate across the edge. Left + Width is the column just past a left bar, which still
    // counts as on it; Left is a right bar's own first column, so its outer neighbour does not.
    // A pointer on another monitor is beyond, wherever it stands: past a shared edge, or
    // beside the bar's monitor.
    const RECT monitor = MonitorRect();
    const bool beyond = PtInRect(&monitor, pointer) == FALSE;
    switch (FScreenSide) {
        case ssLeft:
            return beyond || pointer.x > FForm->Left() + FForm->Width();
        case ssTop:
            return beyond || pointer.y > FForm->Top() + FForm->Height();
        // A hidden bar with no strip (Delta 0) lies wholly past the screen's last line, which
        // the pointer can still reach: the inner edge is never judged beyond that line.
        case ssRight:
            return beyond || pointer.x < std::min<int>(FForm->Left(), monitor.right - 1);
        default:
            return beyond || pointer.y < std::min<int>(FForm->Top(), monitor.bottom - 1);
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
        // A bar that still shows (open, or on its way) comes at once, delay or not.
        if (FOpenDelay == 0 || !StandsHidden()) {
            BeginOpen();
        } else {
            BeginOpenDelay();
        }
    }
}
