// Device contexts of the simulated desktop: what an HDC stands for. The window manager opens
// one on a window's framebuffer (BeginPaint, GetDC) and closes it (EndPaint, ReleaseDC); the
// GDI functions (Gdi.cpp) draw through it with Raster.
#pragma once

#include <string>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Raster.h"

namespace simdesk {

// `origin` is where the DC's (0, 0) lies on `surface`; `clip` is in surface coordinates.
// Texts drawn through the DC are appended to `textsDrawn` when it is given.
HDC openDeviceContext(Surface& surface, POINT origin, const RECT& clip,
                      std::vector<std::string>* textsDrawn);
void closeDeviceContext(HDC dc);

}  // namespace simdesk
