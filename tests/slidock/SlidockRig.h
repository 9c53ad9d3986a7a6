// What the component's tests share: a simulated desktop with a bare, borderless form that holds
// a TSlidock, a recorder of the component's events and of the form's paints, readers of the
// desktop's log (the shell's calls, the form's moves and restackings), and printers so that a
// failed comparison shows both sides.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/Forms.h"
#include "forms/Timer.h"
#include "simdesk/Desktop.h"
#include "slidock/Slidock.h"

#include "GeometryPrinting.h"

inline void PrintTo(TScreenSide side, std::ostream* os) {
    static const char* const names[] = {"ssLeft", "ssTop", "ssRight", "ssBottom", "ssOnDesktop"};
    *os << (side <= ssOnDesktop ? names[side] : "side?");
}

// A rectangle from a place and a size, as the component moves windows.
inline RECT At(int x, int y, int width, int height) {
    return RECT{x, y, x + width, y + height};
}

// The state that no user can observe; the component declares this struct its friend.
struct TSlidockProbe {
    static const TTimer* SlideTimer(const TSlidock& bar) { return bar.FSlideTimer.get(); }
    static const TTimer* WatchTimer(const TSlidock& bar) { return bar.FWatchTimer.get(); }
};

namespace slidocktest {

// The component's three events and the form's paints with no sender (the component's own).
struct Recorder : TObject {
    std::vector<TScreenSide> states;
    int opened = 0;
    int closed = 0;
    int paints = 0;
    void StateChanged(TObject*, TScreenSide State) { states.push_back(State); }
    void Opened(TObject*) { ++opened; }
    void Closed(TObject*) { ++closed; }
    void Paint(TObject* Sender) {
        if (Sender == nullptr) ++paints;
    }
};

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

// "ABM_NEW", "ABM_SETAUTOHIDEBAR 1", ...
std::string ShellCallName(DWORD message, LPARAM lParam);

struct RigOptions {
    simdesk::DesktopConfig desktop;
    std::function<void(TForm&)> beforeBar;  // runs on the form before the component exists
    std::function<void(TSlidock&)> setup;   // property writes before the events are bound
    bool listen = true;                     // bind the recorder to the events
};

// A bar on `side`, auto-hiding or not, on the default 1024 by 768 screen.
RigOptions OnSide(TScreenSide side, bool autoHide = true);
// A 1024 by 768 screen with a 30-pixel taskbar at the bottom, so the shell answers every query
// with the free area (0, 0, 1024, 738); the bar always open on `side`, 50 thick, 80 by 160 on
// the desktop.
RigOptions DraggedBar(TScreenSide side = ssRight);

// A desktop (made first, gone last), a borderless form owned by nothing, and its TSlidock.
class BarRig {
  public:
    explicit BarRig(RigOptions options = {});
    ~BarRig();

    simdesk::Desktop desktop;
    Recorder events;
    std::unique_ptr<TForm> form;
    TSlidock* bar = nullptr;  // owned by the form

    HWND window() { return form->Handle(); }
    RECT rect();  // the form's window on the screen
    bool topmost();
    // The form's place in the z-order among the visible top-level windows, 0 the top.
    int zIndex() { return zIndexOf(window()); }
    int zIndexOf(HWND window);

    // Shows the form (the first show docks the bar) and lets a first slide end.
    void show();
    // Another program's window takes the activation; our bar is left inactive.
    void deactivate();
    // Moves the clock to the watch timer's next tick (it ticks every 500 ms from the show).
    void untilWatchTick();
    // Leaves the bar inactive with the pointer in the middle of the screen until it has
    // retreated to its strip; the log is cleared afterwards.
    void letItClose();
    HWND otherWindow();

    // This bar's calls of the shell logged since the last clearTrace, without the notices of moves
    // and activation (ABM_WINDOWPOSCHANGED, ABM_ACTIVATE) unless asked for.
    std::vector<std::string> shellCalls(bool withNotices = false) const;
    // The record of the last call of `message` since the last clearTrace.
    std::optional<simdesk::ShellCall> lastShellCall(DWORD message) const;
    // The form's rectangles after each of its moves and sizings since the last clearTrace.
    std::vector<RECT> moves() const;
    // Where each restacking of the form since the last clearTrace put it (HWND_TOPMOST, ...).
    std::vector<HWND> restacks() const;
    // The shell's calls (without notices) and the form's moves and restackings since the last
    // clearTrace, in order: "ABM_NEW", "move (l, t, r, b)", "restack TOPMOST", ...
    std::vector<std::string> journal() const;
    // How often `call` ("MoveWindow", "SetWindowPos") changed or restacked the form since the
    // last clearTrace, also when nothing moved.
    int windowCalls(const std::string& call) const;
    // The form's rectangle right after the component placed it on its edge.
    std::optional<RECT> placedRect() const;
    // The bar's claim as the shell holds it; nothing while it claims no strip.
    std::optional<RECT> claim();

  private:
    HWND formWindow() const;
    bool fromThisBar(const simdesk::TraceEntry& entry) const;

    HWND other_ = nullptr;
    HWND window_ = nullptr;
    uint64_t shownAt_ = 0;
};

}  // namespace slidocktest
