// The simulated desktop's control surface, for tests and hosts only: code above the platform
// boundary never includes it. A Desktop is one screen with its window manager, virtual clock,
// pointer and keyboard, the shell's desktop toolbar service and a taskbar, and other
// programs' windows; the boundary's functions act on the current Desktop.
//
// Manner: namespace simdesk; types in PascalCase, functions and members in camelCase; Win32
// names only where the boundary's own types are meant. Coordinates are screen pixels, times
// virtual milliseconds since the desktop was made.
//
// What a Win32 program sees here is pinned by the probes (tests/platform/probes): each one's
// log under Wine is recorded, and this desktop must print the same, except where
// tests/platform/probes/exceptions.txt follows Microsoft's documentation instead of Wine
// (activation raises the window it activates, and passes WS_EX_NOACTIVATE windows over when
// it is handed on; the shell keeps an auto-hide bar per edge, shrinks the work area and
// answers ABM_GETSTATE from the taskbar; the standard accessible proxy gives a BUTTON its
// role).
//
// Where this desktop differs from Windows on purpose:
// - TrackPopupMenu does not run a modal loop: it opens the menu window and returns at once;
//   a click on an item posts WM_COMMAND to the owner window, a click elsewhere closes it.
// - Time only moves when the driver, a test or GetMessageA with nothing to do moves it.
// - Activation sends no WM_NCACTIVATE, and nothing draws captions in active colours.
// - The bare desktop is a window beneath all others (another program's), which takes the
//   activation when nothing beneath the window that gives it up can, as Windows' desktop
//   does; Wine's virtual desktop has no such window and activates from the top instead, so
//   no probe leaves the activation to it.
// - Nothing is ever minimized or maximized (SW_MINIMIZE, SW_MAXIMIZE fail loudly); there are
//   no menu bars.
// - Windows restacked along with their owner or owned windows (kept above the owner, topmost
//   gained and lost together) get no WM_WINDOWPOSCHANGING or WM_WINDOWPOSCHANGED of their own.
//   Topmost is lost along owners and owned windows as Microsoft documents, where Wine keeps it
//   (tests/platform/probes/exceptions.txt).
// - Input waits in the program's queue, behind posted messages, and becomes a message only
//   when the program takes it, as on Windows: WM_NCHITTEST to the window under the pointer
//   (HTTRANSPARENT passes it to the window beneath), WM_MOUSEACTIVATE and the activation of a
//   click, WM_SETCURSOR, then the message; GetKeyState answers as of the message taken (0xFF80
//   down, the low bit toggled by each press), GetAsyncKeyState as of now (without the
//   pressed-since bit); keys go to the focus, or with nothing focused to the active window as
//   system keys, with a US keyboard's scan codes. A registered hot key's press (its modifiers
//   held, as the input thread sees them) posts WM_HOTKEY to its window and reaches no window
//   itself; its release goes to the focus as any other. The capture takes the mouse over this
//   program's windows, or while a button pressed into them is held (Microsoft's SetCapture);
//   the pop-up menu's capture takes it everywhere, as its menu loop would.
// - The mouse over a frame or caption (any hit-test answer but HTCLIENT) sends no WM_NC*
//   messages (a press there still activates). Keys do not repeat on their own.
// - Each window has its own framebuffer, so nothing is ever repainted for being uncovered.
// - Text in "MS Sans Serif" is Wine's bitmap font of that name, measured as on Windows; every
//   other face is drawn with DejaVu Sans, which measures otherwise. Its strikes are those for
//   96 pixels per inch (sserife.fon) at every DPI: at 120 and 144 Wine registers the 120-DPI
//   file (sseriff.fon), whose strikes measured "Monitor" alike at every height tried (13 to
//   24 pixels); a height above the largest strike's (the 21 pixels of 192 DPI) is drawn with
//   that strike, 20 pixels high.
// - The program is per-monitor aware at every DPI (as its manifest asks of Windows 10 1703 and
//   later); there are no awareness contexts to choose, and no DPI virtualisation.
// - Of what assistive technology asks, only the client area's object (OBJID_CLIENT) is there:
//   a window's own answer to WM_GETOBJECT, or the standard proxy's role and name (a push
//   button, check box or group box of the BUTTON class, an EDIT box, a plain client area for
//   the program's own classes), as Microsoft documents them; Wine's proxy reads every window
//   as a plain client area. The references of LresultFromObject need COM on the thread, as
//   CoMarshalInterface does on Windows; Wine makes them without.
// - The high-contrast schemes are two of our own in the manner of Windows' "High Contrast
//   Black" and "High Contrast White"; the user switches them (setHighContrast), a program
//   only reads the setting (SPI_GETHIGHCONTRAST), as under Wine, which refuses
//   SPI_SETHIGHCONTRAST.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/AppBarService.h"
#include "simdesk/Raster.h"

namespace simdesk {

// A monitor beside the primary one, in the coordinates of the virtual screen (the primary's
// top left is (0, 0)). Monitors never overlap.
struct Monitor {
    RECT rect{};
    int dpi = 96;  // its DPI; the system DPI unless said otherwise
};

struct MonitorInfo {
    HMONITOR handle = nullptr;
    std::string device;  // "\\.\DISPLAY1" ..., numbered in the order the monitors came
    RECT rect{};
    RECT workArea{};
    int dpi = 96;
    bool primary = false;
};

struct DesktopConfig {
    // The primary monitor, at (0, 0).
    int width = 1024;
    int height = 768;
    int dpi = 96;                       // the primary's
    std::vector<Monitor> moreMonitors;  // the others, in their order
    std::optional<Taskbar> taskbar;     // none by default
    // The user's application data folder (CSIDL_APPDATA). Empty: a fresh folder of this
    // desktop's own, made on first use and removed with the desktop.
    std::string appDataFolder;
    // `dpi` is also the system's (LOGPIXELSY, GetDpiForSystem), as Windows takes the primary's
    // at sign-in: 96 is 100 %, 120 125 %, 144 150 %, 192 200 %. As Windows 11 does: a change of the
    // screen's DPI sends WM_DPICHANGED to no WS_EX_TOOLWINDOW window. Off, as Windows 10 does,
    // every top-level window gets it.
    bool dpiChangeSkipsToolWindows = false;
    // How much of the log trace() keeps: at least this many of the newest entries, and at
    // most twice as many, so that a long run's memory stays flat. 0 keeps nothing: entries are
    // then made only for onTrace listeners (a host streams its trace to where it goes), and
    // not at all without one.
    size_t traceKept = 4096;
};

// A DPI the desktop accepts: 48 to 480 (50 % to 500 %); anything else throws.
void checkDpi(int dpi);

enum class MouseButton { left, right, middle };

// The high-contrast colour schemes that the user may choose, as Windows offers them: light text
// on black, or dark text on white.
enum class HighContrastScheme { black, white };

// Windows of other programs, for activation, layout beside the bars and full-screen notices.
enum class OtherWindowKind {
    ordinary,    // at the given rectangle
    maximized,   // fills the work area, and follows it when bars change their claims
    fullScreen,  // covers the whole screen; the bars get ABN_FULLSCREENAPP
};

struct WindowInfo {
    HWND handle = nullptr;
    std::string className;
    HICON classIcon = nullptr;  // the icon its class was registered with
    std::string text;           // the window text (caption)
    RECT rect{};                // screen rectangle, frame included
    RECT clientRect{};          // screen rectangle of the client area
    bool visible = false;
    bool enabled = true;
    bool topmost = false;
    bool otherProgram = false;  // belongs to another program (taskbar, shell, other windows)
    HWND owner = nullptr;
    HWND parent = nullptr;
    std::optional<RECT> region;  // SetWindowRgn's, in window coordinates
};

// A hot key held on the desktop: by a window of this program (its id), or by another program.
struct HotKeyInfo {
    HWND window = nullptr;  // none for another program's
    int id = 0;
    UINT modifiers = 0;  // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN
    UINT key = 0;
    bool otherProgram = false;
};

// One entry of the desktop's log: a call of the shell or a change of a window's place or
// stacking, with its arguments, at the virtual time it happened.
struct ShellCall {
    DWORD message = 0;    // ABM_*
    APPBARDATA before{};  // the record as passed
    APPBARDATA after{};   // the record as the shell left it
    UINT_PTR result = 0;
};

struct WindowChange {
    HWND window = nullptr;
    RECT before{};
    RECT after{};
    bool restacked = false;
    HWND insertAfter = nullptr;  // HWND_TOPMOST, HWND_BOTTOM, ... when restacked
};

// GDI work done since the process began (GDI's tables are process-wide, as on Windows): what
// drawing costs, for tests that compare two readings.
struct GdiCounts {
    uint64_t contextsOpened = 0;  // GetDC and BeginPaint
    uint64_t selections = 0;      // SelectObject calls
    uint64_t objectsMade = 0;     // pens, brushes, fonts and regions created
};

struct TraceEntry {
    enum class Kind { shellCall, windowChange, shellExecute };
    Kind kind = Kind::shellCall;
    uint64_t time = 0;
    ShellCall shell;
    WindowChange change;
    std::string executed;    // the file ShellExecuteA was asked to open
    std::string call;        // the boundary call, or the desktop's own doing ("activation", ...)
    std::string windowName;  // the window concerned, named when the entry was logged
    std::string insertAfterName;  // a restack's insert-after, named likewise
    std::string text() const;     // one line, for traces
};

// "ABM_NEW" ... "ABM_WINDOWPOSCHANGED"; nullptr for a message the shell does not know.
const char* shellMessageName(DWORD message);

// One ShellExecuteA call, recorded and never run. A null string argument reads as nullopt.
struct ShellExecution {
    HWND owner = nullptr;
    std::optional<std::string> operation;
    std::string file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    INT showCommand = 0;
};

// What GetMessageA asks for when nothing is queued: input scripts and interactive hosts.
class Driver {
  public:
    virtual ~Driver() = default;
    // Produce the next input or move the clock (through the Desktop). Input made here is only
    // posted; the waiting GetMessageA dispatches it. Return false when there is nothing more:
    // GetMessageA then advances the clock to the next due timer, and with no timer either it
    // stops with an error saying that nothing can ever wake the program.
    virtual bool feed(class Desktop& desktop) = 0;
};

class Desktop {
  public:
    explicit Desktop(DesktopConfig config = {});  // becomes the current desktop
    // Destroys what is left without messages, as windows go when their program ends (so no
    // window procedure runs after the objects behind it are gone); no longer current.
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The desktop that the boundary acts on. A program that calls the boundary with none gets
    // a default one (1024 by 768, no taskbar) that lives until the process ends, and a note on
    // standard error that nothing drives or shows it.
    static Desktop& current();
    static Desktop* currentOrNull();

    // ---- Screen and shell ----
    int width() const;  // the primary monitor's
    int height() const;
    // Notifies the bars as the shell does; like the input below, what it posts is dispatched
    // at once from a test and by the message loop from a driver. So are the calls on other
    // programs' windows.
    void setTaskbar(std::optional<Taskbar> taskbar);
    RECT workArea() const;
    // A change of the screen's size, as a change of display settings makes it: the shell's
    // rooms and the taskbar follow, the pointer is kept on the screen, and WM_DISPLAYCHANGE
    // (32 bits per pixel, the new size) is sent to every top-level window.
    void setScreenSize(int width, int height);
    // The DPI of a monitor (the primary's for setScreenDpi), as the user's choice of a scale in
    // the display settings sets it while a program runs: the system DPI stays as it was
    // (Windows changes it only at the next sign-in). This program being per-monitor aware, as
    // its manifest declares, each of its top-level windows is of its monitor's DPI (the one it
    // overlaps most, GetDpiForWindow), and gets WM_DPICHANGED when that changes, by a new scale
    // or a move to another monitor: the new DPI in both words of wParam and, in lParam, a
    // suggested rectangle, its top-left kept and its size scaled by new over old. Tool windows
    // get none when the desktop was made with dpiChangeSkipsToolWindows.
    void setScreenDpi(int dpi);
    void setMonitorDpi(HMONITOR monitor, int dpi);
    int screenDpi() const;  // the primary's
    int systemDpi() const;
    // Monitors: the primary first, then the others in the order they came. Adding, removing or
    // moving one is a change of display settings: the shell's rooms follow, the pointer is
    // kept on a monitor, and WM_DISPLAYCHANGE (the primary's size) is sent to every top-level
    // window. Windows are not moved. The primary is neither removed nor moved.
    std::vector<MonitorInfo> monitors() const;
    HMONITOR addMonitor(Monitor monitor);
    void removeMonitor(HMONITOR monitor);
    void moveMonitor(HMONITOR monitor, RECT rect);
    RECT virtualScreen() const;  // the bounds of every monitor
    // The shell ends and starts again: every registration and auto-hide place is forgotten,
    // and the registered message "TaskbarCreated" is posted to every top-level window.
    void restartShell();
    // The user's high-contrast setting (SPI_GETHIGHCONTRAST), on with a scheme or off (the
    // classic colours), as the accessibility settings switch it: the system colours take the
    // scheme's, every top-level window gets WM_SYSCOLORCHANGE and then WM_SETTINGCHANGE
    // (SPI_SETHIGHCONTRAST), and every window is repainted, as SetSysColors does.
    void setHighContrast(std::optional<HighContrastScheme> scheme);
    std::optional<HighContrastScheme> highContrast() const;
    // What SHGetFolderPathA answers for CSIDL_APPDATA.
    std::string appDataFolder() const;
    const AppBarService& shell() const;
    const std::vector<ShellExecution>& shellExecuted() const;  // every ShellExecuteA

    // ---- The program's module ----
    // Gives the program an icon resource of that name, as windres compiles one into the real
    // executable, and returns the handle that LoadIconA then finds for it (names compare
    // case-insensitively, as resource names do).
    HICON addProgramIcon(std::string_view name);

    // ---- Clock and driver ----
    uint64_t now() const;
    // Moves the clock by `ms`, firing each due timer at its time, in due order, and
    // dispatching what is posted in between (translating keys as a message loop does). Once
    // WM_QUIT is pending nothing more is dispatched; the clock still moves. From a driver's
    // feed it only asks for the wait, which the waiting GetMessageA then makes, timers
    // firing on the way, before it asks the driver again.
    void advance(uint64_t ms);
    // Dispatches everything posted, without moving the clock. Stops at WM_QUIT, which stays
    // queued for the message loop. From a driver's feed it does nothing: the loop dispatches.
    void runUntilIdle();
    void setDriver(Driver* driver);  // not owned; nullptr for none
    bool quitPosted() const;

    // ---- Input ----
    // Each posts its messages as Windows does (hit-testing by z-order, the capture window
    // taking every mouse message, activation on a click); called from a test they are then
    // dispatched at once, called from a driver they wait for the message loop.
    void movePointer(int x, int y);
    // In 10 ms steps, the clock moving along; from a driver the waiting GetMessageA makes them.
    void movePointer(int x, int y, uint64_t overMs);
    POINT pointer() const;
    void press(MouseButton button);
    void release(MouseButton button);
    void click(int x, int y, MouseButton button = MouseButton::left);
    void key(UINT virtualKey);      // down and up, to the focus
    void keyDown(UINT virtualKey);  // held until keyUp (VK_SHIFT, VK_CONTROL for MK_ flags)
    void keyUp(UINT virtualKey);
    void type(std::string_view text);  // WM_CHAR for each character, to the focus
    // Whether what a test makes (input, the shell's notices, other programs' doings) is
    // dispatched at once (the default), or waits in the queue for the program's own
    // GetMessageA or PeekMessageA, as on Windows: for programs that read their queue
    // themselves, such as the probes.
    void setDispatchAtOnce(bool atOnce);

    // ---- Other programs ----
    HWND openOtherWindow(std::string_view title, RECT rect,
                         OtherWindowKind kind = OtherWindowKind::ordinary);
    void activateOtherWindow(HWND window);  // our windows lose activation
    void closeOtherWindow(HWND window);
    // Another program holds this hot key (RegisterHotKey then fails for it with
    // ERROR_HOTKEY_ALREADY_REGISTERED), or lets it go again.
    void holdHotKeyElsewhere(UINT modifiers, UINT virtualKey);
    void releaseHotKeyElsewhere(UINT modifiers, UINT virtualKey);
    HWND shellWindow() const;  // the bare desktop; a click on it activates it

    // ---- Inspection ----
    std::vector<WindowInfo> topLevelWindows() const;  // in z-order, topmost first
    std::optional<WindowInfo> info(HWND window) const;
    std::vector<HWND> children(HWND window) const;
    HWND activeWindow() const;  // any program's
    HWND capture() const;
    HWND focus() const;
    std::vector<HotKeyInfo> hotKeys() const;  // in the order they were registered
    // The pointer's shape as the program last set it (SetCursor, DefWindowProcA's WM_SETCURSOR
    // setting the class cursor): the handle LoadCursorA(nullptr, IDC_x) gives; none at first.
    HCURSOR cursor() const;
    // The windows that have a taskbar button: visible top-level windows of this program
    // without WS_EX_TOOLWINDOW that are unowned or have WS_EX_APPWINDOW.
    std::vector<HWND> taskbarButtons() const;
    // The texts drawn into a window (by TextOutA and DrawTextA) since it was last erased.
    std::vector<std::string> textsDrawn(HWND window) const;
    // Device contexts of a window that are open now (GetDC not yet released, BeginPaint not
    // yet ended).
    int openDeviceContexts(HWND window) const;
    static GdiCounts gdiCounts();

    const std::vector<TraceEntry>& trace() const;  // the newest entries, oldest first
    void clearTrace();
    // Called for each entry as it is logged (for live traces).
    void onTrace(std::function<void(const TraceEntry&)> listener);

    // ---- Pictures ----
    // The screen as the user sees it: windows bottom to top, frames and captions, client
    // areas from their framebuffers, children on their parents, the taskbar. The surface
    // spans the virtual screen, its (0, 0) at the virtual screen's top left; what lies
    // between monitors is black.
    Surface renderScreen() const;
    Pixel screenPixel(int x, int y) const;            // screen coordinates
    void screenshot(const std::string& path) const;   // PNG
    const Surface& clientSurface(HWND window) const;  // a window's own framebuffer

    struct State;  // the window manager's state, shared by the desktop's own sources

    State& state() { return *state_; }

  private:
    std::unique_ptr<State> state_;
};

}  // namespace simdesk
