// The bar at every display scale. Its sizes and speeds (Width, Height, WidthOnDesktop,
// HeightOnDesktop, Delta, OpenSpeed, CloseSpeed) keep the values written to them, in units of
// 1/96 inch, and are turned into pixels of the bar's DPI here and nowhere else; at 96 DPI a unit
// is a pixel. The DPI changes with WM_DPICHANGED, or, where the system sends none (Windows 11
// sends none to tool windows such as a bar), when the bar finds its window's DPI changed on a
// move or a change of the display: it then posts the message to itself, so that the form's
// own scaling and the bar's take one road.
#include "slidock/Slidock.h"

// Rounded to the nearest pixel, a half up: 50 units at 120 DPI are 62.5 pixels, so 63. Every
// figure is rounded once, from its own units: a closing step is CloseSpeed div 2 in units,
// then pixels.
int TSlidock::Pixels(int Units) const {
    const int64_t scaled = static_cast<int64_t>(Units) * FDpi;
    const int64_t half = USER_DEFAULT_SCREEN_DPI / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) /
                            USER_DEFAULT_SCREEN_DPI);
}

// The new DPI is the message's own (both words hold it), not the window's as the system
// reports it: a message posted by the bar itself, or by anyone, is taken at its word.
void TSlidock::OwnerDpiChanged(TMessage& Message) {
    Rescale(LOWORD(Message.WParam));
}

// Only a change of the window's DPI as the system reports it counts: a DPI that the bar took
// from a message stays until the system's answer itself changes.
void TSlidock::CheckWindowDpi() {
    const UINT seen = WindowDpi(FForm->Handle());
    if (seen == 0 || seen == FWindowDpi) return;
    FWindowDpi = seen;
    PostMessageA(FForm->Handle(), WM_DPICHANGED, MAKEWPARAM(seen, seen), 0);
}

// An edge bar negotiates its side with the shell afresh at the new scale, open or hidden as it
// stood; a floating bar keeps the place the form took (the suggested rectangle's) and takes its
// desktop size at the new scale. A drag goes on: its next step is judged at the new scale.
void TSlidock::Rescale(UINT Dpi) {
    if (Dpi < 1 || Dpi == FDpi) return;
    FDpi = Dpi;
    if (!FSideApplied || FInDrag) return;  // a first show or the drop sets the side up
    if (FScreenSide == ssOnDesktop) {
        MoveWindow(FForm->Handle(), FForm->Left(), FForm->Top(), Pixels(FWidthOnDesktop),
                   Pixels(FHeightOnDesktop), TRUE);
        KeepOnScreen();
        PaintOwner();
        return;
    }
    ReleaseSide();
    RedockKeepingState();
}
