// TSlidock's creation and destruction, its published properties and their registration for
// stored designs, and the re-application of the side after a property has changed.
#include "slidock/Slidock.h"

#include "forms/Registry.h"

// The shell checks the record's size: 36 bytes on the 32-bit build, 48 on the 64-bit one.
static_assert(sizeof(void*) != 4 || sizeof(APPBARDATA) == 36);
static_assert(sizeof(void*) != 8 || sizeof(APPBARDATA) == 48);

TSlidock::TSlidock(TComponent* AOwner) : TComponent(AOwner) {
    FAppBarData.cbSize = sizeof(APPBARDATA);
    FAppBarData.uCallbackMessage = AppBarCallbackMessage;
    // A failed cast leaves the constructor by an exception, and the TComponent part, already
    // entered in the owner's list, takes itself out again.
    FForm = As<TForm>(AOwner);
    if (Designing()) FForm = nullptr;
    if (FForm == nullptr) return;

    // Asking for the handle makes the form's window now, while the form is still loading.
    FAppBarData.hWnd = FForm->Handle();
    FDpi = WindowDpi(FAppBarData.hWnd);
    FWindowDpi = FDpi;
    FTaskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");
    FSlideTimer = std::make_unique<TTimer>(nullptr);
    FSlideTimer->SetOnTimer(TNotifyEvent(this, &TSlidock::SlideTimerTick));
    FWatchTimer = std::make_unique<TTimer>(nullptr);
    FWatchTimer->SetOnTimer(TNotifyEvent(this, &TSlidock::WatchTimerTick));
    FSlideTimer->SetInterval(10);
    FWatchTimer->SetInterval(500);
    FSlideTimer->SetEnabled(false);
    FWatchTimer->SetEnabled(false);

    // Of several bars on one form only the first acts; the others keep their (idle) timers.
    if (!IsFirstSlidockOfForm()) {
        FForm = nullptr;
        return;
    }
    HookOwner();
}

TSlidock::~TSlidock() {
    if (Designing()) return;
    ReleaseSide();
    if (FWndProcInstance != nullptr) UnhookOwner();
    if (FSlideTimer) FSlideTimer->SetEnabled(false);
    if (FWatchTimer) FWatchTimer->SetEnabled(false);
    if (FSlideTimer) FSlideTimer->SetOnTimer(TNotifyEvent());
    if (FWatchTimer) FWatchTimer->SetOnTimer(TNotifyEvent());
    FSlideTimer.reset();
    FWatchTimer.reset();
}

bool TSlidock::IsFirstSlidockOfForm() const {
    for (int i = 0; i < FForm->ComponentCount(); ++i) {
        TComponent* component = FForm->Components(i);
        if (Is<TSlidock>(component)) return component == this;
    }
    return false;
}

void TSlidock::Reapply() {
    if (Designing() || !FSideApplied) return;
    ReleaseSide();
    ApplySide();
}

void TSlidock::ReportSide(TScreenSide Side) {
    if (Side == FShownSide) return;
    FShownSide = Side;
    if (FOnStateChanged.Assigned()) FOnStateChanged(this, Side);
}

// ---- Writers: out-of-range and unchanged values are ignored silently ----

void TSlidock::SetAutoHide(bool Value) {
    if (Value == FAutoHide) return;
    FAutoHide = Value;
    if (FScreenSide != ssOnDesktop) Reapply();
}

void TSlidock::SetCloseSpeed(uint8_t Value) {
    if (Value >= 2 && Value <= 50) FCloseSpeed = Value;
}

void TSlidock::SetDelta(uint8_t Value) {
    if (Value > 20 || Value == FDelta) return;
    FDelta = Value;
    if (FScreenSide != ssOnDesktop) Reapply();
}

// The thickness must leave the form more than its visible strip; the value being written is
// judged, so that a small accepted value never locks out the writes after it.
void TSlidock::SetHeight(uint16_t Value) {
    if (Value < FDelta + 2 || Value == FHeight) return;
    FHeight = Value;
    ThicknessWritten(false);
}

void TSlidock::SetWidth(uint16_t Value) {
    if (Value < FDelta + 2 || Value == FWidth) return;
    FWidth = Value;
    ThicknessWritten(true);
}

// On a side whose thickness it is, the form takes it and the side is applied anew. During a
// drag the side shown is only the prospect under the pointer: the drop applies it instead.
void TSlidock::ThicknessWritten(bool Sideways) {
    if (FInDrag) {
        (Sideways ? FWidthWrittenInDrag : FHeightWrittenInDrag) = true;
        return;
    }
    const bool onSide = Sideways ? FShownSide == ssLeft || FShownSide == ssRight
                                 : FShownSide == ssTop || FShownSide == ssBottom;
    if (!onSide || FForm == nullptr) return;
    if (Sideways) {
        FForm->SetWidth(Pixels(FWidth));
    } else {
        FForm->SetHeight(Pixels(FHeight));
    }
    Reapply();
}

// Written even when unchanged: on the desktop a write gives the form its desktop size again.
void TSlidock::SetHeightOnDesktop(uint16_t Value) {
    FHeightOnDesktop = Value;
    if (FScreenSide == ssOnDesktop) Reapply();
}

void TSlidock::SetWidthOnDesktop(uint16_t Value) {
    FWidthOnDesktop = Value;
    if (FScreenSide == ssOnDesktop) Reapply();
}

void TSlidock::SetMoveable(bool Value) {
    FMoveable = Value;
}

// Nothing else: the next rest of the pointer on the strip waits for it.
void TSlidock::SetOpenDelay(uint16_t Value) {
    if (Value <= 2000) FOpenDelay = Value;
}

void TSlidock::SetOpenSpeed(uint8_t Value) {
    if (Value >= 2 && Value <= 50) FOpenSpeed = Value;
}

// The old side is undone while ScreenSide still names it; a side that has never been applied
// waits for the form's next show.
void TSlidock::SetScreenSide(TScreenSide Value) {
    if (Value == FScreenSide) return;
    const bool released = !Designing() && FSideApplied;
    if (released) ReleaseSide();
    FScreenSide = Value;
    ReportSide(Value);
    if (released) ApplySide();
}

// ---- Registration for stored designs, in the order a design writes them ----

const TClassInfo& TSlidock::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TSlidock>("TSlidock", TComponent::ClassInfo())
                                     .Boolean("AutoHide", &TSlidock::SetAutoHide)
                                     .Integer("CloseSpeed", &TSlidock::SetCloseSpeed)
                                     .Integer("Delta", &TSlidock::SetDelta)
                                     .Integer("Height", &TSlidock::SetHeight)
                                     .Integer("HeightOnDesktop", &TSlidock::SetHeightOnDesktop)
                                     .Boolean("Moveable", &TSlidock::SetMoveable)
                                     .Integer("OpenDelay", &TSlidock::SetOpenDelay)
                                     .Integer("OpenSpeed", &TSlidock::SetOpenSpeed)
                                     .Enumeration("ScreenSide", &TSlidock::SetScreenSide,
                                                  {{"ssLeft", ssLeft},
                                                   {"ssTop", ssTop},
                                                   {"ssRight", ssRight},
                                                   {"ssBottom", ssBottom},
                                                   {"ssOnDesktop", ssOnDesktop}})
                                     .Integer("Width", &TSlidock::SetWidth)
                                     .Integer("WidthOnDesktop", &TSlidock::SetWidthOnDesktop)
                                     .Event("OnOpened", &TSlidock::SetOnOpened)
                                     .Event("OnClosed", &TSlidock::SetOnClosed)
                                     .Event("OnStateChanged", &TSlidock::SetOnStateChanged));
    return info;
}
