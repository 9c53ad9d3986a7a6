// The shell's desktop toolbar service (SHAppBarMessage), as the real shell behaves: bars
// registered in order, each query narrowed by the taskbar and the bars registered before
// it on the same monitor, one auto-hide bar per edge of each monitor, notifications posted to
// the bars, and each monitor's work area. Pure: it reaches windows only through its Host.
#pragma once

#include <optional>
#include <vector>

#include "platform/winapi.h"

namespace simdesk {

// The system's own toolbar, standing in for the Windows taskbar; it stands on the primary
// monitor.
struct Taskbar {
    UINT edge = ABE_BOTTOM;
    int thickness = 30;
    bool autoHide = false;
    bool alwaysOnTop = true;
    HWND window = nullptr;  // its window, made by the desktop (another program's)
};

class AppBarService {
  public:
    class Host {
      public:
        virtual ~Host() = default;
        virtual bool isWindow(HWND window) const = 0;
        // Posts a notification to a bar's window (its callback message).
        virtual void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
        // The work area changed: maximized windows are laid out anew.
        virtual void workAreaChanged() = 0;
    };

    struct Bar {
        HWND window = nullptr;
        UINT callbackMessage = 0;
        UINT edge = ABE_LEFT;       // the edge of its last query or claim
        bool claimed = false;       // has made an ABM_SETPOS
        RECT claim{};               // the granted rectangle
        UINT claimEdge = ABE_LEFT;  // the edge it was claimed on, on which it cuts the others
    };

    AppBarService(Host& host, int screenWidth, int screenHeight);

    // SHAppBarMessage. A wrong cbSize or an unknown message gets 0; the messages documented
    // to always return TRUE do so also for an unregistered window. Never a crash.
    UINT_PTR message(DWORD message, APPBARDATA* data);

    // The taskbar; std::nullopt for none. A change posts ABN_STATECHANGE to every bar, and
    // ABN_POSCHANGED when the room it takes changes.
    void setTaskbar(std::optional<Taskbar> taskbar);
    const std::optional<Taskbar>& taskbar() const { return taskbar_; }
    RECT taskbarRect() const;  // empty when there is none

    // Full-screen windows of other programs: ABN_FULLSCREENAPP with lParam 1 to every bar
    // when the first opens, with lParam 0 when the last closes.
    void fullScreenOpened();
    void fullScreenClosed();

    // A window that goes loses its edge's auto-hide place; its registration stays until
    // ABM_REMOVE, as the shell keeps it.
    void windowDestroyed(HWND window);

    // The monitors, the primary first at (0, 0): the taskbar and the rooms follow the primary,
    // and the bars are told when the taskbar's room changed, as with setTaskbar; the bars'
    // claims stay until they claim anew. The auto-hide places of the edges of a monitor that
    // has gone or moved are given up, as its edges are no more.
    void setMonitors(std::vector<RECT> monitors);
    // A shell that starts again knows no bars: every registration and auto-hide place goes,
    // and nobody is told (the broadcast that follows is the desktop's).
    void forgetAllBars();

    // The primary monitor (or the one given) less the taskbar and every claim on it.
    RECT workArea() const;
    RECT workArea(const RECT& monitor) const;
    const std::vector<Bar>& bars() const { return bars_; }
    // 0 when none; an auto-hiding taskbar holds its edge. Without a monitor, the primary's
    // edge, where the taskbar stands (ABM_GETAUTOHIDEBAR); with one, that monitor's.
    HWND autoHideBar(UINT edge) const;
    HWND autoHideBar(UINT edge, const RECT& monitor) const;
    // The monitor a rectangle lies on, as MonitorFromRect with MONITOR_DEFAULTTONEAREST
    // judges it: the one it shares the most area with, else the nearest.
    RECT monitorOf(const RECT& rect) const;

  private:
    UINT_PTR registerBar(const APPBARDATA& data);
    UINT_PTR removeBar(const APPBARDATA& data);
    UINT_PTR queryPos(APPBARDATA& data);
    UINT_PTR setPos(APPBARDATA& data);
    UINT_PTR getTaskbarPos(APPBARDATA& data) const;
    UINT_PTR setAutoHideBar(const APPBARDATA& data, const RECT& monitor);

    bool taskbarHoldsAutoHide(UINT edge, const RECT& monitor) const;
    const RECT& primary() const { return monitors_.front(); }
    UINT taskbarState() const;  // ABM_GETSTATE's answer
    RECT taskbarRoom() const;   // what the taskbar takes from the others; empty when hiding
    bool takesRoom() const;     // a taskbar that does not auto-hide
    RECT narrowed(const Bar& bar, RECT proposal) const;
    Bar* findBar(HWND window);
    void releaseAutoHide(HWND window);
    void forgetBar(HWND window);  // a registered bar goes
    void postToBars(UINT code, LPARAM lParam, HWND except);
    std::vector<RECT> workAreas() const;  // by monitor
    void reportWorkArea(const std::vector<RECT>& before);

    Host& host_;
    std::vector<RECT> monitors_;  // the primary first
    std::optional<Taskbar> taskbar_;
    std::vector<Bar> bars_;  // in registration order
    struct AutoHidePlace {
        RECT monitor;
        UINT edge;
        HWND holder;
    };
    std::vector<AutoHidePlace> autoHide_;
    int fullScreenCount_ = 0;
};

}  // namespace simdesk
