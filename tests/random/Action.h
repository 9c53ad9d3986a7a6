// One user or world action of a random session, with concrete arguments, so that a recorded
// session replays without its generator. Each action prints as the call that makes it
// (`Glide(1020, 300, 200)`), so a shrunk failing session pastes straight into a regression test.
#pragma once

#include <string>
#include <vector>

namespace randomsession {

enum class Verb {
    move,            // x, y: the pointer jumps there
    glide,           // x, y, ms: the pointer moves there in 10 ms steps
    press,           // button (0 left, 1 right)
    release,         // button
    wait,            // ms
    key,             // virtual key, times
    type,            // text, to the focus
    settle,          // buttons up, pointer away, clock on until the slides end; then the checks
    taskbar,         // edge, thickness, auto-hide, always on top
    noTaskbar,       //
    addToolbar,      // side, auto-hide, thickness: another bar docks
    removeToolbar,   // index among the toolbars still there
    openWindow,      // kind (0 ordinary, 1 maximized, 2 full screen), x, y
    closeWindow,     // index among the windows still open
    activateWindow,  // index
    closeMonitor,    // the demonstration's Monitor window is closed (hidden)
    closeOptions,    // the demonstration's Options window is closed (hidden)
    closeBar,        // the bar form is closed: the demonstration ends, a bare bar's form is freed
    destroyBar,      // the component alone is freed, its form lives on (bare bar only)
    screenSize,      // width, height: the display settings change the screen's size
    restartShell,    // the shell starts again and asks the bars to register anew
    write,           // property, value: written straight to the component (bare bar only)
    contrast,        // scheme (0 off, 1 black, 2 white): the user's high-contrast setting
};

// The component's properties that a bare bar session writes.
enum class Prop {
    autoHide,
    closeSpeed,
    delta,
    height,
    heightOnDesktop,
    moveable,
    openSpeed,
    screenSide,
    width,
    widthOnDesktop
};

struct Action {
    Verb verb = Verb::settle;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    std::string text;
    friend bool operator==(const Action&, const Action&) = default;
};

using Actions = std::vector<Action>;

// The calls that make each action, as printed.
Action Move(int x, int y);
Action Glide(int x, int y, int ms);
Action Press(int button = 0);
Action Release(int button = 0);
Action Wait(int ms);
Action Key(int virtualKey, int times = 1);
Action Type(std::string text);
Action Settle();
Action Taskbar(int edge, int thickness, bool autoHide, bool alwaysOnTop = true);
Action NoTaskbar();
Action AddToolbar(int side, bool autoHide, int thickness);
Action RemoveToolbar(int index);
Action OpenWindow(int kind, int x, int y);
Action CloseWindow(int index);
Action ActivateWindow(int index);
Action CloseMonitor();
Action CloseOptions();
Action CloseBar();
Action DestroyBar();
Action ScreenSize(int width, int height);
Action RestartShell();
Action Write(Prop property, int value);
Action Contrast(int scheme);

// `Glide(1020, 300, 200)`; a list prints one action a line, ready for a brace initialiser.
std::string Print(const Action& action);
std::string Print(const Actions& actions);

// A line of plain fields, for handing actions between processes.
std::string Encode(const Action& action);
bool Decode(const std::string& line, Action& action);

}  // namespace randomsession
