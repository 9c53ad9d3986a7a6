// The window manager's state behind a Desktop (windows, classes, z-order, the message queue,
// the clock and its timers, activation, input, the shell) and the operations that the
// desktop's own sources share. Internal to src/simdesk.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simdesk/AppBarService.h"
#include "simdesk/AppDataFolder.h"
#include "simdesk/Desktop.h"
#include "simdesk/Raster.h"
#include "simdesk/Unimplemented.h"

namespace simdesk {

// WINDOWPOS flags that Windows sets on WM_WINDOWPOSCHANGED when the client area kept its place
// or its size (its internal values); DefWindowProcA sends WM_MOVE and WM_SIZE only without them.
inline constexpr UINT kSwpNoClientSize = 0x0800;
inline constexpr UINT kSwpNoClientMove = 0x1000;

// Frame metrics of the Windows classic look: a caption bar 18 pixels high, a sizing frame
// (WS_THICKFRAME) 4 wide, a dialog frame (WS_DLGFRAME, so WS_CAPTION) 3, a thin border 1, and
// a sunken client edge (WS_EX_CLIENTEDGE) 2 more.
inline constexpr int kCaptionHeight = 18;
inline constexpr int kSizingFrame = 4;
inline constexpr int kDialogFrame = 3;
inline constexpr int kThinBorder = 1;
inline constexpr int kClientEdge = 2;

// The non-client part of a window: how far its client area lies inside its rectangle.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HBRUSH background = nullptr;  // a brush, or COLOR_x + 1
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;  // what DefWindowProcA shows over the client area
    bool registered = true;
    int liveWindows = 0;
};

struct Window {
    HWND handle = nullptr;
    uint32_t generation = 0;
    bool live = false;
    bool destroying = false;
    size_t classIndex = 0;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // children only; top-level windows have the desktop as parent
    HWND owner = nullptr;   // top-level only
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extra;  // the class's window extra bytes
    std::string text;
    RECT rect{};   // screen coordinates for top-level windows, the parent's client area's else
    Insets frame;  // fixed at creation and on SWP_FRAMECHANGED, as Windows does
    std::optional<RECT> region;  // SetWindowRgn's, in window coordinates; none shows it whole
    std::vector<HWND> children;  // topmost first
    bool otherProgram = false;
    OtherWindowKind otherKind = OtherWindowKind::ordinary;

    Surface surface;  // the client area's pixels
    std::vector<std::string> textsDrawn;
    bool updatePending = false;
    bool erasePending = false;
    bool framePending = false;  // BeginPaint sends WM_NCPAINT first (brought onto the screen)
    bool paintListed = false;   // in State::paintList
    uint64_t stackMark = 0;     // the last walk down the z-order that passed it (ZOrder.cpp)
    RECT updateRect{};          // client coordinates
    int dpi = 0;                // a top-level window's, as last told; 0 until first looked at
    std::vector<HDC> openDcs;   // from GetDC and BeginPaint, closed when the window goes

    bool child() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
    bool topmost() const { return (exStyle & WS_EX_TOPMOST) != 0; }
    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
    int clientWidth() const;
    int clientHeight() const;
};

// The posted messages, first in first out, in a ring that only grows: once it has held as
// many messages as a program keeps waiting, posting allocates nothing.
class MessageQueue {
  public:
    MessageQueue();
    void push(const MSG& message);
    size_t size() const { return count_; }
    const MSG& at(size_t index) const;  // from the front
    void removeAt(size_t index);
    void clear() { head_ = count_ = 0; }

  private:
    void grow();

    std::vector<MSG> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

struct Timer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    TIMERPROC proc = nullptr;
    uint64_t due = 0;
    uint64_t serial = 0;  // orders timers due at the same time by when they were set
};

// The set timers by window and id, and in due order (ties by when they were set): what is due
// and what comes next are found without a scan (TimerTable.cpp).
class TimerTable {
  public:
    Timer* find(HWND window, UINT_PTR id);
    // A new timer, or a restart of the one with that window and id, ordered after every timer
    // set before it among those due at the same time.
    Timer& set(HWND window, UINT_PTR id, UINT interval, TIMERPROC proc, uint64_t due);
    void moveDue(Timer& timer, uint64_t due);
    bool kill(HWND window, UINT_PTR id);
    void killWindow(HWND window);
    // The first timer in due order that is due by `now` and that `accept` takes.
    template <typename Accept>
    Timer* firstDue(uint64_t now, Accept accept) {
        for (auto it = byDue_.begin(); it != byDue_.end() && it->first.first <= now; ++it) {
            if (accept(*it->second)) return it->second;
        }
        return nullptr;
    }
    const Timer* nextAfter(uint64_t now) const;  // the first to come due after `now`

  private:
    using Id = std::pair<uintptr_t, UINT_PTR>;    // window, timer id
    using Order = std::pair<uint64_t, uint64_t>;  // due, serial
    static Id idOf(HWND window, UINT_PTR id);
    void order(Timer& timer);
    void unorder(const Timer& timer);

    std::map<Id, Timer> byId_;
    std::map<Order, Timer*> byDue_;
    std::vector<std::map<Id, Timer>::node_type> spareIds_;
    std::vector<std::map<Order, Timer*>::node_type> spareOrders_;
    uint64_t serial_ = 0;
};

// One piece of the user's input for this program, queued when it happens and made into a
// message when the program takes it (InputQueue.cpp): the window it goes to, activation by a
// click and the key state that GetKeyState answers are decided then, as Windows does.
struct InputEvent {
    UINT message = 0;         // WM_MOUSEMOVE, WM_xBUTTONDOWN, WM_xBUTTONUP, WM_KEYDOWN, WM_KEYUP
    UINT key = 0;             // the virtual key of a key or of a button (VK_LBUTTON ...), else 0
    LPARAM keyData = 0;       // a key's data: repeat count, scan code, Alt, previous state
    WPARAM mouseKeys = 0;     // the MK_ flags as the event left them
    bool buttonHeld = false;  // a button pressed into this program was down before it
    POINT at{};
    uint64_t time = 0;
};

// A hot key as RegisterHotKey holds it; another program's has no window of ours.
struct HotKey {
    HWND window = nullptr;
    int id = 0;
    UINT modifiers = 0;  // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN, MOD_NOREPEAT
    UINT key = 0;
    bool otherProgram = false;
};

struct GlideStep {
    uint64_t time = 0;
    POINT to{};
};

// A monitor as the window manager keeps it; its handle is its serial number.
struct MonitorState {
    HMONITOR handle = nullptr;
    RECT rect{};
    int dpi = 96;
};

struct Desktop::State final : AppBarService::Host {
    State(Desktop& owner, const DesktopConfig& config);

    Desktop& desktop;
    int width;  // the primary monitor's
    int height;
    // Dots per inch (Dpi.cpp): the system's, fixed for the program's life as Windows fixes it
    // at sign-in; each monitor has its own, which the user may change while it runs.
    int systemDpi;
    bool dpiChangeSkipsToolWindows;
    std::vector<MonitorState> monitors;  // the primary first
    uintptr_t monitorSerial = 0;

    // Windows: a table of slots, a handle being a slot index and the slot's generation.
    std::vector<std::unique_ptr<Window>> slots;
    std::deque<uint32_t> freeSlots;  // oldest freed first, so a stale handle stays stale long
    std::vector<WindowClass> classes;
    std::vector<HWND> zOrder;  // top-level windows, topmost first; the shell window is last
    // The windows invalidated since they were last looked at for WM_PAINT, so that finding the
    // next one to paint costs nothing while no window needs it (Painting.cpp).
    struct PaintList {
        std::vector<HWND> windows;
        std::vector<size_t> best, candidate;  // their places in the paint walk, reused
    } paintList;
    uint64_t stackWalks = 0;  // walks down the z-order that mark the windows they pass
    HWND desktopWindow = nullptr;
    HWND shellWindow = nullptr;
    int defaultPlacements = 0;  // CW_USEDEFAULT windows placed so far (they cascade)

    // Messages and time.
    MessageQueue queue;
    bool quitPending = false;
    int quitCode = 0;
    uint64_t now = 0;
    TimerTable timers;
    UINT_PTR nextThreadTimerId = 1;
    Driver* driver = nullptr;
    int feeding = 0;               // > 0 while the driver's feed runs
    std::vector<GlideStep> glide;  // a pointer glide asked for from the driver's feed
    size_t glideNext = 0;
    std::optional<uint64_t> wakeAt;  // a wait asked for from the driver's feed

    // Activation, focus, capture and the input devices.
    HWND active = nullptr;  // any program's window
    HWND focus = nullptr;   // this program's only
    HWND capture = nullptr;
    POINT pointer{};
    std::array<bool, 3> buttons{};  // by MouseButton, as they are now
    std::array<bool, 256> keys{};   // as they are now (GetAsyncKeyState)
    // As of the input message last taken (GetKeyState): 0x80 down, 0x01 toggled by each press.
    std::array<uint8_t, 256> keyState{};
    std::deque<InputEvent> input;  // not yet taken
    bool pressedHere = false;      // the buttons held were pressed into this program
    HCURSOR cursor = nullptr;      // the pointer's shape, as SetCursor last made it
    bool dispatchAtOnce = true;    // what a test makes is dispatched at once
    struct LastPress {
        HWND window = nullptr;
        UINT message = 0;
        uint64_t time = 0;
        POINT at{};
    } lastPress;

    // Hot keys (HotKeys.cpp), of this program's windows and of other programs, and the last
    // error of a call that sets one (GetLastError).
    std::vector<HotKey> hotKeys;
    DWORD lastError = 0;

    // The shell.
    AppBarService shell;
    std::optional<Taskbar> taskbar;
    std::vector<ShellExecution> executed;
    std::vector<std::string> registeredMessages;  // RegisterWindowMessageA, from 0xC000 on

    AppDataFolder appData;

    // COM on the program's one thread (Com.cpp) and the references to accessible objects that
    // LresultFromObject has handed out and ObjectFromLresult not yet taken (Accessibility.cpp),
    // each holding one reference to its object.
    int comInitializations = 0;
    std::map<LRESULT, IUnknown*> accessibleReferences;
    LRESULT lastAccessibleReference = 0;

    // The user's contrast setting: the high-contrast colour scheme in place of the classic
    // one (SysColors.cpp).
    std::optional<HighContrastScheme> highContrast;

    // The program's own module: the names of its icon resources, a handle being 1 + index.
    std::vector<std::string> programIcons;

    // The log.
    size_t traceKept;
    std::vector<TraceEntry> trace;
    std::vector<std::function<void(const TraceEntry&)>> listeners;

    Window* find(HWND window);
    const Window* find(HWND window) const;
    Window& get(HWND window);  // a window known to be live

    // AppBarService::Host
    bool isWindow(HWND window) const override;
    void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void workAreaChanged() override;
};

using State = Desktop::State;

// The current desktop's state; makes the default desktop when there is none.
State& currentState();

// ---- The window table (WindowTable.cpp) ----
Window& allocateWindow(State& state);
void releaseWindow(State& state, Window& window);
// Without messages, as when a process ends.
void discardAllWindows(State& state);

// ---- Classes (WindowClasses.cpp) ----
WindowClass* findClass(State& state, LPCSTR nameOrAtom);
// As Windows compares the names of classes and resources: ASCII letters in either case.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);
void registerDesktopClasses(State& state);  // the desktop's own windows' classes

// ---- Geometry (Geometry.cpp) ----
Insets frameInsets(DWORD style, DWORD exStyle);
RECT screenRect(const State& state, const Window& window);
RECT screenClientRect(const State& state, const Window& window);
POINT clientOrigin(const State& state, const Window& window);    // on the screen
bool visibleOnScreen(const State& state, const Window& window);  // it and every ancestor
Window* topLevelOf(State& state, Window& window);
bool isDescendant(const State& state, HWND ancestor, HWND window);
bool rectsEqual(const RECT& a, const RECT& b);
// The window's region on the screen; none for a window shown whole (WindowRegions.cpp).
std::optional<RECT> regionOnScreen(const State& state, const Window& window);

// ---- Monitors (Monitors.cpp) ----
void addFirstMonitors(State& state, const DesktopConfig& config);
const MonitorState* findMonitor(const State& state, HMONITOR handle);
// The monitor a test names to Desktop::`call`; throws when the desktop has none of that handle.
MonitorState& knownMonitor(State& state, HMONITOR handle, const char* call);
// As MonitorFromRect and MonitorFromPoint judge it, with MONITOR_DEFAULTTO* `flags`.
const MonitorState* monitorFromRect(const State& state, const RECT& rect, DWORD flags);
RECT virtualScreen(const State& state);
POINT keepOnMonitors(const State& state, POINT point);  // the nearest point on a monitor
void monitorsChanged(State& state);  // the shell follows, WM_DISPLAYCHANGE is sent

// ---- Creation and destruction (Windows.cpp) ----
HWND createWindow(State& state, DWORD exStyle, WindowClass& windowClass, LPCSTR name, DWORD style,
                  RECT rect, HWND parent, HWND owner, HMENU menu, HINSTANCE instance, LPVOID param,
                  bool otherProgram);
BOOL destroyWindow(State& state, HWND window);

// ---- Placement (WindowPlacement.cpp, ZOrder.cpp) ----
// SetWindowPos with everything Windows sends: WM_WINDOWPOSCHANGING, the change,
// WM_WINDOWPOSCHANGED and activation; `call` names the caller for the trace and errors.
BOOL placeWindow(State& state, HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                 UINT flags, const char* call);
// Takes the window out of its siblings' stacking and puts it back where `insertAfter` says,
// within its band. Returns whether the order changed.
bool restack(State& state, Window& window, HWND insertAfter);
std::vector<HWND>& siblingsOf(State& state, const Window& window);

// ---- Activation, focus, capture (Activation.cpp) ----
void activate(State& state, HWND window, WORD how, bool bringToTop);
// The window that takes over when `leaving` is hidden or destroyed while active.
void activateNext(State& state, HWND leaving);
HWND setFocus(State& state, HWND window);
HWND setCapture(State& state, HWND window);
void releaseCapture(State& state);

// ---- Messages (MessageQueue.cpp, MessageLoop.cpp) ----
LRESULT sendMessage(State& state, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void postMessage(State& state, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The next message by Windows' order (posted, WM_QUIT, WM_PAINT, WM_TIMER), without waiting.
bool nextMessage(State& state, MSG& message, HWND filter, UINT first, UINT last, bool remove);
void dispatchUntilIdle(State& state);  // stops at WM_QUIT, leaving it pending
// HWND_BROADCAST (Broadcast.cpp): to every top-level window as they stand when it starts,
// hidden and disabled ones too, never to a child.
BOOL broadcastPost(State& state, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT broadcastSend(State& state, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Timers (Timers.cpp) ----
bool takeDueTimer(State& state, MSG& message, HWND filter, bool remove);
const Timer* nextTimer(const State& state);
void killWindowTimers(State& state, HWND window);

// ---- COM and accessibility (Com.cpp, Accessibility.cpp) ----
BSTR allocateString(std::wstring_view text);  // as SysAllocString makes one
bool comInitialized(const State& state);
void releaseAccessibleReferences(State& state);  // those never taken, when the desktop goes

// ---- System colours (SysColors.cpp) ----
// The colour scheme's brushes (GetSysColorBrush) take the scheme's colours, as Windows' do.
void systemColorsChanged();
// SPI_GETHIGHCONTRAST's answer into a HIGHCONTRASTA of `size` bytes (Contrast.cpp).
BOOL highContrastParameters(const State& state, UINT size, PVOID parameters);

// ---- Painting (Painting.cpp) ----
void invalidateClient(State& state, Window& window, bool erase);
void invalidateTree(State& state, Window& window);
void invalidateResized(State& state, Window& window, int oldWidth, int oldHeight);
RECT shownPart(const State& state, const Window& window);  // client coordinates, on the screen
void invalidateBroughtOn(State& state, Window& window, const RECT& shownBefore);
void redrawNow(State& state, HWND window);  // WM_NCPAINT and WM_ERASEBKGND inside a resize
void eraseNow(State& state, HWND window);   // WM_ERASEBKGND for what awaits it, children too
bool takePaintMessage(State& state, MSG& message, HWND filter);
void resizeSurface(Window& window);
void closeWindowDcs(Window& window);

// ---- Cursors (Cursors.cpp) ----
HCURSOR systemCursor(LPCSTR name);

// ---- Hot keys (HotKeys.cpp) ----
// A key going down (`repeat`: while already down) that makes a registered hot key with the
// modifiers held now: WM_HOTKEY is posted to its window (none for another program's), and the
// key goes to no window. Returns whether it did.
bool takeHotKey(State& state, UINT virtualKey, bool repeat);
void dropHotKeys(State& state, HWND window);  // a window's go with it

// ---- Input (Mouse.cpp, Keyboard.cpp, InputQueue.cpp) ----
void deliverPointer(State& state);  // a WM_MOUSEMOVE for where the pointer now is
struct Hit {
    HWND topLevel = nullptr;
    HWND target = nullptr;  // the deepest visible, enabled window under the point
};
// `passed`: children that answered WM_NCHITTEST with HTTRANSPARENT, which the point passes
// through to the windows beneath them.
Hit hitTest(State& state, POINT point, const std::vector<HWND>& passed = {});
// Whether an event goes into this program's queue: else another program's window (or the
// bare desktop) takes it at once.
bool forThisProgram(State& state, const InputEvent& event);
// Returns whether it went into this program's queue.
bool queueInput(State& state, const InputEvent& event);
// The next input message by the filter, made as Windows makes it when the program takes it.
bool takeInput(State& state, MSG& message, HWND filter, UINT first, UINT last, bool remove);
bool passesFilter(const State& state, HWND filter, UINT first, UINT last, HWND window,
                  UINT message);
// What the driver does is dispatched by the waiting message loop; what a test does, at once
// (unless the desktop was told to leave it to the program's own loop).
inline void settle(State& state) {
    if (state.feeding == 0 && state.dispatchAtOnce) dispatchUntilIdle(state);
}

// ---- The shell and other programs (Shell.cpp, OtherPrograms.cpp) ----
void layOutMaximized(State& state);
void createShellWindows(State& state);

// ---- Dots per inch (Dpi.cpp) ----
// A top-level window of this program takes its monitor's DPI, with WM_DPICHANGED when it
// changes (after a move, after a new scale); the first look only notes it.
void followWindowDpi(State& state, HWND window);
int monitorDpiOf(const State& state, const Window& window);  // of the monitor it overlaps most

// ---- The log (Trace.cpp) ----
std::string windowName(const State& state, HWND window);
// Whether anyone keeps or reads the log: entries need not be made otherwise.
inline bool tracing(const State& state) {
    return state.traceKept > 0 || !state.listeners.empty();
}
void logEntry(State& state, TraceEntry entry);

}  // namespace simdesk
