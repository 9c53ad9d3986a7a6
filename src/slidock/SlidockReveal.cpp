// Revealing the bar from the keyboard: the program binds a key of its choice to Reveal, which
// opens a hidden bar and puts the user in it, on its first control; Escape leaves it as it was
// found, hidden again, with the activation back where it came from.
#include "slidock/Slidock.h"

// Windows lets a program that has just taken a hot key bring its window to the foreground, as
// the activation asks.
void TSlidock::Reveal() {
    if (FForm == nullptr || Designing()) return;
    const HWND form = FForm->Handle();
    const HWND before = GetForegroundWindow();
    if (!FRevealed) FRevealReturn = before != form ? before : nullptr;
    FHoverOpened = true;
    // Activated, an auto-hiding bar slides open by itself (OwnerActivate); the open is asked for
    // here only when that did not start it, so that it does not go at twice its speed.
    SetForegroundWindow(form);
    FRevealed = true;
    if (FAutoHide && FScreenSide != ssOnDesktop && !(FOpening && FSlideTimer->Enabled()))
        BeginOpen();
    FForm->SelectNext(true);
}

// Given back before the close, so that the form's deactivation finds it no longer revealed.
// A pointer resting on the bar does not hold it open: the user asked for it to go.
bool TSlidock::EscapeReveal() {
    if (!FRevealed) return false;
    FRevealed = false;
    const HWND back = FRevealReturn;
    FRevealReturn = nullptr;
    if (back != nullptr && IsWindow(back) && IsWindowVisible(back)) SetForegroundWindow(back);
    if (FAutoHide && FScreenSide != ssOnDesktop && (FOpening || !FSlideTimer->Enabled()))
        BeginClose();
    return true;
}
