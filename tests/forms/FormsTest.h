// Common ground of the class library's tests: a simulated desktop with an application
// object, and places compared as values so that a failure prints both sides.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/StdCtrls.h"
#include "simdesk/Desktop.h"

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

inline void PrintTo(const Bounds& b, std::ostream* os) {
    *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
}

inline Bounds BoundsOf(const TControl& control) {
    return Bounds{control.Left(), control.Top(), control.Width(), control.Height()};
}

// Where the desktop has the window, in screen coordinates.
inline Bounds ScreenBounds(const simdesk::Desktop& desktop, HWND window) {
    RECT r = desktop.info(window).value().rect;
    return Bounds{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The middle of a control's window on the screen.
inline POINT MiddleOf(const simdesk::Desktop& desktop, HWND window) {
    RECT r = desktop.info(window).value().rect;
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A TObject too (its first base, so that bound handlers need no adjustment of the object),
// so that its handlers can be bound to events.
class FormsTest : public TObject, public ::testing::Test {
  protected:
    simdesk::Desktop desktop;
    TApplication application;
};
