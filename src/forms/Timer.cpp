// TTimer: a platform timer on a hidden window of its own; runs only while it is enabled, has
// a non-zero interval and a handler, as the VCL's timer does.
#include "forms/Timer.h"

#include <stdexcept>

#include "forms/Registry.h"

namespace {
constexpr UINT_PTR TimerId = 1;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    FWindowHandle = AllocateHWnd(TWndMethod(this, &TTimer::WndProc));
}

TTimer::~TTimer() {
    FEnabled = false;
    UpdateTimer();
    DeallocateHWnd(FWindowHandle);
}

const TClassInfo& TTimer::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TTimer>("TTimer", TComponent::ClassInfo())
                                     .Boolean("Enabled", &TTimer::SetEnabled)
                                     .Integer("Interval", &TTimer::SetInterval)
                                     .Event("OnTimer", &TTimer::SetOnTimer));
    return info;
}

void TTimer::SetInterval(UINT Value) {
    if (Value == FInterval) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    FOnTimer = Value;
    UpdateTimer();
}

// Only a running timer is killed: each call is a request to the window manager, on Wine a
// round trip to its server, and a slide step starts and stops its timer at every watch tick.
void TTimer::UpdateTimer() {
    if (FRunning) {
        KillTimer(FWindowHandle, TimerId);
        FRunning = false;
    }
    if (FInterval != 0 && FEnabled && FOnTimer.Assigned()) {
        if (SetTimer(FWindowHandle, TimerId, FInterval, nullptr) == 0) {
            throw std::runtime_error("Not enough timers available");
        }
        FRunning = true;
    }
}

void TTimer::WndProc(TMessage& Message) {
    if (Message.Msg == WM_TIMER) {
        if (FOnTimer.Assigned() && !ComponentState().Contains(csDestroying)) FOnTimer(this);
        return;
    }
    Message.Result = DefWindowProcA(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
}
