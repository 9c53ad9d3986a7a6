// The open delay: a hidden bar whose strip the pointer touches opens only once the pointer has
// rested on it for OpenDelay milliseconds, so that a pointer passing the edge on its way
// elsewhere reveals nothing. The idle slide timer looks at the pointer every 10 ms meanwhile:
// the form hears of no pointer leaving it, and a pointer found beyond calls the open off.
#include "slidock/Slidock.h"

void TSlidock::BeginOpenDelay() {
    FOpenPending = true;
    FOpenPendingSince = GetTickCount();
    FSlideTimer->SetEnabled(true);
}

// The slide timer's tick while an open waits. The tick count wraps after 49 days; the
// unsigned difference does not mind.
void TSlidock::OpenDelayTick() {
    if (FScreenSide == ssOnDesktop || !FAutoHide || FInDrag || PointerBeyond()) {
        CancelOpenDelay();
        FHoverOpened = false;
        return;
    }
    if (GetTickCount() - FOpenPendingSince < FOpenDelay) return;
    BeginOpen();
}

// A slide of either way calls a waiting open off; the slide's first step starts the timer again.
void TSlidock::CancelOpenDelay() {
    if (!FOpenPending) return;
    FOpenPending = false;
    FSlideTimer->SetEnabled(false);
}

bool TSlidock::StandsHidden() const {
    if (FScreenSide == ssOnDesktop || FSlideTimer->Enabled()) return false;
    if (FScreenSide == ssLeft || FScreenSide == ssRight) return FForm->Left() == FHiddenLeft;
    return FForm->Top() == FHiddenTop;
}
