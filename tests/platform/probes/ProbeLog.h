// What every probe shares: a log of one event a line, windows named symbolically, a window
// class whose procedure logs the messages that matter and hands the rest to DefWindowProcA.
// Written against the boundary alone, so that a probe builds for Windows and for the
// simulated desktop unchanged.
#pragma once

#include <string>
#include <vector>

#include "platform/winapi.h"

// Each probe defines this: it makes its windows, calls what it tests and logs what it sees.
void runProbe();

namespace probe {

// Where the lines go; the default keeps them for lines().
using Sink = void (*)(const std::string& line);
void setSink(Sink sink);
const std::vector<std::string>& lines();

// One line of the log, printf-style.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The symbolic name of a window: the name given to it, "null", "topmost", "bottom",
// "notopmost" for the special insert-after values, or "other" for any window not named
// (the system's own windows differ between platforms).
std::string nameOf(HWND window);
void name(HWND window, const char* name);

// A logging window of the probes' class. Messages reach the log from the first one on, under
// the name given. `owner` for an owned top-level window, or the parent with WS_CHILD.
HWND makeWindow(const char* name, DWORD exStyle, DWORD style, int x, int y, int width, int height,
                HWND owner = nullptr);

// The next makeWindow makes a window of a class with these class styles (CS_*), logging
// alike; the default class has none.
void useClassStyle(UINT classStyle);

// Adds a message to those the log shows, under `name`, with its wParam and lParam unless
// they are handles: for messages that only some probes watch (painting, a probe's own WM_APP
// messages).
void watch(UINT message, const char* name, bool withParameters = true);

// Leaves a message out of the log, for a probe whose subject is elsewhere and where another
// probe pins that message down (and its exceptions apply there).
void ignore(UINT message);

// Makes the named window answer `message` with `result` instead of DefWindowProcA's answer.
void answer(const char* name, UINT message, LRESULT result);

// While quiet, the windows' messages are not logged: for steps that only set a scene up.
void setQuiet(bool quiet);

// Dispatches everything queued, as a message loop would, without waiting.
void pump();

// A line for each state the probes compare: active, focus, capture; window rectangles.
void logState(const char* label);
void logRect(HWND window);
// The named top-level windows from the top of the z-order down, visible or not.
void logStack(const char* label);

// The symbolic form of a message, or an empty string for messages the probes leave out
// (those whose presence differs between platforms for reasons of no interest here).
std::string describe(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Adds the input messages to those the log shows (pointer, buttons, keys, characters,
// WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE), with their coordinates and key data.
void watchInput();

// ---- Input, as a user gives it ----
// Under Wine the recording's injector (xdotool) makes it when the probe asks, and the call
// returns once the system has taken it (the pointer or the asynchronous key state shows it);
// on the simulated desktop the desktop's own input makes it. Either way nothing is
// dispatched: the input waits in the queue for the probe to take it. Screen coordinates;
// buttons 1 (left) and 3 (right), as X numbers them.
void moveTo(int x, int y);
void buttonDown(int button = 1);
void buttonUp(int button = 1);
// Letters, Escape, Return, Space, Shift and Control.
void keyDown(UINT virtualKey);
void keyUp(UINT virtualKey);
// Where the Windows build's injector is asked for input: files beside the log.
void useInjector(const std::string& logPath);

// The message the probes' desktop toolbars are notified with.
constexpr UINT appBarCallback = WM_USER + 10;
// A desktop toolbar record of `window` for `edge`, notified with appBarCallback.
APPBARDATA appBarRecord(HWND window, UINT edge, RECT rect = {}, LPARAM lParam = 0);

}  // namespace probe
