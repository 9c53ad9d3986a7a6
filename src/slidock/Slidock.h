// TSlidock: a non-visual component that makes its owner form a desktop toolbar of the shell.
// The form docks on a screen edge (auto-hiding to a thin strip and sliding back out when the
// pointer touches it), or floats on the desktop; a moveable bar is dragged between the two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "forms/Component.h"
#include "forms/Forms.h"
#include "forms/Messages.h"
#include "forms/Timer.h"
#include "platform/winapi.h"

// Where the bar is: on one of the screen's edges, or floating. Kept in one byte, and the edges
// numbered as the shell numbers them (ABE_LEFT .. ABE_BOTTOM), so that no translation is needed.
enum TScreenSide : uint8_t { ssLeft = 0, ssTop = 1, ssRight = 2, ssBottom = 3, ssOnDesktop = 4 };

// Reports a side: OnStateChanged(Sender, State).
using TStateChanged = TEvent<TObject*, TScreenSide>;

class TSlidock : public TComponent {
  public:
    // The owner is the form that becomes the bar. An owner that is not a form raises
    // EInvalidCast ("Invalid class typecast") and no component is made. Without an owner, in
    // design mode, or as any but the first TSlidock of its form, the component stays inert.
    explicit TSlidock(TComponent* AOwner);
    ~TSlidock() override;

    static const TClassInfo& ClassInfo();

    // The shell's notices reach the bar's window as this message.
    static constexpr UINT AppBarCallbackMessage = WM_USER + 10;

    // ---- Published properties, in their stored order ----
    bool AutoHide() const { return FAutoHide; }
    void SetAutoHide(bool Value);
    uint8_t CloseSpeed() const { return FCloseSpeed; }
    void SetCloseSpeed(uint8_t Value);  // 2 to 50
    uint8_t Delta() const { return FDelta; }
    void SetDelta(uint8_t Value);  // 0 to 20
    uint16_t Height() const { return FHeight; }
    void SetHeight(uint16_t Value);  // at least Delta + 2
    uint16_t HeightOnDesktop() const { return FHeightOnDesktop; }
    void SetHeightOnDesktop(uint16_t Value);
    bool Moveable() const { return FMoveable; }
    void SetMoveable(bool Value);
    // How long (ms, 0 to 2000) the pointer must rest on a hidden bar's strip before it opens;
    // 0 opens it at the touch.
    uint16_t OpenDelay() const { return FOpenDelay; }
    void SetOpenDelay(uint16_t Value);
    uint8_t OpenSpeed() const { return FOpenSpeed; }
    void SetOpenSpeed(uint8_t Value);  // 2 to 50
    TScreenSide ScreenSide() const { return FScreenSide; }
    void SetScreenSide(TScreenSide Value);
    uint16_t Width() const { return FWidth; }
    void SetWidth(uint16_t Value);  // at least Delta + 2
    uint16_t WidthOnDesktop() const { return FWidthOnDesktop; }
    void SetWidthOnDesktop(uint16_t Value);
    const TNotifyEvent& OnOpened() const { return FOnOpened; }
    void SetOnOpened(TNotifyEvent Value) { FOnOpened = Value; }
    const TNotifyEvent& OnClosed() const { return FOnClosed; }
    void SetOnClosed(TNotifyEvent Value) { FOnClosed = Value; }
    const TStateChanged& OnStateChanged() const { return FOnStateChanged; }
    void SetOnStateChanged(TStateChanged Value) { FOnStateChanged = Value; }

    // ---- Beyond the published properties: the keyboard ----
    // Opens a hidden auto-hiding bar, activates its form and puts the focus on the form's
    // first control in tab order, for a key of the program's own choosing. Escape then hides
    // the bar again and gives the activation back to the window that had it.
    void Reveal();

    // ---- Beyond the published properties: the monitor of an edge bar ----
    // Its device name and rectangle as they stand now; the primary's when it is on the primary.
    bool OnPrimaryMonitor() const { return BarMonitor().Primary; }
    std::string Monitor() const { return CurrentMonitorDevice(); }
    RECT MonitorPlace() const { return MonitorRect(); }
    // Puts an edge bar on the monitor of that device name, else on the one at that place,
    // else on the primary; a side already applied is applied again there.
    void SetMonitor(const std::string& Device, const RECT& Place);

  private:
    // Tests that need a look at state no user can observe (the timers' settings) define this
    // struct themselves; the component never uses it.
    friend struct TSlidockProbe;

    // Where a drag would put the form: the side and the form's rectangle. The places are 32
    // bits wide: a thickness near 65535 puts a right or bottom strip's left or top far below
    // -32768.
    struct TDropTarget {
        TScreenSide Side;
        int32_t Left;
        int32_t Top;
        int32_t Width;
        int32_t Height;
    };

    // ---- Lifecycle ----
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool IsFirstSlidockOfForm() const;
    void Reapply();
    // A side that differs from FShownSide becomes FShownSide and is raised through
    // OnStateChanged; the same side changes nothing.
    void ReportSide(TScreenSide Side);
    // Width (Sideways) or Height has taken a new value.
    void ThicknessWritten(bool Sideways);

    // ---- The bar's monitor ----
    struct TBarMonitor {
        RECT Rect;
        bool Primary;
    };
    // The monitor the bar stands on: an edge bar's by its device name (the primary when that
    // monitor has gone), a floating bar's by its form's place.
    TBarMonitor BarMonitor() const;
    RECT MonitorRect() const;                         // its rectangle, in screen coordinates
    static std::string MonitorDeviceAt(POINT Point);  // the nearest monitor's device name
    bool MonitorPresent() const;                      // the edge bar's monitor is still there
    std::string CurrentMonitorDevice() const;         // the edge bar's monitor's device name
    bool MeetsOtherMonitor(const RECT& Rect) const;   // a monitor other than its own
    RECT ClaimOnMonitor(const RECT& Claim) const;
    // Clips the form to its monitor with a window region while it reaches onto another.
    void ClipToMonitor();

    // ---- Docking ----
    void ApplySide();
    void DockOnEdge();  // registration, claim and places of an edge side, the watch started
    void ReleaseSide();
    void PlaceOnEdge();
    bool EdgeHasOtherAutoHideBar();
    void TakeAutoHidePlace();  // the edge's auto-hide place, on the bar's monitor
    void SinkIfHidden();
    void KeepOnScreen();  // a desktop bar moved back onto the screen when it would be lost
    static bool LostOffScreen(const RECT& Form, const RECT& Screen, int Reach);
    static void Restack(HWND Window, HWND InsertAfter);  // z-order only, no activation

    // ---- The owner's window ----
    void HookOwner();
    void UnhookOwner();
    void OwnerWndProc(TMessage& Message);
    void OwnerActivate(TMessage& Message);
    void AppBarCallback(TMessage& Message);
    void OwnerPosChanged();

    // ---- The screen changing, the shell starting again ----
    void OwnerDisplayChanged();
    void ShellRestarted();
    void RedockKeepingState();  // docks the edge side afresh, open or hidden as it stood
    void StandOpen();           // at the open place at once, no slide

    // ---- The display's scale ----
    int Pixels(int Units) const;  // 96-DPI units in pixels at the bar's DPI
    void OwnerDpiChanged(TMessage& Message);
    void CheckWindowDpi();  // a DPI changed without WM_DPICHANGED
    void Rescale(UINT Dpi);

    // ---- Sliding ----
    void BeginOpen();
    void BeginClose();
    void SlideTimerTick(TObject* Sender);
    void SlideTo(int NewPos);
    void PaintOwner();  // the form's OnPaint, with no sender

    // ---- The open delay: the slide timer watches the pointer rest before the open ----
    void BeginOpenDelay();
    void OpenDelayTick();
    void CancelOpenDelay();
    bool StandsHidden() const;  // at its hidden place, no slide running

    // ---- Revealed by the keyboard ----
    // Escape after Reveal: whether it was for the reveal.
    bool EscapeReveal();

    // ---- Watching the pointer ----
    void WatchTimerTick(TObject* Sender);
    // The watch's check, told whether the form is the active window.
    void CheckPointer(bool FormActive);
    bool PointerBeyond() const;  // past the inner edge, or off the bar's monitor
    void OwnerMouseMove();

    // ---- Dragging ----
    void OwnerMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void DragTrackingStep();
    TDropTarget ComputeDropTarget();
    void ShowDropTarget(const TDropTarget& Target);
    void OwnerLButtonUp();
    void OwnerCaptureChanged(TMessage& Message);
    void CancelDrag();  // back to the side and place of the press
    void EscapeDrag();  // Escape: CancelDrag, then a thickness written while held takes effect
    RECT PlaceBeforeDrag() const;

    // ---- Fields ----
    WNDPROC FPrevWndProc = nullptr;
    WNDPROC FWndProcInstance = nullptr;
    TMouseEvent FPrevMouseDown;
    TScreenSide FScreenSide = ssLeft;
    TScreenSide FShownSide = ssLeft;
    bool FOpening = false;
    std::unique_ptr<TTimer> FSlideTimer;
    std::unique_ptr<TTimer> FWatchTimer;
    int32_t FStep = 0;
    bool FAutoHide = true;
    POINT FDragOrigin{0, 0};  // TPoint: X, Y as two signed 32-bit screen coordinates
    POINT FCursorPos{0, 0};
    int32_t FDragFormLeft = 0;
    int32_t FDragFormTop = 0;
    TForm* FForm = nullptr;
    APPBARDATA FAppBarData{};
    uint16_t FWidth = 50;
    uint16_t FHeight = 50;
    uint16_t FWidthOnDesktop = 100;
    uint16_t FHeightOnDesktop = 100;
    bool FAutoHideSet = false;
    bool FHoverOpened = false;
    bool FSideApplied = false;
    TNotifyEvent FOnOpened;
    TNotifyEvent FOnClosed;
    TStateChanged FOnStateChanged;
    bool FInDrag = false;
    int32_t FOpenLeft = 0;
    int32_t FHiddenLeft = 0;
    int32_t FOpenTop = 0;
    int32_t FHiddenTop = 0;
    bool FMoveable = true;
    uint8_t FOpenSpeed = 14;
    uint8_t FCloseSpeed = 10;
    uint8_t FDelta = 2;
    bool FSlideMoved = false;
    // What the bar needs to follow a shell that starts again (its broadcast) and to call a
    // drag off with Escape (the side at the press, whether the press found the bar hidden, and
    // the form's place on its edge as last placed).
    UINT FTaskbarCreatedMessage = 0;
    TScreenSide FDragSide = ssLeft;
    bool FDragFromHidden = false;
    RECT FEdgePlace{};
    // The device name of an edge bar's monitor (empty: the primary), that of the monitor the
    // latest drop target was judged on, and where the bar holds its auto-hide place: with the
    // per-monitor message, on that monitor's rectangle.
    std::string FMonitorDevice;
    std::string FDropMonitor;
    // The window region the component gave the form (window coordinates), if any.
    bool FClipped = false;
    RECT FClip{};
    bool FAutoHideEx = false;
    RECT FAutoHideMonitor{};
    // Written while a drag showed another side; the drop applies them.
    bool FWidthWrittenInDrag = false;
    bool FHeightWrittenInDrag = false;
    // The DPI that the sizes and speeds are turned into pixels at, and the window's DPI as the
    // system last reported it.
    UINT FDpi = USER_DEFAULT_SCREEN_DPI;
    UINT FWindowDpi = USER_DEFAULT_SCREEN_DPI;
    bool FPlacing = false;  // DockOnEdge moves the form on its way to its place
    // The open delay: whether an open waits for the pointer's rest, and since when (the
    // platform's tick count).
    uint16_t FOpenDelay = 0;
    bool FOpenPending = false;
    DWORD FOpenPendingSince = 0;
    // Revealed by the keyboard and not yet left: the window that had the activation before.
    bool FRevealed = false;
    HWND FRevealReturn = nullptr;
};
