// The Windows classic look of the standard controls: system-colour fills and the 3D edges
// (raised for buttons and menus, sunken for edit and check boxes, etched for group boxes),
// drawn with the boundary's GDI calls only.
#pragma once

#include "platform/winapi.h"

namespace simdesk::controls {

void fillSystemColor(HDC dc, const RECT& rect, int colorIndex);

// A one-pixel frame: the top and left lines in one system colour, the bottom and right in
// another. Returns the rectangle inside it.
RECT frameEdge(HDC dc, const RECT& rect, int topLeft, int bottomRight);

// Two-pixel edges, as DrawEdge draws EDGE_RAISED and EDGE_SUNKEN. Return the inside.
RECT raisedEdge(HDC dc, const RECT& rect);
RECT sunkenEdge(HDC dc, const RECT& rect);

// A frame engraved in the face: a shadow line with a highlight line one pixel inside.
void etchedFrame(HDC dc, const RECT& rect);

RECT inflated(const RECT& rect, int by);

// Selects a font into a DC for the life of the object, and puts the previous one back.
class SelectedFont {
  public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), previous_(SelectObject(dc, font)) {}
    ~SelectedFont() { SelectObject(dc_, previous_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A DC on a window with a font selected, for measuring outside WM_PAINT.
class WindowDc {
  public:
    WindowDc(HWND window, HFONT font)
        : window_(window), dc_(GetDC(window)), previous_(SelectObject(dc_, font)) {}
    ~WindowDc() {
        SelectObject(dc_, previous_);
        ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC dc() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace simdesk::controls
