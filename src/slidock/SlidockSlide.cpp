// The slide between the open and the hidden place: the first step at once, one more at each
// tick of the 10 ms slide timer, the last one clamped to the target, then the restacking and
// the arrival event.
#include "slidock/Slidock.h"

namespace {

bool Sideways(TScreenSide Side) {
    return Side == ssLeft || Side == ssRight;
}

}  // namespace

void TSlidock::BeginOpen() {
    CancelOpenDelay();
    if (FInDrag || FScreenSide == ssOnDesktop) return;
    FOpening = true;
    const int openStep = Pixels(FOpenSpeed);
    FStep = (FScreenSide == ssLeft || FScreenSide == ssTop) ? openStep : -openStep;
    // The first step now, through the timer's own handler.
    const TNotifyEvent step = FSlideTimer->OnTimer();
    if (step.Assigned()) step(nullptr);
}

void TSlidock::BeginClose() {
    CancelOpenDelay();
    if (FInDrag || FScreenSide == ssOnDesktop) return;
    FOpening = false;
    const int closeStep = Pixels(FCloseSpeed / 2);
    FStep = (FScreenSide == ssLeft || FScreenSide == ssTop) ? -closeStep : closeStep;
    SinkIfHidden();
    const TNotifyEvent step = FSlideTimer->OnTimer();
    if (step.Assigned()) step(nullptr);
}

// A slide that runs when a drag begins goes on: only starting one is refused during a drag.
void TSlidock::SlideTimerTick(TObject* /*Sender*/) {
    if (FForm == nullptr || Designing()) return;
    if (FOpenPending) {
        OpenDelayTick();
        return;
    }
    // Starts the timer for a first step; a running timer is not restarted.
    FSlideTimer->SetEnabled(true);
    SlideTo((Sideways(FScreenSide) ? FForm->Left() : FForm->Top()) + FStep);
}

void TSlidock::SlideTo(int NewPos) {
    if (FScreenSide == ssOnDesktop) return;
    // Arrival is judged from the proposed place, equality included.
    bool arrived = false;
    switch (FScreenSide) {
        case ssLeft:
            arrived = FOpening ? NewPos >= FOpenLeft : NewPos <= FHiddenLeft;
            break;
        case ssTop:
            arrived = FOpening ? NewPos >= FOpenTop : NewPos <= FHiddenTop;
            break;
        case ssRight:
            arrived = FOpening ? NewPos <= FOpenLeft : NewPos >= FHiddenLeft;
            break;
        default:
            arrived = FOpening ? NewPos <= FOpenTop : NewPos >= FHiddenTop;
            break;
    }
    int position = NewPos;
    if (arrived) {
        if (Sideways(FScreenSide)) {
            position = FOpening ? FOpenLeft : FHiddenLeft;
        } else {
            position = FOpening ? FOpenTop : FHiddenTop;
        }
        FSlideTimer->SetEnabled(false);
    } else {
        FSlideMoved = true;
    }

    // Also on arrival, when the form already stands at the target.
    if (Sideways(FScreenSide)) {
        MoveWindow(FForm->Handle(), position, FForm->Top(), FForm->Width(), FForm->Height(), TRUE);
    } else {
        MoveWindow(FForm->Handle(), FForm->Left(), position, FForm->Width(), FForm->Height(), TRUE);
    }

    // The arrival event only for a slide that moved the form, or after one whose arrival went
    // unreported for want of a handler.
    if (arrived && FOpening) {
        Restack(FAppBarData.hWnd, HWND_TOPMOST);
        if (FSlideMoved && FOnOpened.Assigned()) {
            FOnOpened(this);
            FSlideMoved = false;
        }
    } else if (arrived) {
        SinkIfHidden();
        if (FSlideMoved && FOnClosed.Assigned()) {
            FOnClosed(this);
            FSlideMoved = false;
        }
    }
    PaintOwner();
}

void TSlidock::PaintOwner() {
    const TNotifyEvent paint = FForm->OnPaint();
    if (paint.Assigned()) paint(nullptr);
}
