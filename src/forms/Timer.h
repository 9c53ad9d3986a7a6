// TTimer: raises OnTimer every Interval milliseconds while Enabled, from a window of its own,
// so that its ticks arrive as WM_TIMER messages on the program's thread.
#pragma once

#include "forms/Component.h"
#include "forms/Messages.h"

class TTimer : public TComponent {
  public:
    explicit TTimer(TComponent* AOwner);  // enabled, 1000 ms, no handler
    ~TTimer() override;

    static const TClassInfo& ClassInfo();

    UINT Interval() const { return FInterval; }
    void SetInterval(UINT Value);  // the same value changes nothing
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);  // the same value changes nothing: a running timer goes on
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

  private:
    void UpdateTimer();
    void WndProc(TMessage& Message);

    UINT FInterval = 1000;
    bool FEnabled = true;
    bool FRunning = false;  // a platform timer is set
    TNotifyEvent FOnTimer;
    HWND FWindowHandle = nullptr;
};
